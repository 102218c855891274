#pragma once
// The one table of commands: identifier, menu text, prompt, accelerators and enabling rule. The
// menu bar, both toolbars, the context menus and the shortcuts are all built from it, so a
// command looks and behaves the same wherever it is offered. Plain data: the main window binds
// the handlers.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/commands/command_rules.h"
#include "core/bilingual.h"

namespace kanata {

struct CommandSpec {
  CommandId id = 0;
  Bilingual menuText;  // with "&" mnemonic; menus add the first shortcut (menuLabel)
  // The status-bar prompt, then after "\n" the tooltip (the prompt alone when there is none).
  Bilingual prompt;
  std::array<std::string_view, 2> shortcuts{};  // QKeySequence portable text, empty unused
  CommandRule rule = CommandRule::Always;
};

std::span<const CommandSpec> commandTable();
// What a menu shows: the menu text, then a tab and the first shortcut when there is one.
std::string menuLabel(const CommandSpec& entry);
// The entry of an identifier; null for one the table does not hold.
const CommandSpec* findCommand(CommandId id);

// The status-bar prompt and the tooltip of a prompt string.
std::string_view statusPrompt(std::string_view prompt);
std::string_view tooltipText(std::string_view prompt);

// Menus, toolbars and context menus list identifiers; kSeparator draws a line.
inline constexpr CommandId kSeparator = 0;

struct MenuSpec {
  Bilingual title;
  std::span<const CommandId> items;
};
// The menu bar, left to right. kRecentFiles and kToolbarList stand for submenus.
std::span<const MenuSpec> mainMenus();

// The toolbars' resource numbers.
inline constexpr int32_t kToolbarStandard = 129;
inline constexpr int32_t kToolbarTrack = 310;

struct ToolbarSpec {
  int32_t resource;                    // also the object name the saved layout knows it by
  std::span<const CommandId> buttons;  // cmd::kTrackSelector stands for the track drop-down
};
std::span<const ToolbarSpec> toolbars();

// Context menus: 119 (full-score view: cut, copy, paste), 334 (editing grid) and 335 (editing
// grid on a sanshin track).
inline constexpr int32_t kContextMenuEdit = 119;
inline constexpr int32_t kContextMenuGrid = 334;
inline constexpr int32_t kContextMenuGridSanshin = 335;
std::span<const CommandId> contextMenu(int32_t menuId);
// The grid's and the ruler's menu: 335 on a sanshin track, 334 otherwise.
int32_t editContextMenuId(const CkanataDoc& doc);
// The text a command shows in a context menu: where it differs from the menu bar, its own.
std::string contextMenuText(int32_t menuId, CommandId id);

}  // namespace kanata
