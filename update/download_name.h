#pragma once

#include <QString>

namespace brastelin {

inline constexpr const char* FallbackDownloadName = "BrastelinUpdate.zip";

// The name the save dialog proposes for the file name an update page gives: the last part of it,
// without any folder, when that is a plain name ending in ".zip"; "BrastelinUpdate.zip" for
// anything else (a name with "..", a control, format or line-breaking character, a drive, a
// hidden or empty name).
QString ProposedDownloadName(const QString& pageName);

} // namespace brastelin
