#pragma once
// Writing score files in the current layout, stamped with the program's version.

#include <cstdint>
#include <string>

#include "core/file_version.h"
#include "core/result.h"
#include "core/score.h"

namespace kanata {

// The file as UTF-8 text, every line ending in LF. Texts are written so that they read back as
// written: a comma inside a text becomes "，", a line break inside a one-line text a space.
std::string writeKntText(const Score& score, int32_t currentTrack, const FileVersion& version);

// The file as code-page-932 bytes. Fails, naming the character, when a text holds a character
// the code page cannot hold: a save never drops one silently.
Result<std::string> writeKntBytes(const Score& score, int32_t currentTrack,
                                  const FileVersion& version);

}  // namespace kanata
