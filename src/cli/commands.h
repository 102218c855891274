#pragma once

#include <ostream>
#include <span>
#include <string_view>
#include <variant>

#include "core/result.h"
#include "core/score.h"

namespace kanata::cli {

// Prints a failure as the user would see it: the program's message, then the detail.
void printFailure(std::ostream& err, const Failure& failure);

// Whether result holds a value; when it does not, its failure is printed.
template <typename T>
bool succeeded(const Result<T>& result, std::ostream& err) {
  if (result) return true;
  printFailure(err, result.failure());
  return false;
}

// The score a command reads from path to work on its --track. When the file cannot be read or
// has no such track, says why on err (with usage after a usage error) and gives the exit status.
std::variant<Score, int> loadScoreWithTrack(std::string_view command, std::string_view path,
                                            int32_t track, std::string_view usage,
                                            std::ostream& err);

int commandInfo(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandSave(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandLayout(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandRows(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandConvert(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandTranspose(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandImportMidi(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandExportMidi(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandImportMusicXml(std::span<const std::string_view> args, std::ostream& out,
                          std::ostream& err);
int commandExportMusicXml(std::span<const std::string_view> args, std::ostream& out,
                          std::ostream& err);
int commandPlay(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandRenderAudio(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err);
int commandPracticeCheck(std::span<const std::string_view> args, std::ostream& out,
                         std::ostream& err);
#ifdef KANATA_HAVE_RENDER
int commandCheckLayout(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err);
int commandExportPages(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err);
int commandStrip(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
#endif

}  // namespace kanata::cli
