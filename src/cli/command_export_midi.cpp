// kanata-cli export-midi: a score written as a Standard MIDI File, as the MIDI file command
// writes it.

#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "core/knt_file.h"
#include "midi/smf_export.h"

namespace kanata::cli {

// Arguments may come in any order: --no-pitch-bend is picked out wherever it stands and every
// other word counts as a file.
int commandExportMidi(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  bool pitchBend = true;
  std::vector<std::string_view> files;
  for (const std::string_view arg : args) {
    if (arg == "--no-pitch-bend") {
      pitchBend = false;
    } else {
      files.push_back(arg);
    }
  }
  // Exactly two files must be left, the input first and the output second; one file, or three or
  // more, is a usage error.
  if (files.size() != 2) {
    err << text::kUsage << "kanata-cli export-midi IN.knt OUT.mid [--no-pitch-bend]\n";
    return kExitUsage;
  }
  auto loaded = loadKntFile(std::string(files[0]), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  // With --no-pitch-bend, pitchBend is false and is handed to the writer as is; a failed write
  // prints only its detail text after the command name.
  auto saved = saveSmfFile(std::string(files[1]), loaded->score, pitchBend);
  if (!saved) {
    err << "kanata-cli export-midi: " << saved.failure().detail << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kanata::cli
