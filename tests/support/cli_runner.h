#pragma once
// Runs the command-line tool in-process, as a user would from a shell, and keeps its exit status
// and what it printed.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace kanata::testing {

struct CliOutcome {
  int status = 0;
  std::string out;
  std::string err;
};

inline CliOutcome runCli(std::vector<std::string> args) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const int status = cli::run(views, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace kanata::testing
