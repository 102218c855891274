#pragma once
// The toolbar pictures, drawn in code: the program ships no icon files.

#include <QIcon>

#include "app/commands/command_rules.h"

namespace kanata {

// The button picture of a toolbar command; a null icon for the commands without one.
QIcon commandIcon(CommandId id);

}  // namespace kanata
