// kanata-cli layout: stores a page layout with the score.

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/layout_options.h"
#include "core/knt_file.h"
#include "core/knt_layout_section.h"
#include "core/knt_writer.h"
#include "core/safe_file.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli layout IN.knt OUT.knt [--paper A4|B4|A3|B5|Letter] "
    "[--landscape|--portrait] [--margin MM] [--scale PCT] [--measures N] [--break-column M ...] "
    "[--break-page M ...]\n",
    "usage: kanata-cli layout IN.knt OUT.knt [--paper A4|B4|A3|B5|Letter] [--landscape|--portrait]"
    " [--margin MM] [--scale PCT] [--measures N] [--break-column M ...] [--break-page M ...]\n"};

}  // namespace

// The score is written in the program's own file version, and then the layout section is appended
// after those bytes. If building the bytes fails, that failure is returned before the path is
// touched. Otherwise the whole buffer goes out through writeFileSafely.
Result<Done> saveKntFileWithLayout(std::string_view path, const LoadedScore& loaded,
                                   const PrintLayout& layout) {
  auto bytes = writeKntBytes(loaded.score, loaded.currentTrack, programFileVersion());
  if (!bytes) return bytes.failure();
  // ASCII only: the same in the file's code page.
  bytes.value() += writeLayoutSection(layout);
  return writeFileSafely(std::string(path), bytes.value());
}

int commandLayout(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  if (args.size() < 2) {
    err << kUsage;
    return kExitUsage;
  }
  LayoutOverrides overrides;
  const auto rest = takeLayoutOptions("layout", args.subspan(2), overrides, err);
  if (!rest) {
    err << kUsage;
    return kExitUsage;
  }
  // Only layout options are taken here, so any word they leave is an unknown option; only the
  // first such word is named in the message.
  if (!rest->empty()) {
    err << "kanata-cli layout: " << say(text::kUnknownOption, rest->front()) << '\n' << kUsage;
    return kExitUsage;
  }
  auto loaded = loadKntFile(std::string(args[0]), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  // The overrides are laid over the layout that storedLayout gives for the input path, the same
  // base export-pages starts from, so an option not given keeps that base's value.
  const Result<PrintLayout> layout =
      applyLayoutOverrides(loaded->score, storedLayout(args[0], err), overrides);
  if (!succeeded(layout, err)) return kExitFailure;
  auto saved = saveKntFileWithLayout(args[1], loaded.value(), layout.value());
  if (!succeeded(saved, err)) return kExitFailure;
  return kExitOk;
}

}  // namespace kanata::cli
