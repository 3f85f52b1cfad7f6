#pragma once

#include <QStringView>
#include <optional>

namespace brastelin {

// Whether the web version is newer than the running one. A version is whole numbers separated by
// dots, compared from the left; the first number that differs decides. A shorter version counts
// as if it ended in zeros, so "4.7.1" is newer than "4.7.0.34" and "4.7.0.34.0" is the same as
// "4.7.0.34". Numbers may have leading zeros and any length. Equal versions are not newer. A
// version with a part that is not a number ("4.8-beta", "v4.8", "4..8", "") cannot be compared
// and gives nothing: no update is offered on a guess.
std::optional<bool> IsNewerVersion(QStringView web, QStringView running);

} // namespace brastelin
