/*
 * Strips "--set NAME=0|1" pairs out of the arguments and passes every other argument through in
 * order. Each named flag of AppSettings is written through the member pointer that findAppSetting
 * returns, so a later --set of the same name overwrites an earlier one.
 */
#include "cli/setting_options.h"

#include "cli/cli_texts.h"

namespace kanata::cli {

namespace {

// "PrintTitle=0": a settings value name and 0 or 1.
bool applySetting(std::string_view command, std::string_view assignment, AppSettings& settings,
                  std::ostream& err) {
  // With no "=", the whole text is the name and the value is empty, which fails the 0-or-1 check:
  // "PrintTitle" alone is refused.
  const std::size_t equals = assignment.find('=');
  const std::string_view name = assignment.substr(0, equals);
  const std::optional<AppSettingField> field = findAppSetting(name);
  if (!field) {
    // The message is followed by every known setting name and a closing parenthesis.
    err << "kanata-cli " << command << ": " << say(text::kUnknownSetting, name);
    for (const AppSettingField& known : kAppSettingFields)
      err << ' ' << known.name;
    err << ")\n";
    return false;
  }
  const std::string_view value =
      equals == std::string_view::npos ? std::string_view() : assignment.substr(equals + 1);
  if (value != "0" && value != "1") {
    err << "kanata-cli " << command << ": " << say(text::kSettingZeroOrOne, name, value) << '\n';
    return false;
  }
  settings.*(field->flag) = value == "1";
  return true;
}

}  // namespace

std::optional<std::vector<std::string_view>> takeSettingOptions(
    std::string_view command, std::span<const std::string_view> args, AppSettings& settings,
    std::ostream& err) {
  std::vector<std::string_view> rest;
  // Arguments are stepped through two at a time, so other options are copied on in pairs, each
  // with its value.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] != "--set") {
      rest.push_back(args[i]);
      if (hasValue) rest.push_back(args[i + 1]);
    } else if (!hasValue) {
      err << "kanata-cli " << command << ": " << say(text::kNeedsValue, "--set") << '\n';
      return std::nullopt;
    } else if (!applySetting(command, args[i + 1], settings, err)) {
      return std::nullopt;
    }
  }
  return rest;
}

}  // namespace kanata::cli
