#include "persistence/brick_choices.h"

#include "persistence/ini_file.h"
#include "persistence/whole_number.h"

namespace brastelin {

std::string BrickChoiceKey(int paletteIndex) {
    return "Brick colour " + std::to_string(paletteIndex);
}

BrickChoices ReadBrickChoices(const IniFile& file, std::string_view section) {
    BrickChoices choices{};
    const IniFile::Section stored = file.ReadSection(section);
    for (int n = 1; n <= PaletteSize; ++n) {
        const auto text = stored.Read(BrickChoiceKey(n));
        const auto number = text ? ParseWholeNumber(*text) : std::nullopt;
        choices[n] = number && *number > 0 ? *number : 0;
    }
    return choices;
}

void WriteBrickChoices(IniFile& file, std::string_view section, const BrickChoices& choices) {
    std::vector<IniFile::KeyValue> keys;
    for (int n = 1; n <= PaletteSize; ++n) {
        keys.emplace_back(BrickChoiceKey(n), std::to_string(choices[n]));
    }
    file.WriteSection(section, keys);
}

} // namespace brastelin
