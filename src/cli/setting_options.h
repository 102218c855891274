#pragma once
// "--set FLAG=0|1", the settings switch of the commands that draw: it may come many times, so it
// is taken out of the arguments before the other options are read the usual way.

#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "document/app_settings.h"

namespace kanata::cli {

// Applies every "--set NAME=0|1" of args to settings and gives the other arguments in order;
// nullopt (with the reason on err) on an unknown name, a value other than 0 or 1, or a missing
// value.
std::optional<std::vector<std::string_view>> takeSettingOptions(
    std::string_view command, std::span<const std::string_view> args, AppSettings& settings,
    std::ostream& err);

}  // namespace kanata::cli
