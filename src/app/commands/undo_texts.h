#pragma once
// What undo and redo say about the step they take back or bring back: the edit menu's items
// carry its name, and the status bar tells what was done.

#include <string>
#include <string_view>

#include "app/commands/command_ids.h"

namespace kanata {

// The menu text of undo or redo with the step's name before the accelerator:
// "元に戻す(&U): 音符の移動\tCtrl+Z". Without a name the text stays as it is.
std::string namedStepMenuText(std::string_view menuText, std::string_view stepName);

// The status-bar text after undo or redo took back or brought back the step:
// "元に戻しました: 音符の移動", "やり直しました: 時間挿入". Empty for other commands.
std::string stepDoneText(CommandId id, std::string_view stepName);

}  // namespace kanata
