#pragma once
// Our text is UTF-8 in std::string; Qt's is QString. The two conversions every Qt-side layer
// uses, so no caller guesses at the encoding.

#include <QString>
#include <string>
#include <string_view>

namespace kanata {

inline QString qtText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string stdText(const QString& text) {
  return text.toStdString();
}

}  // namespace kanata
