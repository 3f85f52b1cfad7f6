#include "tools/render_job.h"
#include "tools/render_options.h"

#include <QGuiApplication>
#include <exception>
#include <iostream>
#include <optional>
#include <vector>

int main(int argc, char** argv) {
    using namespace brastelin;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    RenderOptions options;
    try {
        options = ParseRenderOptions(arguments);
    } catch (const OptionError& error) {
        std::cerr << "brastelin-render: " << error.what()
                  << "\nTry 'brastelin-render --help' for more.\n";
        return 2;
    }
    if (options.Help) {
        std::cout << RenderUsage();
        return 0;
    }
    // The build sheets lay out text, and fonts need an application object; the tool shows no
    // window, so it needs no display either.
    std::optional<QGuiApplication> fonts;
    if (options.Exports.SheetsFile) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's notes on its set-up are no business of the tool's user; failures are thrown.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        int noArguments = 1;
        fonts.emplace(noArguments, argv);
    }
    try {
        RenderPaintings(options, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "brastelin-render: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
