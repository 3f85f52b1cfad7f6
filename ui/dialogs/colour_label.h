#pragma once

#include "export/parts_list.h"

#include <QString>

namespace brastelin {

// A parts list's colour as the dialogs show it: its palette role in the user's language with its
// hexadecimal value, "Red (#FF0000)", or the value alone for a colour the palette does not name.
// Files keep the English role (the CSV's column titles are read by other programs).
QString ShownColourLabel(const ColourParts& colour);

// The role alone, "Red", or the hexadecimal value for a colour the palette does not name.
QString ShownColourName(const ColourParts& colour);

} // namespace brastelin
