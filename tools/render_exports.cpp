#include "tools/render_exports.h"

#include "engine/painting.h"
#include "export/build_sheets.h"
#include "export/ldraw_model.h"
#include "export/parts_csv.h"
#include "export/parts_list.h"
#include "export/png_picture.h"
#include "export/svg_picture.h"
#include "export/wanted_list.h"

namespace brastelin {

void WriteExports(
    const ExportFiles& exports, const Painting& painting, int plateItem, const BrickChoices& bricks,
    const std::function<std::filesystem::path(const std::filesystem::path&)>& outputFile) {
    const Bitmap32& bitmap = painting.PaintBitmap;
    if (exports.PngFile) {
        WritePngFile(outputFile(*exports.PngFile), bitmap);
    }
    if (exports.SvgFile) {
        WriteSvgFile(outputFile(*exports.SvgFile), bitmap);
    }
    if (!exports.PartsFile && !exports.SheetsFile && !exports.WantedListFile &&
        !exports.LDrawFile) {
        return;
    }
    const PartsList parts = MakePartsList(
        bitmap, painting.Palette, LayoutOf(plateItem, bitmap.Width(), bitmap.Height()), bricks);
    if (exports.PartsFile) {
        WritePartsCsvFile(outputFile(*exports.PartsFile), parts);
    }
    if (exports.SheetsFile) {
        WriteBuildSheets(outputFile(*exports.SheetsFile), bitmap, parts);
    }
    if (exports.WantedListFile) {
        WriteWantedListFile(outputFile(*exports.WantedListFile), parts, exports.WantedBaseplates);
    }
    if (exports.LDrawFile) {
        WriteLDrawFile(outputFile(*exports.LDrawFile), parts);
    }
}

} // namespace brastelin
