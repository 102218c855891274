#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/layout_options.h"
#include "core/knt_file.h"

namespace kanata::cli {

int commandSave(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << text::kUsage << "kanata-cli save IN.knt OUT.knt\n";
    return kExitUsage;
  }
  auto loaded = loadKntFile(std::string(args[0]), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  // The page layout after the score is kept; a damaged one is said and left behind.
  auto saved = saveKntFileWithLayout(args[1], loaded.value(), storedLayout(args[0], err));
  if (!succeeded(saved, err)) return kExitFailure;
  return kExitOk;
}

}  // namespace kanata::cli
