#pragma once

#include <QString>
#include <array>

namespace brastelin {

inline constexpr int LanguageTextCount = 25;
using LanguageTextTable = std::array<QString, LanguageTextCount>;

// The interface texts of the program's text resource, by position (index 0 .. 24).
LanguageTextTable ReadLanguage();

} // namespace brastelin
