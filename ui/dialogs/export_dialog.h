#pragma once

#include "engine/palette.h"
#include "persistence/brick_choices.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;

namespace brastelin {

class BrickColourTable;
struct PartsList;

// What File > Export writes, with its file type.
struct ExportFormat {
    const char* Text;   // the item of the format list
    const char* Filter; // of the file dialog
    const char* Extension;
};

enum ExportFormatIndex {
    ExportPng,
    ExportSvg,
    ExportPartsCsv,
    ExportBuildSheets,
    ExportWantedList,
    ExportLDrawModel,
};

// Their texts are translated in the context "ExportFormat".
inline constexpr ExportFormat ExportFormats[] = {
    {QT_TRANSLATE_NOOP("ExportFormat", "PNG picture"),
     QT_TRANSLATE_NOOP("ExportFormat", "PNG pictures (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("ExportFormat", "SVG picture (vectors, for large prints)"),
     QT_TRANSLATE_NOOP("ExportFormat", "SVG pictures (*.svg)"), "svg"},
    {QT_TRANSLATE_NOOP("ExportFormat", "Parts list (CSV)"),
     QT_TRANSLATE_NOOP("ExportFormat", "Parts lists (*.csv)"), "csv"},
    {QT_TRANSLATE_NOOP("ExportFormat", "Build sheets (PDF)"),
     QT_TRANSLATE_NOOP("ExportFormat", "PDF documents (*.pdf)"), "pdf"},
    {QT_TRANSLATE_NOOP("ExportFormat", "Wanted list (BrickLink XML)"),
     QT_TRANSLATE_NOOP("ExportFormat", "BrickLink wanted lists (*.xml)"), "xml"},
    {QT_TRANSLATE_NOOP("ExportFormat", "Model (LDraw)"),
     QT_TRANSLATE_NOOP("ExportFormat", "LDraw models (*.ldr)"), "ldr"},
};

// The Export dialog: the format to write and the parts list of the painting, shown before
// anything is saved. Build sheets are offered only when the painting lies on baseplates, the
// wanted list and the model only on stud baseplates; there the dialog also shows the brick
// colour of each colour, to be chosen anew, and whether the wanted list orders the baseplates.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    ExportDialog(const PartsList& parts, const PaletteColours& palette, const BrickChoices& choices,
                 QWidget* parent);

    ExportFormatIndex Format() const;
    BrickChoices Choices() const;
    bool WantedBaseplates() const;

private:
    QComboBox* formatBox_ = nullptr;
    QCheckBox* baseplatesBox_ = nullptr;
    BrickColourTable* bricks_ = nullptr; // on stud baseplates
    BrickChoices choices_;
};

} // namespace brastelin
