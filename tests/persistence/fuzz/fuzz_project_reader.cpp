#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/painting_redraw.h"
#include "persistence/errors.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"

#include <cstdlib>

using namespace brastelin;

// Any input is either refused with FileFormatError or read into a project that applies, redraws
// and survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ProjectData project;
    try {
        project = ParseProject(text, "fuzz.xml");
    } catch (const FileFormatError&) {
        return 0;
    }
    const std::string written = ProjectText(project);
    if (ProjectText(ParseProject(written, "again.xml")) != written) {
        std::abort();
    }
    static Painting painting;
    PaintSettings settings;
    ApplyProject(project, painting, settings);
    // Large canvases only cost time; their drawing is the same code.
    if (int64_t{painting.PaintWidth} * painting.PaintHeight <= 256 * 256) {
        RedrawPainting(painting, settings);
    }
    return 0;
}
