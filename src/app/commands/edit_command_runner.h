#pragma once
// Running an edit command from the menu bar, an accelerator or a context menu: the commands
// that need an answer first open their dialog (time signature, tempo, tuning) or ask their
// question (time delete); the others go straight to the document layer.

#include <cstdint>
#include <functional>

#include "document/clipboard_buffer.h"
#include "document/edit_commands.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

class QDialog;
class QString;
class QWidget;

namespace kanata {

struct EditCommandHost {
  CkanataDoc& doc;
  EditSelection& selection;
  ClipboardBuffer& clipboard;
  QWidget* parent;
  // Runs a command dialog modally; true when accepted.
  std::function<bool(QDialog&)> runDialog;
  // Asks a yes/no warning question, no by default; true for yes.
  std::function<bool(const QString&)> confirm;
  // A short status-bar text (string-table number), after copy and cut.
  std::function<void(int32_t)> statusText;
};

// Returns whether the score changed. A command whose rule fails now does nothing.
bool runEditMenuCommand(EditCommand command, const EditCommandHost& host);

}  // namespace kanata
