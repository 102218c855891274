#pragma once
// The autosave interval the settings keep: minutes between writes of unsaved scores to their
// recovery files, 0 for none.

namespace kanata {

inline constexpr int kDefaultAutosaveMinutes = 2;
inline constexpr int kMaxAutosaveMinutes = 120;

}  // namespace kanata
