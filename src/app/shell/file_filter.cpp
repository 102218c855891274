/*
 * Converts pipe-separated description and pattern pairs into Qt's ";;"-joined filter string, and
 * converts chosen paths back to the file system's encoding. Each pattern column is split on ';',
 * its pieces are trimmed of spaces and rejoined with single spaces. The description loses any
 * trailing parenthesised list and gets the rebuilt one instead.
 */
#include "app/shell/file_filter.h"

#include <QFile>
#include <vector>

#include "core/text_split.h"

namespace kanata {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// The description without a trailing "(…)" of patterns, which Qt would read as patterns.
std::string_view descriptionOnly(std::string_view description) {
  // Only the last '(' is cut, and only when the text ends with ')', so "All (x) files" stays
  // whole.
  const std::size_t open = description.rfind('(');
  if (open != std::string_view::npos && description.back() == ')')
    description = description.substr(0, open);
  return trimmed(description);
}

}  // namespace

std::string qtFileFilter(std::string_view classicFilter) {
  std::vector<std::string_view> pieces;
  forEachPiece(classicFilter, '|', [&](std::string_view piece) { pieces.push_back(piece); });
  std::string filter;
  // Pieces are taken two at a time; an odd last piece has no pattern column and is dropped.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    if (pieces[i].empty()) break;  // the closing "||"
    std::string patterns;
    forEachPiece(pieces[i + 1], ';', [&](std::string_view pattern) {
      pattern = trimmed(pattern);
      if (pattern.empty()) return;
      if (!patterns.empty()) patterns += ' ';
      patterns += pattern;
    });
    if (!filter.empty()) filter += ";;";
    // Description "Scores (*.a)" with column "*.a; *.b" becomes "Scores (*.a *.b)".
    filter += std::string(descriptionOnly(pieces[i])) + " (" + patterns + ")";
  }
  return filter;
}

QString qtFilter(std::string_view classicFilter) {
  return QString::fromStdString(qtFileFilter(classicFilter));
}

std::filesystem::path localPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace kanata
