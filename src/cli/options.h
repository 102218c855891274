#pragma once
// The "--option value" arguments every command takes after its positional ones, read the same
// way everywhere: every option takes a value, a repeated option keeps its last value, and a
// usage error says what is wrong, prefixed with the command's name.

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "core/score.h"

namespace kanata::cli {

struct NumberOption {
  std::string_view name;  // "--track"
  std::optional<int32_t>* value;
};

struct TextOption {
  std::string_view name;
  std::string* value;
};

// A whole number in the 32-bit range; a leading "+" is allowed.
std::optional<int32_t> parseWholeNumber(std::string_view command, std::string_view option,
                                        std::string_view text, std::ostream& err);

// Reads the options in args; false (with the reason on err) on a usage error.
bool parseNamedOptions(std::string_view command, std::span<const std::string_view> args,
                       std::span<const NumberOption> numbers, std::span<const TextOption> texts,
                       std::ostream& err);

// Whether --track names a track of score; when not, says so on err (a usage error).
bool checkTrackOption(std::string_view command, const Score& score, int32_t track,
                      std::ostream& err);

}  // namespace kanata::cli
