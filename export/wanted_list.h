#pragma once

#include <filesystem>
#include <string>

namespace brastelin {

struct PartsList;

// The plates of a parts list on stud baseplates, and the baseplates too when asked, as a
// BrickLink wanted list: root INVENTORY and one ITEM per part and brick colour (ITEMTYPE P,
// ITEMID, COLOR, MINQTY), without an XML declaration, which its upload refuses. Picture colours
// made in one brick colour share their items. Baseplates come first, then the plates in
// catalogue order, each by colour number.
std::string WantedListOf(const PartsList& parts, bool withBaseplates);

// Writes WantedListOf through a temporary file. Throws FileError naming the file, and
// std::runtime_error when the layout has no stud baseplates.
void WriteWantedListFile(const std::filesystem::path& file, const PartsList& parts,
                         bool withBaseplates);

} // namespace brastelin
