#include "tools/render_job.h"
#include "tools/render_options.h"

#include <exception>
#include <iostream>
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
    try {
        RenderPaintings(options);
    } catch (const std::exception& error) {
        std::cerr << "brastelin-render: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
