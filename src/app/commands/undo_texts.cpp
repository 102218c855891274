/*
 * Builds the undo and redo texts by joining a step's name to a label with ": "; an empty name adds
 * nothing.
 */
#include "app/commands/undo_texts.h"

#include "core/bilingual.h"

namespace kanata {

namespace {

constexpr Bilingual kUndone{"元に戻しました", "Undone"};
constexpr Bilingual kRedone{"やり直しました", "Redone"};
constexpr std::string_view kNameSeparator = ": ";

std::string withName(std::string_view text, std::string_view stepName) {
  std::string out(text);
  if (!stepName.empty()) out.append(kNameSeparator).append(stepName);
  return out;
}

}  // namespace

std::string namedStepMenuText(std::string_view menuText, std::string_view stepName) {
  // With a tab the name goes before it, so "Undo\tCtrl+Z" and "Move" give "Undo: Move\tCtrl+Z";
  // without one, find returns npos and the whole text is the label.
  const std::size_t tab = menuText.find('\t');
  const std::string_view label = menuText.substr(0, tab);
  std::string out = withName(label, stepName);
  if (tab != std::string_view::npos) out.append(menuText.substr(tab));
  return out;
}

std::string stepDoneText(CommandId id, std::string_view stepName) {
  if (id == cmd::kUndo) return withName(kUndone, stepName);
  if (id == cmd::kRedo) return withName(kRedone, stepName);
  return {};
}

}  // namespace kanata
