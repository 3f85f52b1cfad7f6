#pragma once

#include <QDialog>
#include <QString>

class QComboBox;

namespace brastelin {

struct PartsList;

// What File > Export writes, with its file type.
struct ExportFormat {
    const char* Text;   // the item of the format list
    const char* Filter; // of the file dialog
    const char* Extension;
};

enum ExportFormatIndex { ExportPng, ExportSvg, ExportPartsCsv, ExportBuildSheets };

inline constexpr ExportFormat ExportFormats[] = {
    {"PNG picture", "PNG pictures (*.png)", "png"},
    {"SVG picture (vectors, for large prints)", "SVG pictures (*.svg)", "svg"},
    {"Parts list (CSV)", "Parts lists (*.csv)", "csv"},
    {"Build sheets (PDF)", "PDF documents (*.pdf)", "pdf"},
};

// The Export dialog: the format to write and the parts list of the painting, shown before
// anything is saved. Build sheets are offered only when the painting lies on baseplates.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    ExportDialog(const PartsList& parts, QWidget* parent);

    ExportFormatIndex Format() const;

private:
    QComboBox* formatBox_ = nullptr;
};

} // namespace brastelin
