#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "core/result.h"

namespace kanata::cli {

// Prints a failure as the user would see it: the program's message, then the detail.
void printFailure(std::ostream& err, const Failure& failure);

int commandInfo(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandSave(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandRows(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandConvert(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandTranspose(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandImportMidi(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandExportMidi(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandPlay(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int commandRenderAudio(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err);
#ifdef KANATA_HAVE_RENDER
int commandExportPages(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err);
#endif

}  // namespace kanata::cli
