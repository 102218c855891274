#pragma once
// The program's version as the start-up check stores it: five integers from the FileVersion
// text, compared with the five stored values to decide whether the saved window layout still
// fits this program.

#include <array>
#include <cstdint>
#include <string_view>

namespace kanata {

using VersionStamp = std::array<int32_t, 5>;

// "2.4.4.r.1" → {2, 4, 4, 3, 1}: the first three and the fifth part as decimal numbers, the
// fourth as the release stage ("a" 1, "b" 2, "r" 3, anything else 0). Parsing stops at the
// first empty part; parts not reached stay 0.
VersionStamp parseVersionStamp(std::string_view text);

// The running program's stamp, from the generated version constants.
VersionStamp runningVersionStamp();

// What is stored when nothing was ever written.
inline constexpr int32_t kNoStoredVersion = -1;

// The saved workspace (window placement, toolbars) is discarded on the first start, after an
// update to another version, and when a toolbar reset was asked for.
bool workspaceNeedsReset(const VersionStamp& stored, const VersionStamp& running, int32_t reset);

}  // namespace kanata
