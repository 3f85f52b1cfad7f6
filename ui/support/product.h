#pragma once

namespace brastelin {

// The application title from the program's start until the window has set itself up.
inline constexpr const char* StartupTitle = "Brastelin v4.2.x";

// The version the window caption shows.
inline constexpr const char* ProductVersion = "4.7.0.34";

} // namespace brastelin
