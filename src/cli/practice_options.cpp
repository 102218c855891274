/*
 * Reads the practice options of the playback commands into PlaybackOptions, one argument at a
 * time, each value held to an inclusive range, and afterwards checks that --to lies after --from.
 * readPracticeOption is called from the caller's own argument loop with its index. On Read the
 * index is left on the consumed value, so the caller's increment moves past it. checkPracticeRange
 * runs once, after all arguments.
 */
#include "cli/practice_options.h"

#include <string>

#include "cli/cli_texts.h"
#include "cli/options.h"

namespace kanata::cli {

namespace {

// The value of option args[i] within [low, high]; nullopt (said on err) otherwise.
std::optional<int32_t> boundedValue(std::string_view command,
                                    std::span<const std::string_view> args, std::size_t& i,
                                    int32_t low, int32_t high, std::ostream& err) {
  // i is moved onto the value only when one exists. Bounds are inclusive: a value equal to low or
  // high passes.
  const std::string_view option = args[i];
  if (i + 1 >= args.size()) {
    err << "kanata-cli " << command << ": " << say(text::kNeedsValue, option) << '\n';
    return std::nullopt;
  }
  const std::optional<int32_t> value = parseWholeNumber(command, option, args[++i], err);
  if (!value) return std::nullopt;
  if (*value < low || *value > high) {
    err << "kanata-cli " << command << ": " << say(text::kTakesRange, option, low, high, *value)
        << '\n';
    return std::nullopt;
  }
  return value;
}

// The largest int32_t, so any tick that parses and is not negative passes.
constexpr int32_t kMaxTick = 0x7FFFFFFF;
// More passes than any practice needs; the schedule stops at its action limit long before.
constexpr int32_t kMaxLoops = 1'000'000;

}  // namespace

OptionRead readPracticeOption(std::string_view command, std::span<const std::string_view> args,
                              std::size_t& i, PlaybackOptions& options, int32_t minLoops,
                              std::ostream& err) {
  const std::string_view option = args[i];
  std::optional<int32_t> value;
  if (option == "--from") {
    value = boundedValue(command, args, i, 0, kMaxTick, err);
    if (value) options.from = *value;
  } else if (option == "--to") {
    value = boundedValue(command, args, i, 0, kMaxTick, err);
    if (value) options.to = *value;
  } else if (option == "--loop") {
    value = boundedValue(command, args, i, minLoops, kMaxLoops, err);
    if (value) options.loops = *value;
  } else if (option == "--speed") {
    value = boundedValue(command, args, i, PlaybackOptions::kMinSpeedPercent,
                         PlaybackOptions::kMaxSpeedPercent, err);
    if (value) options.speedPercent = *value;
  } else {
    return OptionRead::NotPractice;
  }
  // On Bad, the option's field keeps its previous value.
  return value ? OptionRead::Read : OptionRead::Bad;
}

bool checkPracticeRange(std::string_view command, const PlaybackOptions& options,
                        std::ostream& err) {
  // A missing --to always passes. A --to equal to --from is refused: from 480 to 480 fails, while
  // to 481 passes.
  if (!options.to || *options.to > options.from) return true;
  err << "kanata-cli " << command << ": " << say(text::kToAfterFrom, *options.to, options.from)
      << '\n';
  return false;
}

}  // namespace kanata::cli
