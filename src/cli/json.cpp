/*
 * Builds JSON text by hand: jsonString escapes a string into a quoted literal, and JsonObject
 * appends each key and value to one string body, opening the brace at its first field and closing
 * it in finish.
 */
#include "cli/json.h"

#include <cstdio>

namespace kanata::cli {

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

JsonObject::JsonObject(int indent) : pad_(static_cast<std::size_t>(indent), ' ') {}

void JsonObject::key(std::string_view name) {
  // The first key opens the brace and each later one adds a comma; every key starts a new line
  // indented by the pad plus two spaces.
  body_ += first_ ? "{" : ",";
  first_ = false;
  body_ += "\n" + pad_ + "  " + jsonString(name) + ": ";
}

JsonObject& JsonObject::field(std::string_view name, std::string_view value) {
  key(name);
  body_ += jsonString(value);
  return *this;
}

JsonObject& JsonObject::field(std::string_view name, int64_t value) {
  key(name);
  body_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::rawField(std::string_view name, std::string_view json) {
  key(name);
  body_ += json;
  return *this;
}

std::string JsonObject::finish() {
  // With no fields the object is just "{}"; otherwise the closing brace goes on its own line at
  // the pad's indent.
  return first_ ? "{}" : body_ + "\n" + pad_ + "}";
}

}  // namespace kanata::cli
