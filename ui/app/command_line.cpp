#include "ui/app/command_line.h"

#include "ui/support/product.h"

#include <string_view>

namespace brastelin {

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out) {
    for (int n = 1; n < argc; ++n) {
        const std::string_view argument = argv[n];
        if (argument == "--version") {
            out << "Brastelin " << ProductVersion << "\n";
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            out << "Usage: brastelin [--version | --help]\n"
                   "Creates abstract paintings of rectangles in a window.\n"
                   "\n"
                   "  --version   print the version and exit\n"
                   "  -h, --help  print this text and exit\n"
                   "\n"
                   "Qt's own options, such as -platform NAME, are accepted too. Paintings\n"
                   "without a window: brastelin-render --help.\n";
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace brastelin
