#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "core/language.h"

int main(int argc, char** argv) {
  // KANATA_LANG or the locale; --lang overrides it inside run().
  kanata::setCurrentLanguage(kanata::languageFromEnvironment());
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return kanata::cli::run(args, std::cout, std::cerr);
}
