// The settings file: loading a section into the controls (each control change runs its own
// handler) and saving them at exit.
#include "persistence/settings_file.h"

#include "ui/support/application.h"
#include "ui/support/file_paths.h"
#include "ui/support/skins.h"
#include "ui/window/main_window.h"

#include <QLabel>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>
#include <exception>

namespace brastelin {

std::filesystem::path TForm1::SettingsFile() const {
    return PathOf(SettingsFolder) / SettingsFileName;
}

// A fresh install starts from a file of the window's own values with the true colours, so its
// first paintings are not all magenta. A folder that cannot be written costs only that file.
std::string TForm1::CreateInitialSettings() {
    try {
        CreateInitialSettingsFile(SettingsFile());
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

std::string TForm1::LoadSettings() {
    // A bad value stops nothing: the keys before it are applied and the rest take fallbacks.
    const SettingsLoad load = LoadSettingsFile(SettingsFile(), SettingsSection.toStdString());
    const SettingsValues& values = load.Values;
    // A skin out of range keeps the one in use, which a fresh window has yet to apply.
    UseSkin(values.Skin >= 0 && values.Skin < SkinCount ? values.Skin : SkinIndex);
    PaintSettings paint = values.Paint;
    // Not in the file: the box keeps its tick.
    paint.CBGrid = CurrentSettings().CBGrid;
    ShowParameters(paint);
    // The painting on show keeps its palette; the next painting takes the swatches'.
    ShowSwatches(values.Colours);
    ShowPaintType(values.PaintType);
    painting_->GridStep = GridStepOf(CurrentSettings());
    ShowSettingsNotice(load.Notice);
    return load.Error;
}

// A key lost to a typing error takes its fallback, a magenta swatch for a colour: the status bar
// names the keys for the rest of the run, whichever load met them (a broken [Settings] may be
// followed at start by a sound [Defaults], which it had no say in choosing). The label may be cut
// short; its tooltip has the whole text.
void TForm1::ShowSettingsNotice(const std::string& notice) {
    const QString text = QString::fromStdString(notice);
    if (text.isEmpty() || (SettingsNotice && SettingsNotice->text().contains(text))) {
        return;
    }
    if (!SettingsNotice) {
        SettingsNotice = new QLabel(statusBar());
        SettingsNotice->setObjectName(QStringLiteral("SettingsNotice"));
        SettingsNotice->setTextFormat(Qt::PlainText);
        SettingsNotice->setMinimumWidth(1); // a long text must not widen the window
        statusBar()->addPermanentWidget(SettingsNotice, 1);
    }
    const QString shown = SettingsNotice->text().isEmpty()
                              ? text
                              : SettingsNotice->text() + QStringLiteral("  ") + text;
    SettingsNotice->setText(shown);
    SettingsNotice->setToolTip(Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal));
}

void TForm1::SaveSettings() {
    SettingsValues values;
    values.Skin = SkinIndex;
    values.PaintType = PaintTypeShown();
    values.Paint = CurrentSettings();
    values.Colours = SwatchColoursShown();
    SaveSettingsFile(SettingsFile(), values);
}

// Unticked, the option must still reach the file: the old file, with it on, would tick it again
// at the next start. Nothing else is saved.
void TForm1::SaveAutosaveOff() {
    brastelin::SaveAutosaveOff(SettingsFile());
}

// Start-up runs before the window is shown; its problems are reported once the window is up,
// each once: both loads of start-up meet a file that cannot be used at all.
void TForm1::ReportWhenShown(const std::string& problem) {
    const QString text = QString::fromStdString(problem);
    if (text.isEmpty() || ProblemsToReport.contains(text)) {
        return;
    }
    ProblemsToReport.append(text);
    QTimer::singleShot(0, this, [this, text] {
        ProblemsToReport.removeOne(text);
        Application::ShowError(text);
    });
}

} // namespace brastelin
