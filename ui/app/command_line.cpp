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
            out << "Usage: brastelin [PROJECT.xml] [--version | --help]\n"
                   "Creates abstract paintings of rectangles in a window. A project file named\n"
                   "is read at start, as Project > Read reads it.\n"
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

QStringList ProjectFilesOf(const QStringList& arguments) {
    QStringList files;
    for (qsizetype n = 1; n < arguments.size(); ++n) {
        if (!arguments[n].startsWith('-')) {
            files.append(arguments[n]);
        }
    }
    return files;
}

} // namespace brastelin
