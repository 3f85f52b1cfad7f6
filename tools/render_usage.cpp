#include "tools/render_usage.h"

#include "tools/render_text.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace brastelin {

namespace {

struct UsageTexts {
    Q_DECLARE_TR_FUNCTIONS(UsageTexts)
};

// An option and what it does, in lines the usage indents to the column of the descriptions;
// a translation breaks its lines where it needs to.
struct UsageEntry {
    const char* Option;
    const char* Text;
};

constexpr UsageEntry OptionEntries[] = {
    {"--settings FILE",
     QT_TRANSLATE_NOOP("UsageTexts", "read the parameters from this settings file")},
    {"--section NAME",
     QT_TRANSLATE_NOOP("UsageTexts", "section of the settings file (default Settings)")},
    {"--set KEY=VALUE",
     QT_TRANSLATE_NOOP("UsageTexts", "set one key of the settings file, as in \"Pen width=8\";\n"
                                     "repeatable, applied after --settings; values outside a\n"
                                     "control's range are clamped as the window does")},
    {"--size WxH",
     QT_TRANSLATE_NOOP("UsageTexts", "painting size in pixels, 16 to 4800 each\n"
                                     "(default: the manual size, keys Width and Height)")},
    {"--seed N",
     QT_TRANSLATE_NOOP("UsageTexts", "make the painting of seed N, the same on every run; with\n"
                                     "--count, the paintings of seeds N, N + 1, N + 2, ...\n"
                                     "(without it the seeds are new, or with Randomise=0 the\n"
                                     "same series on every run, as the window's)")},
    {"--bmp FILE", QT_TRANSLATE_NOOP("UsageTexts", "write the picture as a 32-bit bitmap")},
    {"--project FILE", QT_TRANSLATE_NOOP("UsageTexts", "write the project file")},
    {"--count N",
     QT_TRANSLATE_NOOP("UsageTexts", "make N paintings; the files are numbered, as in name-01.bmp\n"
                                     "Each painting made is printed as a line with its seed and\n"
                                     "files, as in \"seed 482019374: name-07.bmp name-07.xml\";\n"
                                     "the project file keeps the seed too")},
    {"--jobs J",
     QT_TRANSLATE_NOOP("UsageTexts", "write the paintings on J threads (default: one per core);\n"
                                     "the paintings and files are the same for any J")},
    {"--edit SCRIPT",
     QT_TRANSLATE_NOOP("UsageTexts", "edit each painting before it is written, as on the\n"
                                     "Post-process page; SCRIPT is the edits, or @FILE for a\n"
                                     "file of them, one per line or separated by \";\":\n"
                                     "  recolour X Y COLOUR   (1 to 5, or red, blue, yellow,\n"
                                     "                         white, black)\n"
                                     "  merge X1 Y1 X2 Y2     (press at X1 Y1, release at X2 Y2)\n"
                                     "  cut X Y               (across at Y)\n"
                                     "  cut X Y ctrl          (down at X, as with Ctrl held)\n"
                                     "  undo\n"
                                     "  redo                  (the edit last undone, again)\n"
                                     "points in bitmap pixels; lines starting with # are skipped")},
    {"--cut-to-grid",
     QT_TRANSLATE_NOOP("UsageTexts", "cuts snap to the grid, as \" Cut to grid\" does")},
    {"--read PROJECT",
     QT_TRANSLATE_NOOP("UsageTexts",
                       "take the painting from a project file (its size, parameters,\n"
                       "areas and edits) instead of making one, so that an edited\n"
                       "painting can be exported; not with --size, --seed or --count")},
};

constexpr UsageEntry ExportEntries[] = {
    {"--png FILE", QT_TRANSLATE_NOOP("UsageTexts", "the picture as a PNG")},
    {"--svg FILE", QT_TRANSLATE_NOOP("UsageTexts", "the picture as vectors, for large prints")},
    {"--parts FILE",
     QT_TRANSLATE_NOOP("UsageTexts", "the parts list as CSV: studs or pegs per baseplate and\n"
                                     "colour, and on stud baseplates the plates that cover them")},
    {"--sheets FILE",
     QT_TRANSLATE_NOOP("UsageTexts",
                       "the build sheets as a PDF: the whole painting with the parts\n"
                       "list, then one page per baseplate\n"
                       "as in --set Baseplate=1 --size 96x64 for 3 x 2 baseplates of\n"
                       "32 x 32 studs")},
    {"--wanted-list FILE",
     QT_TRANSLATE_NOOP("UsageTexts", "the plates as a BrickLink wanted list (XML) to order them")},
    {"--with-baseplates",
     QT_TRANSLATE_NOOP("UsageTexts",
                       "the wanted list orders the baseplates too (Light Bluish Gray)")},
    {"--ldraw FILE",
     QT_TRANSLATE_NOOP("UsageTexts",
                       "the wall as an LDraw model: the baseplates and their plates,\n"
                       "one step per baseplate\n"
                       "Wanted lists and models need stud baseplates. Each colour is\n"
                       "built in the nearest standard brick colour, or in the one the\n"
                       "settings key \"Brick colour N\" (N the swatch, 1 to 6) gives by\n"
                       "its BrickLink number, as in --set \"Brick colour 3=3\"")},
    {"--help", QT_TRANSLATE_NOOP("UsageTexts", "show this text")},
};

std::string UsageTable(std::span<const UsageEntry> entries) {
    constexpr size_t Column = 21;
    std::string table;
    for (const UsageEntry& entry : entries) {
        std::string start = "  " + std::string(entry.Option);
        start.append(start.size() < Column ? Column - start.size() : 1, ' ');
        const std::string text = MessageText(QCoreApplication::translate("UsageTexts", entry.Text));
        for (std::string_view rest = text;; start.assign(Column, ' ')) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            table += start + std::string(rest.substr(0, end)) + "\n";
            if (end == rest.size()) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
    }
    return table;
}

} // namespace

std::string RenderUsage() {
    return MessageText(UsageTexts::tr(
               "Usage: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...\n"
               "Makes paintings as the window's create-painting command does, or reads one from a\n"
               "project file, and writes them as bitmap pictures, project files and exports.\n")) +
           "\n" + UsageTable(OptionEntries) + "\n" +
           MessageText(UsageTexts::tr(
               "Exports, on the baseplate of the key Baseplate (one pixel per stud or peg):\n")) +
           UsageTable(ExportEntries) + "\n" +
           MessageText(UsageTexts::tr(
               "Without --settings the parameters are those of a fresh install; keys missing\n"
               "from a settings file take the fallback values.\n"
               "Exit status: 0 done, 1 a painting or file could not be made, 2 bad options.\n"));
}

} // namespace brastelin
