/*
 * Pulls the page layout options out of a command's arguments into a LayoutOverrides, reads the
 * layout kept after the score in a score file, and merges the two. takeLayoutOptions runs first
 * and hands every other argument on in order. storedLayout gives the base layout.
 * applyLayoutOverrides then replaces each scalar that was set, appends the asked breaks to the
 * stored ones, and checks the breaks alone and then the whole result against the score.
 */
#include "cli/layout_options.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/knt_file.h"
#include "core/knt_layout_section.h"
#include "core/layout_strings.h"
#include "core/string_table.h"

namespace kanata::cli {

namespace {

struct Flag {
  std::string_view name;
  PageOrientation orientation;
};

// Both switches take no value; when both are given, the later one wins, since each match
// overwrites overrides.orientation.
constexpr Flag kOrientationFlags[] = {{"--landscape", PageOrientation::Landscape},
                                      {"--portrait", PageOrientation::Portrait}};

}  // namespace

// An empty break list counts as not asked, so only a set scalar or at least one break makes this
// true.
bool LayoutOverrides::any() const {
  return paper || orientation || marginMm || scalePercent || measuresPerBand ||
         !bandBreaks.empty() || !pageBreaks.empty();
}

std::optional<std::vector<std::string_view>> takeLayoutOptions(
    std::string_view command, std::span<const std::string_view> args, LayoutOverrides& overrides,
    std::ostream& err) {
  std::vector<std::string_view> rest;
  // i moves by one, or by two when an option takes its value through ++i.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view option = args[i];
    bool flag = false;
    for (const Flag& f : kOrientationFlags) {
      if (option == f.name) {
        overrides.orientation = f.orientation;
        flag = true;
      }
    }
    if (flag) continue;
    const bool takesValue = option == "--paper" || option == "--margin" || option == "--scale" ||
                            option == "--measures" || option == "--break-column" ||
                            option == "--break-page";
    // Any other argument goes to rest in its original order; one without a leading "--" is kept
    // alone, so positional arguments are not paired with what follows.
    if (!takesValue) {
      rest.push_back(option);
      // Another option's value is passed on with it, so a value that looks like a flag stays.
      if (option.starts_with("--") && i + 1 < args.size()) rest.push_back(args[++i]);
      continue;
    }
    // A value-taking option given as the last argument is a usage error.
    if (i + 1 >= args.size()) {
      err << "kanata-cli " << command << ": " << say(text::kNeedsValue, option) << '\n';
      return std::nullopt;
    }
    const std::string_view value = args[++i];
    // An unknown paper name is reported with the paper field's failure message, not the number
    // texts.
    if (option == "--paper") {
      overrides.paper = paperNamed(value);
      if (!overrides.paper) {
        err << failureMessage(Failure{kStrLayoutPaper, std::string(value)}) << '\n';
        return std::nullopt;
      }
      continue;
    }
    // Ranges are not checked here but later, in applyLayoutOverrides. A repeated scalar option
    // keeps its last value, while breaks add up: "--break-page 5 --break-page 9" gives pageBreaks
    // {5, 9}.
    const std::optional<int32_t> number = parseWholeNumber(command, option, value, err);
    if (!number) return std::nullopt;
    if (option == "--margin") overrides.marginMm = number;
    if (option == "--scale") overrides.scalePercent = number;
    if (option == "--measures") overrides.measuresPerBand = number;
    if (option == "--break-column") overrides.bandBreaks.push_back(*number);
    if (option == "--break-page") overrides.pageBreaks.push_back(*number);
  }
  return rest;
}

PrintLayout storedLayout(std::string_view path, std::ostream& err) {
  std::error_code ec;
  // A file that cannot be sized, or is larger than kMaxKntFileBytes, leaves bytes empty, and those
  // empty bytes still go to readLayoutAfterScore.
  const auto size = std::filesystem::file_size(std::string(path), ec);
  std::string bytes;
  if (!ec && size <= kMaxKntFileBytes) {
    bytes.resize(static_cast<std::size_t>(size));
    std::ifstream in{std::string(path), std::ios::binary};
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // On a read failure the reason goes to err and the default layout is returned, so the command
  // carries on.
  Result<PrintLayout> layout = readLayoutAfterScore(bytes);
  if (layout) return std::move(layout.value());
  printFailure(err, layout.failure());
  return PrintLayout{};
}

Result<PrintLayout> applyLayoutOverrides(const Score& score, const PrintLayout& stored,
                                         const LayoutOverrides& overrides) {
  // Each scalar replaces the stored one only when its option was given.
  PrintLayout layout = stored;
  if (overrides.paper) layout.paper = *overrides.paper;
  if (overrides.orientation) layout.orientation = *overrides.orientation;
  if (overrides.marginMm) layout.marginMm = *overrides.marginMm;
  if (overrides.scalePercent) layout.scalePercent = *overrides.scalePercent;
  if (overrides.measuresPerBand) layout.measuresPerBand = *overrides.measuresPerBand;
  // Checked before they join the list, so a break before measure 2 is refused, not dropped.
  PrintLayout asked;
  asked.bandBreaks = overrides.bandBreaks;
  asked.pageBreaks = overrides.pageBreaks;
  // This layout holds only the asked breaks, with every other field at its default.
  if (const Result<Done> checked = checkPrintLayout(asked, score); !checked) {
    return checked.failure();
  }
  layout.bandBreaks.insert(layout.bandBreaks.end(), overrides.bandBreaks.begin(),
                           overrides.bandBreaks.end());
  layout.pageBreaks.insert(layout.pageBreaks.end(), overrides.pageBreaks.begin(),
                           overrides.pageBreaks.end());
  normalizeBreaks(layout.bandBreaks);
  normalizeBreaks(layout.pageBreaks);
  // This second check covers the replaced scalars and the merged break lists together, so an
  // out-of-range margin, scale or measure count is refused here.
  if (const Result<Done> checked = checkPrintLayout(layout, score); !checked) {
    return checked.failure();
  }
  return layout;
}

}  // namespace kanata::cli
