/*
 * Reads command-line option values: whole numbers through std::from_chars, "--name value" pairs
 * into slots the caller owns, and a track number checked against the score. Each usage error goes
 * to err prefixed with "kanata-cli" and the command name, and the caller gets false or nullopt.
 */
#include "cli/options.h"

#include <charconv>

#include "cli/cli_texts.h"

namespace kanata::cli {

std::optional<int32_t> parseWholeNumber(std::string_view command, std::string_view option,
                                        std::string_view text, std::ostream& err) {
  std::string_view digits = text;
  // std::from_chars accepts no "+", so it is dropped first, but only when something follows it:
  // "+12" gives 12, while a lone "+" fails as not a whole number.
  if (digits.size() > 1 && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // Out of range is reported only when every character was part of the number: "99999999999" is
  // out of range, while "9999999999x" stops short of the end and is reported as not a whole
  // number.
  if (ec == std::errc::result_out_of_range && ptr == end) {
    err << "kanata-cli " << command << ": " << say(text::kOutOfRange, option, text) << '\n';
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != end) {
    err << "kanata-cli " << command << ": " << say(text::kNotWholeNumber, option, text) << '\n';
    return std::nullopt;
  }
  return value;
}

bool parseNamedOptions(std::string_view command, std::span<const std::string_view> args,
                       std::span<const NumberOption> numbers, std::span<const TextOption> texts,
                       std::ostream& err) {
  // Arguments are read strictly in pairs, so positional ones must be removed beforehand. When a
  // name appears in both lists, it is read as text.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string_view option = args[i];
    const NumberOption* number = nullptr;
    const TextOption* text = nullptr;
    for (const NumberOption& n : numbers) {
      if (n.name == option) number = &n;
    }
    for (const TextOption& t : texts) {
      if (t.name == option) text = &t;
    }
    if (number == nullptr && text == nullptr) {
      err << "kanata-cli " << command << ": " << say(text::kUnknownOption, option) << '\n';
      return false;
    }
    if (i + 1 >= args.size()) {
      err << "kanata-cli " << command << ": " << say(text::kNeedsValue, option) << '\n';
      return false;
    }
    if (text != nullptr) {
      *text->value = std::string(args[i + 1]);
      continue;
    }
    *number->value = parseWholeNumber(command, option, args[i + 1], err);
    if (!*number->value) return false;
  }
  return true;
}

bool checkTrackOption(std::string_view command, const Score& score, int32_t track,
                      std::ostream& err) {
  if (score.hasTrack(track)) return true;
  err << "kanata-cli " << command << ": " << say(text::kNotATrack, track, score.trackCount())
      << '\n';
  return false;
}

}  // namespace kanata::cli
