#include "i18n/catalogues.h"
#include "tools/render_job.h"
#include "tools/render_options.h"
#include "tools/render_text.h"
#include "tools/render_usage.h"

#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <span>
#include <vector>

namespace {

struct RenderToolTexts {
    Q_DECLARE_TR_FUNCTIONS(RenderToolTexts)
};

// The tool speaks the first of the system's languages (LANGUAGE, LANG) it has a catalogue for,
// as the window does.
void SpeakSystemLanguage() {
    const QString name = QStringLiteral("brastelin-render");
    const QString language = brastelin::CatalogueLanguage(name, QLocale::system().uiLanguages());
    if (language != QStringLiteral("en")) {
        brastelin::InstallCatalogue(name + QStringLiteral("_") + language,
                                    QStringLiteral(":/i18n"));
    }
}

// The translations need an application object, and the build sheets, which lay out text, a GUI
// one for their fonts; the tool shows no window, so it needs no display either. The choice is
// made before the options are read, since their errors are translated: a "--sheets" that is
// the value of another option only costs a GUI application the tool does not use. Qt keeps a
// reference to the argument count.
std::unique_ptr<QCoreApplication> ApplicationFor(std::span<const std::string_view> arguments,
                                                 int& qtArgumentCount, char** argv) {
    const bool sheets = std::ranges::any_of(arguments, [](std::string_view argument) {
        return argument == "--sheets" || argument.starts_with("--sheets=");
    });
    if (!sheets) {
        return std::make_unique<QCoreApplication>(qtArgumentCount, argv);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(qtArgumentCount, argv);
}

} // namespace

int main(int argc, char** argv) {
    using namespace brastelin;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Qt's notes on its set-up are no business of the tool's user; failures are thrown.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int qtArgumentCount = 1; // Qt reads none of the tool's options
    const std::unique_ptr<QCoreApplication> application =
        ApplicationFor(arguments, qtArgumentCount, argv);
    SpeakSystemLanguage();
    RenderOptions options;
    try {
        options = ParseRenderOptions(arguments);
    } catch (const OptionError& error) {
        std::cerr << "brastelin-render: " << error.what() << "\n"
                  << MessageText(RenderToolTexts::tr("Try 'brastelin-render --help' for more."))
                  << "\n";
        return 2;
    }
    if (options.Help) {
        std::cout << RenderUsage();
        return 0;
    }
    try {
        RenderPaintings(options, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "brastelin-render: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
