#pragma once
// kanata-cli: batch work on scores without a window. Exit status 0 on success, 1 on a failure
// (the program's own message on stderr), 2 on a usage error.

#include <ostream>
#include <span>
#include <string_view>

namespace kanata::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// args excludes the program name.
int run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace kanata::cli
