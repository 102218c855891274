#pragma once
// A small JSON writer for the CLI's machine-readable output.

#include <cstdint>
#include <string>
#include <string_view>

namespace kanata::cli {

// The string as a JSON literal, quotes included. Input is UTF-8 and passes through unchanged
// except for quotes, backslashes and control characters.
std::string jsonString(std::string_view text);

class JsonObject {
 public:
  explicit JsonObject(int indent = 0);
  JsonObject& field(std::string_view key, std::string_view value);
  JsonObject& field(std::string_view key, int64_t value);
  // Adds a value already in JSON form (an object or array).
  JsonObject& rawField(std::string_view key, std::string_view json);
  std::string finish();

 private:
  void key(std::string_view key);
  std::string body_;
  std::string pad_;
  bool first_ = true;
};

}  // namespace kanata::cli
