// Writes the program's icon into an icon theme folder at build time: the scalable picture and
// one PNG per size, each drawn anew at its size by the painting rules.
#include "engine/icon_painting.h"
#include "tools/icon_svg.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool WritePng(const brastelin::Painting& painting, const std::filesystem::path& file) {
    const brastelin::Bitmap32& bitmap = painting.PaintBitmap;
    const QImage image(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(),
                       bitmap.Height(), QImage::Format_RGB32);
    return image.save(QString::fromStdString(file.string()), "PNG");
}

} // namespace

int main(int argc, char** argv) {
    using namespace brastelin;
    if (argc != 3) {
        std::cerr << "Usage: brastelin-icon THEME-FOLDER ICON-NAME\n";
        return 2;
    }
    const std::filesystem::path theme = argv[1];
    const std::string name = argv[2];
    try {
        for (int32_t size : IconSizes) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            const std::filesystem::path file = theme / folder / "apps" / (name + ".png");
            std::filesystem::create_directories(file.parent_path());
            if (!WritePng(IconPainting(size), file)) {
                std::cerr << "brastelin-icon: cannot write " << file << "\n";
                return 1;
            }
        }
        const std::filesystem::path svg = theme / "scalable" / "apps" / (name + ".svg");
        std::filesystem::create_directories(svg.parent_path());
        std::ofstream out(svg, std::ios::binary);
        out << IconSvg(IconPainting(IconDesignSize), IconPenWidth(IconDesignSize));
        if (!out.flush()) {
            std::cerr << "brastelin-icon: cannot write " << svg << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "brastelin-icon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
