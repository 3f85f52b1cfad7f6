#include "tools/render_job.h"

#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/painting_redraw.h"
#include "engine/random_source.h"
#include "engine/rounding.h"
#include "persistence/bitmap_writer.h"
#include "persistence/brick_choices.h"
#include "persistence/colour_text.h"
#include "persistence/folders.h"
#include "persistence/ini_file.h"
#include "persistence/project_data.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "persistence/safe_file.h"
#include "persistence/settings_file.h"
#include "persistence/settings_values.h"
#include "tools/render_batch.h"
#include "tools/render_exports.h"
#include "tools/render_text.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace brastelin {

namespace {

struct RenderJobTexts {
    Q_DECLARE_TR_FUNCTIONS(RenderJobTexts)
};

// The settings file given, or else the one a fresh install of the program starts from.
IniFile SettingsOf(const RenderOptions& options) {
    IniFile file;
    if (options.SettingsFile) {
        file = IniFile::Parse(ReadWholeFile(*options.SettingsFile, IniFile::MaxFileBytes));
        if (!file.HasSection(options.Section)) {
            throw std::runtime_error(
                MessageText(RenderJobTexts::tr("Settings file \"%1\" has no section [%2]"),
                            options.SettingsFile->string(), options.Section));
        }
    } else {
        WriteSettingsValues(file, options.Section, InitialSettingsValues());
    }
    for (const auto& [key, value] : options.Settings) {
        file.Write(options.Section, key, value);
    }
    return file;
}

// The numbered file, in a folder that exists.
std::filesystem::path OutputFile(const std::filesystem::path& file, int32_t number, int32_t count) {
    std::filesystem::path numbered = NumberedFile(file, number, count);
    EnsureFolder(numbered.parent_path());
    return numbered;
}

// The jobs finish their paintings in any order; the lines are printed in the order of the
// paintings, each once its files are written. Those of paintings written after one that failed
// are printed at the end.
class OrderedLines {
public:
    explicit OrderedLines(std::ostream& out) : out_(out) {}
    ~OrderedLines() {
        for (const auto& [number, line] : waiting_) {
            out_ << line << std::endl;
        }
    }

    void Add(int32_t number, std::string line) {
        const std::lock_guard lock(mutex_);
        waiting_.emplace(number, std::move(line));
        for (auto next = waiting_.begin(); next != waiting_.end() && next->first == printed_ + 1;
             next = waiting_.erase(next)) {
            out_ << next->second << std::endl;
            ++printed_;
        }
    }

private:
    std::ostream& out_;
    std::mutex mutex_;
    std::map<int32_t, std::string> waiting_;
    int32_t printed_ = 0;
};

} // namespace

std::filesystem::path NumberedFile(const std::filesystem::path& file, int32_t number,
                                   int32_t count) {
    if (count == 1) {
        return file;
    }
    std::string digits = std::to_string(number);
    digits.insert(0, std::to_string(count).size() - digits.size(), '0');
    std::filesystem::path numbered = file.parent_path() / file.stem();
    numbered += "-" + digits;
    numbered += file.extension();
    return numbered;
}

std::string PaintingLine(uint64_t seed, const std::vector<std::filesystem::path>& files) {
    std::string line = "seed " + std::to_string(seed) + ":";
    for (const std::filesystem::path& file : files) {
        line += " " + file.string();
    }
    return line;
}

void RenderPaintings(const RenderOptions& options, std::ostream& report) {
    const IniFile file = SettingsOf(options);
    const SettingsLoad load = ReadSettingsValues(file, options.Section);
    if (!load.Error.empty()) {
        // --set checks its values, so a bad one comes from the settings file.
        throw std::runtime_error(
            SettingsFileProblem(options.SettingsFile.value_or(""), load.Error));
    }
    const BrickChoices bricks = ReadBrickChoices(file, options.Section);
    // A project is read and checked whole before anything is written.
    const std::optional<ProjectData> project =
        options.ReadFile ? std::optional(ReadProjectFile(*options.ReadFile)) : std::nullopt;
    PaintSettings settings = load.Values.Paint;
    auto painting = std::make_unique<Painting>();
    painting->PaintType = load.Values.PaintType;
    painting->Palette = PaletteOf(load.Values.Colours);
    painting->GridStep = GridStepOf(settings);
    const PaintingSize size = options.Size.value_or(
        PaintingSize{RoundHalfEven(settings.HorSpin), RoundHalfEven(settings.VerSpin)});
    painting->PaintWidth = size.Width;
    painting->PaintHeight = size.Height;

    if (options.CutToGrid) {
        settings.CBGrid = true;
    }
    RandomSource series = SeedSeries(settings.CBRandom);
    if (project) {
        // As the window reads a project: the painting as saved, drawn anew. It is one painting,
        // so its settings are in place before any job writes.
        ApplyProject(*project, *painting, settings);
    }
    const auto make = [&](int32_t number) -> const Painting& {
        // --seed N makes the paintings of N, N + 1, ..., so each can be made again alone.
        const uint64_t seed =
            options.Seed ? *options.Seed + static_cast<uint64_t>(number - 1) : NewSeed(series);
        if (project) {
            RedrawPainting(*painting, settings);
        } else if (!StartBrastelin(*painting, settings, seed)) {
            throw std::runtime_error(MessageText(
                RenderJobTexts::tr("Painting type %1 cannot be made at %2 x %3 pixels with pen "
                                   "width %4: make the painting larger or the pen narrower"),
                painting->PaintType, size.Width, size.Height, settings.WidthBar));
        }
        RunEditScript(*painting, settings, options.Edits);
        return *painting;
    };
    OrderedLines lines(report);
    const auto write = [&](int32_t number, const Painting& made) {
        std::vector<std::filesystem::path> written;
        const auto output = [&](const std::filesystem::path& file) {
            written.push_back(OutputFile(file, number, options.Count));
            return written.back();
        };
        if (options.BitmapFile) {
            WriteBitmapFile(output(*options.BitmapFile), made.PaintBitmap);
        }
        if (options.ProjectFile) {
            WriteProjectFile(output(*options.ProjectFile), ProjectDataOf(made, settings));
        }
        WriteExports(options.Exports, made, settings.PlateBox, bricks, output);
        if (!project) {
            lines.Add(number, PaintingLine(made.Seed.value_or(0), written));
        }
    };
    const int32_t jobs =
        options.Jobs > 0 ? options.Jobs
                         : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    RenderBatch(options.Count, std::min(jobs, options.Count), make, write);
}

} // namespace brastelin
