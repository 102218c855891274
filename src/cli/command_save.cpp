#include "cli/cli.h"
#include "cli/commands.h"
#include "core/knt_file.h"

namespace kanata::cli {

int commandSave(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: kanata-cli save IN.knt OUT.knt\n";
    return kExitUsage;
  }
  auto loaded = loadKntFile(std::string(args[0]), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  auto saved =
      saveKntFile(std::string(args[1]), loaded->score, loaded->currentTrack, programFileVersion());
  if (!succeeded(saved, err)) return kExitFailure;
  return kExitOk;
}

}  // namespace kanata::cli
