/*
 * Writes the print layout as keyed comma-separated lines between "#pagelayout" and "#/pagelayout",
 * and reads them back. readLayoutAfterScore finds the line that ends the score and hands the rest
 * of the file to readLayoutSection. readLayoutSection runs a SectionReader, which throws Damaged
 * for any bad line. That exception is caught and becomes a kStrLayoutDamaged failure. Lines before
 * the begin marker and anything after the end marker are never read.
 */
#include "core/knt_layout_section.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/layout_strings.h"
#include "core/string_table.h"
#include "core/text_split.h"

namespace kanata {

namespace {

constexpr std::string_view kBegin = "#pagelayout";
constexpr std::string_view kEnd = "#/pagelayout";

// Indexed by the PageOrientation value both when writing and when reading, so this order must
// match the enum's.
constexpr std::string_view kOrientationNames[] = {"form", "portrait", "landscape"};

// An empty list writes the key alone, as in "bandbreaks\n"; {4, 8} writes "bandbreaks,4,8\n".
void appendList(std::string& out, std::string_view key, const std::vector<int32_t>& values) {
  out += key;
  for (const int32_t v : values)
    out += "," + std::to_string(v);
  out += '\n';
}

// from_chars must consume the whole field. So "", "12x", " 12", "+12" and values outside int32 all
// give nullopt.
std::optional<int32_t> number(std::string_view field) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

// Thrown only inside SectionReader and caught only in readLayoutSection.
struct Damaged {
  std::string detail;
};

class SectionReader {
 public:
  PrintLayout read(std::string_view text) {
    std::size_t start = 0;
    bool inside = false;
    int line = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      // Stripping a trailing CR lets files with CR LF lines match the markers.
      std::string_view current = stripTrailingCr(text.substr(start, end - start));
      start = end + 1;
      ++line;
      // Text before "#pagelayout" is skipped, and the marker line itself is never read as a field.
      if (!inside) {
        inside = current == kBegin;
        continue;
      }
      if (current == kEnd) {
        // Ranges are checked once the whole section is read, so fields may come in any order and a
        // later key may overwrite an earlier one.
        if (const Result<Done> checked =
                checkPrintLayout(layout_, std::numeric_limits<int32_t>::max());
            !checked) {
          throw Damaged{"a value out of range: " + checked.failure().detail};
        }
        return layout_;
      }
      readField(current, line);
    }
    // A begin marker without an end marker is damage; no begin marker at all gives the default
    // layout.
    if (inside) throw Damaged{"the section does not end"};
    return PrintLayout{};
  }

 private:
  void readField(std::string_view line, int lineNumber) {
    std::vector<std::string_view> fields;
    splitText(line, ',', fields);
    const std::string_view key = fields[0];
    std::vector<int32_t> values;
    const auto bad = [&] {
      return Damaged{"line " + std::to_string(lineNumber) +
                     " after the score: " + std::string(line)};
    };
    // Only paper and orientation take names; every other key takes integers.
    if (key == "paper") {
      if (fields.size() != 2) throw bad();
      const std::optional<Paper> paper = paperNamed(fields[1]);
      if (!paper) throw bad();
      layout_.paper = *paper;
      return;
    }
    if (key == "orientation") {
      if (fields.size() != 2) throw bad();
      for (std::size_t i = 0; i < std::size(kOrientationNames); ++i) {
        if (fields[1] == kOrientationNames[i]) {
          layout_.orientation = static_cast<PageOrientation>(i);
          return;
        }
      }
      throw bad();
    }
    // Every value must be an integer even under a key that is not known, so such a key with a
    // non-numeric value still damages the section.
    for (std::size_t i = 1; i < fields.size(); ++i) {
      const std::optional<int32_t> value = number(fields[i]);
      if (!value) throw bad();
      values.push_back(*value);
    }
    if (key == "bandbreaks" || key == "pagebreaks") {
      // A repeated key replaces the earlier list, which is then passed through normalizeBreaks.
      auto& breaks = key == "bandbreaks" ? layout_.bandBreaks : layout_.pageBreaks;
      breaks = std::move(values);
      normalizeBreaks(breaks);
      return;
    }
    int32_t* single = key == "margin"     ? &layout_.marginMm
                      : key == "scale"    ? &layout_.scalePercent
                      : key == "measures" ? &layout_.measuresPerBand
                                          : nullptr;
    if (single == nullptr) return;  // a later program's setting: left to it
    // A scalar key needs exactly one value: "margin" alone or "margin,5,6" is damage.
    if (values.size() != 1) throw bad();
    *single = values[0];
  }

  PrintLayout layout_;
};

// Either spelling ends the score.
constexpr std::string_view kScoreEnds[] = {"#/score", "#scoreend"};

}  // namespace

std::string writeLayoutSection(const PrintLayout& layout) {
  if (layout.isDefault()) return {};
  std::string out;
  out += kBegin;
  // The fields are written in a fixed order, although the reader accepts any order.
  out += "\npaper,";
  out += paperSize(layout.paper).name;
  out += "\norientation,";
  out += kOrientationNames[static_cast<std::size_t>(layout.orientation)];
  out += "\nmargin," + std::to_string(layout.marginMm);
  out += "\nscale," + std::to_string(layout.scalePercent);
  out += "\nmeasures," + std::to_string(layout.measuresPerBand) + "\n";
  appendList(out, "bandbreaks", layout.bandBreaks);
  appendList(out, "pagebreaks", layout.pageBreaks);
  out += kEnd;
  out += '\n';
  return out;
}

Result<PrintLayout> readLayoutAfterScore(std::string_view file) {
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    if (end == std::string_view::npos) end = file.size();
    const std::string_view line = stripTrailingCr(file.substr(start, end - start));
    start = end + 1;
    for (const std::string_view marker : kScoreEnds) {
      // When the marker is the last line with no LF, start is size + 1. The std::min keeps substr
      // from being given a position past the end, where it would throw.
      if (line == marker) return readLayoutSection(file.substr(std::min(start, file.size())));
    }
  }
  // A file with no end-of-score line gives the default layout, not a failure.
  return PrintLayout{};
}

Result<PrintLayout> readLayoutSection(std::string_view afterScore) {
  try {
    return SectionReader().read(afterScore);
  } catch (const Damaged& damaged) {
    return Failure{kStrLayoutDamaged, damaged.detail};
  }
}

}  // namespace kanata
