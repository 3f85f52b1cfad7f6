#pragma once

class QWidget;

namespace brastelin {

enum class UnsavedEditsAnswer { SaveProject, Discard, Cancel };

// Asks, in a standard message box, what becomes of hand edits that were not saved when the
// program ends: "Save project…", "Discard" or "Cancel" (also Esc and closing the box).
UnsavedEditsAnswer AskAboutUnsavedEdits(QWidget* parent);

} // namespace brastelin
