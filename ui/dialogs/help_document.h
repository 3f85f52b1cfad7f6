#pragma once

#include <QString>

class QWidget;

namespace brastelin {

inline constexpr const char* HelpDocumentName = "Brastelin Help.html";

// Where the help document lies: share/brastelin beside the folder of the running program,
// which is so both in the build tree and once installed.
QString HelpDocumentFile();

// Shows the document in the help window over the owner, opening that window the first time.
// Throws with the file's name when the document is not there.
void ShowHelpDocument(QWidget& owner, const QString& file);

} // namespace brastelin
