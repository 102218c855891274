// kanata-cli export-musicxml: a score written as MusicXML, plain or as the .mxl container, as
// the MusicXML file command writes it.

#include <string>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "core/knt_file.h"
#include "exchange/musicxml_writer.h"

namespace kanata::cli {

int commandExportMusicXml(std::span<const std::string_view> args, std::ostream&,
                          std::ostream& err) {
  if (args.size() != 2) {
    err << text::kUsage << "kanata-cli export-musicxml IN.knt OUT.(musicxml|mxl)\n";
    return kExitUsage;
  }
  auto loaded = loadKntFile(std::string(args[0]), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  if (auto saved = saveMusicXmlFile(std::string(args[1]), loaded->score); !saved) {
    err << "kanata-cli export-musicxml: " << saved.failure().detail << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kanata::cli
