#pragma once
// Runs the command-line tool in-process, as a user would from a shell, and keeps its exit status
// and what it printed.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "listing_diff.h"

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

// A file's bytes; empty when it cannot be read.
inline std::string fileContents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// What a command printed, line by line.
inline std::vector<std::string> outputLines(const std::string& text) {
  return listingLines(text);
}

}  // namespace kanata::testing
