// GenPanel, tr(" General options and settings"): the start-up, refresh, merge and edge options,
// and the colour the lines are drawn in.
#include "persistence/settings_file.h"
#include "ui/support/translations.h"
#include "ui/widgets/swatch.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace brastelin {

void TForm1::BuildGenPanel() {
    QGroupBox* group =
        MakePanel(GenPanel, "GenPanel", tr(" General options and settings"), TabOptions);
    auto* layout = new QVBoxLayout(group);
    for (const ParameterControls::Made& box : parameters_.Make(ParameterPlace::GenPanel)) {
        layout->addWidget(box.Control);
    }
    auto* lineColour = new QHBoxLayout;
    // Shape6: the line colour, chosen as the palette's colours are.
    Swatch* shape = Named(new Swatch(Qt::black), "Shape6");
    Shapes[ColourLine] = shape;
    shape->setFixedSize(24, 16);
    connect(shape, &Swatch::Pressed, this, [this, shape] { SetPaintColours(shape); });
    lineColour->addWidget(shape);
    auto* lineLabel = new QLabel(tr("Line colour"));
    lineColour->addWidget(lineLabel);
    lineColour->addStretch();
    layout->addLayout(lineColour);

    auto* language = new QHBoxLayout;
    LanguageBox = Named(new QComboBox, "LanguageBox");
    LanguageBox->addItem(tr("System language"), QString());
    // Each language by its own name, as its speakers look for it.
    for (const InterfaceLanguage& spoken : InterfaceLanguages) {
        LanguageBox->addItem(QString::fromUtf8(spoken.Name), QString::fromLatin1(spoken.Code));
    }
    LanguageBox->setToolTip(tr("The language of the program from its next start"));
    connect(LanguageBox, &QComboBox::activated, this, &TForm1::ChooseLanguage);
    auto* languageLabel = MakeLabel("LanguageLabel", tr("Language:"));
    languageLabel->setBuddy(LanguageBox);
    language->addWidget(languageLabel);
    language->addWidget(LanguageBox, 1);
    layout->addLayout(language);
    FixPanelSize(GenPanel, QSize(218, 271));
}

// The language the settings file names; one it does not know shows as the system's.
void TForm1::ShowLanguageSetting() {
    const QString code = QString::fromStdString(ReadLanguageSetting(SettingsFile()));
    LanguageBox->setCurrentIndex(std::max(0, LanguageBox->findData(code)));
}

// Kept at once, whether or not the settings are saved at exit: the window speaks its language
// from the start, so the new one waits for the next.
void TForm1::ChooseLanguage(int index) {
    SaveLanguageSetting(SettingsFile(), LanguageBox->itemData(index).toString().toStdString());
    statusBar()->showMessage(tr("The new language takes effect at the next start."));
}

} // namespace brastelin
