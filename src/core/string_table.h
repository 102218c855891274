// The program's own texts, keyed by their string-table numbers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kanata {

inline constexpr int kStrUnreadableScore = 126;
inline constexpr int kStrRepeatCount = 127;
inline constexpr int kStrUntitled = 129;
inline constexpr int kStrDocTemplate = 130;
inline constexpr int kStrTimeSignature = 201;
inline constexpr int kStrTempo = 203;
inline constexpr int kStrUnreadableMidi = 600;
inline constexpr int kStrConvertLeftOut = 601;
inline constexpr int kStrCannotConvert = 602;
inline constexpr int kStrTransposeAborted = 603;
inline constexpr int kStrCannotTranspose = 604;
inline constexpr int kStrTrackLimit = 605;
inline constexpr int kStrReady = 57345;
inline constexpr int kStrLoading = 57346;
inline constexpr int kStrConverting = 57347;
inline constexpr int kStrWorking = 57348;

// The text of string-table entry id, or an empty view for an unknown id.
std::string_view appString(int id);

// The entry's text with each "%d" replaced, in order, by the next value (missing values leave
// "%d").
std::string formatAppString(int id, std::initializer_list<int> values);

}  // namespace kanata
