/*
 * Turns a Score into score-file text and, for saving, into code-page-932 bytes. writeKntText
 * drives a LineWriter that appends to one string: first the magic line and tagged header lines,
 * then each section between its opening and closing tags in a fixed order. writeEvent, writeTuning
 * and writeTempo each write one record line, and writeItems writes the item fields of a note line.
 * writeKntBytes encodes the finished text. When the encoder reports an offset, it turns that
 * offset into a message naming the character's code point and line.
 */
#include "core/knt_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "core/bilingual.h"
#include "core/knt_items.h"
#include "core/knt_reader.h"
#include "core/text_codec.h"

namespace kanata {

namespace {
// Filled in with the code point, the character's own bytes and its one-based line number.
constexpr Bilingual kCharacterOnLine{"{}（「{}」、{}行目）", "{} (\"{}\") on line {}"};
constexpr Bilingual kUnsavable{"楽譜ファイルに保存できない文字があります: {}",
                               "the score holds a character that cannot be saved: {}"};
}  // namespace

namespace {

// Stands in for an ASCII comma inside one-line texts, because the reader splits records on commas.
constexpr std::string_view kFullWidthComma = "，";

// Appends to a caller-owned string held by reference, so that string must outlive the writer. Each
// method returns the writer, so a record is one chain ending in end().
class LineWriter {
 public:
  explicit LineWriter(std::string& out) : out_(out) {}

  LineWriter& line(std::string_view text) {
    out_ += text;
    out_ += '\n';
    return *this;
  }
  LineWriter& number(int32_t value) {
    char buffer[16];
    // Sixteen bytes hold any int32_t, which is at most 11 characters (as in -2147483648), so
    // to_chars never runs out of room.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
    return *this;
  }
  LineWriter& raw(std::string_view text) {
    out_ += text;
    return *this;
  }
  LineWriter& comma() {
    out_ += ',';
    return *this;
  }
  LineWriter& commaNumber(int32_t value) { return comma().number(value); }
  // A one-line text field: commas and line breaks would split it on reading.
  LineWriter& text(std::string_view value) {
    // Working byte by byte is enough for UTF-8, because its multi-byte sequences never contain the
    // comma, CR or LF bytes. For example, "a,b\nc" is written as "a，b c".
    for (char c : value) {
      if (c == ',') {
        out_ += kFullWidthComma;
      } else if (c == '\r' || c == '\n') {
        out_ += ' ';
      } else {
        out_ += c;
      }
    }
    return *this;
  }
  LineWriter& commaText(std::string_view value) { return comma().text(value); }
  void end() { out_ += '\n'; }

  // A multi-line text kept on one file line: its lines are joined by CR LF, which the reader
  // splits again. A line that reads as the section's closing tag is indented one space.
  void block(std::string_view value, std::string_view close1, std::string_view close2) {
    // An empty text writes nothing, not even the line end, so its section is just the two tags.
    if (value.empty()) return;
    std::size_t start = 0;
    bool first = true;
    // For "a\r\nb\nc" the pieces are a, b and c, joined by CR LF. A trailing break yields a final
    // empty piece, so "a\n" is written as "a\r\n".
    while (start <= value.size()) {
      std::size_t end = value.find_first_of("\r\n", start);
      if (end == std::string_view::npos) end = value.size();
      const std::string_view piece = value.substr(start, end - start);
      if (!first) out_ += "\r\n";
      first = false;
      if (piece == close1 || piece == close2) out_ += ' ';
      out_ += piece;
      if (end == value.size()) break;
      // A CR LF pair counts as one break; a lone CR or a lone LF also counts as one.
      start = end + (value.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    out_ += '\n';
  }

 private:
  std::string& out_;
};

void writeItems(LineWriter& w, const ScoreEvent& event, ItemLayout layout) {
  const NoteItem fallback = defaultItem(layout);
  for (const NoteItem& stored : event.items) {
    // Only the list of the track's own layout means anything; another layout writes a default.
    const NoteItem& item = layoutOf(stored) == layout ? stored : fallback;
    std::visit(
        [&](const auto& fields) {
          using Item = std::decay_t<decltype(fields)>;
          for (auto member : ItemFileFields<Item>::ints)
            w.commaNumber(fields.*member);
          if constexpr (kItemHasText<Item>) w.commaText(fields.*ItemFileFields<Item>::text);
        },
        item);
  }
}

void writeEvent(LineWriter& w, const Score& score, const ScoreEvent& e) {
  // Events of a track the score lacks are dropped without a line.
  if (!score.hasTrack(e.track)) return;
  const Track& track = score.tracks[e.track];
  if (track.kind == kKindLyrics) {
    // Every line of a lyrics track reads as a syllable, so only syllables are written.
    if (e.type == EventType::Text) w.number(e.track).commaNumber(e.pos).commaText(e.lyric).end();
    return;
  }
  switch (e.type) {
    case EventType::Note:
    case EventType::NarimonoNote: {
      const ItemLayout layout = itemLayoutOf(track);
      // Such an event writes no line at all.
      if (layout == ItemLayout::None || e.items.empty()) return;
      w.number(e.track).commaNumber(e.pos).commaNumber(e.len).commaNumber(
          static_cast<int32_t>(e.items.size()));
      writeItems(w, e, layout);
      w.end();
      return;
    }
    case EventType::Text:
      w.number(e.track).commaNumber(e.pos);
      w.comma().number(0).commaNumber(0).commaNumber(2).commaNumber(e.textValue).commaText(e.text);
      w.end();
      return;
    case EventType::Breath:
      w.number(e.track).commaNumber(e.pos).comma().number(0).commaNumber(0).commaNumber(3).end();
      return;
    case EventType::Tie:
      w.number(e.track).commaNumber(e.pos).commaNumber(e.len).commaNumber(0).commaNumber(4);
      w.commaNumber(e.tieFrom).commaNumber(e.tieTo).commaNumber(e.tieShape).end();
      return;
  }
}

void writeTuning(LineWriter& w, const Score& score, const TuningEntry& t) {
  w.number(t.track).commaNumber(t.pos).commaNumber(t.preset).commaNumber(t.base);
  // The number of values depends on the track and preset; an unknown track writes none. For
  // example, a size of 3 with custom {5} writes ",5,0,0".
  const std::size_t custom =
      score.hasTrack(t.track) ? customTuningSize(score.tracks[t.track], t.preset) : 0;
  // A free tuning always carries its full list, so the line reads back; missing values are 0.
  for (std::size_t i = 0; i < custom; ++i)
    w.commaNumber(i < t.custom.size() ? t.custom[i] : 0);
  w.end();
}

void writeTempo(LineWriter& w, const TempoEntry& t) {
  w.number(t.pos).commaNumber(static_cast<int32_t>(t.form)).commaNumber(t.tempo1);
  // Only this form carries the four extra fields. Every other form writes just position, form and
  // tempo1.
  if (t.form == TempoForm::FolkSong) {
    w.commaNumber(t.tempo2)
        .commaNumber(t.changeOffset)
        .commaNumber(t.numerator)
        .commaNumber(t.denominator);
  }
  w.end();
}

// "U+1F600 on line 5" for the error message of a character that cannot be saved.
std::string describeCharacterAt(std::string_view text, std::size_t offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // For 😀 (bytes F0 9F 98 80) the length is 4 and the lead contributes 0. The following bytes add
  // 0x1F, then 0x18, then 0, giving 0x1F600.
  uint32_t cp = byte(offset);
  std::size_t length = cp < 0x80 ? 1 : cp < 0xE0 ? 2 : cp < 0xF0 ? 3 : 4;
  cp &= length == 1 ? 0x7F : length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07;
  // A sequence cut short by the end of the text is decoded from the bytes that are there.
  for (std::size_t i = 1; i < length && offset + i < text.size(); ++i) {
    cp = (cp << 6) | (byte(offset + i) & 0x3F);
  }
  char code[16];
  // %04X pads to at least four digits, as in U+00E9.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  // Counts the LF bytes before the offset. This includes those inside CR LF breaks that a block
  // writes.
  const auto line =
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
  return fillText(kCharacterOnLine, {code, text.substr(offset, length), std::to_string(line)});
}

}  // namespace

std::string writeKntText(const Score& score, int32_t currentTrack, const FileVersion& version) {
  std::string out;
  // Only a size estimate to limit regrowth; the string still grows past it when needed.
  out.reserve(256 + score.events.size() * 32);
  LineWriter w(out);
  w.line(kKntMagicLine);
  // The version passed in is stamped, not the version the score was read from.
  w.raw("#ver,").raw(formatFileVersion(version)).end();
  w.raw("#title").commaText(score.info.title).end();
  w.raw("#author").commaText(score.info.author).end();
  w.raw("#lastedit").commaNumber(currentTrack).end();
  // A comment line equal to either tag gets a leading space so that it does not end the section
  // early.
  w.line("#comment").block(score.info.comment, "#/comment", "#commentend");
  w.line("#/comment");
  w.line("#song").block(score.info.lyrics, "#/song", "#songend");
  w.line("#/song");
  w.line("#chdata");
  for (std::size_t i = 0; i < score.tracks.size(); ++i) {
    const Track& t = score.tracks[i];
    w.number(static_cast<int32_t>(i)).commaNumber(t.kind).commaNumber(t.subKind);
    w.commaNumber(t.playKind).commaNumber(t.style).commaNumber(t.sound).end();
  }
  w.line("#/chdata");
  w.line("#chname");
  for (std::size_t i = 0; i < score.tracks.size(); ++i) {
    // The names list may be shorter than the tracks; a missing name writes an empty text after the
    // index.
    const std::string_view name =
        i < score.trackNames.size() ? std::string_view(score.trackNames[i]) : std::string_view();
    w.number(static_cast<int32_t>(i)).commaText(name).end();
  }
  w.line("#/chname");
  w.line("#tuning");
  for (const TuningEntry& t : score.tunings)
    writeTuning(w, score, t);
  w.line("#/tuning");
  w.line("#beat");
  for (const BeatEntry& b : score.beats) {
    w.number(b.measure).commaNumber(b.numerator).commaNumber(b.denominator).end();
  }
  w.line("#/beat");
  w.line("#tempo");
  for (const TempoEntry& t : score.tempos)
    writeTempo(w, t);
  w.line("#/tempo");
  // Written even though the new-score template has no such section.
  w.line("#repeat");
  for (const RepeatEntry& r : score.repeats) {
    w.number(r.pos).commaNumber(r.span).commaNumber(r.count).commaNumber(
        static_cast<int32_t>(r.style));
    w.end();
  }
  w.line("#/repeat");
  w.line("#score");
  for (const ScoreEvent& e : score.events)
    writeEvent(w, score, e);
  w.line("#/score");
  return out;
}

Result<std::string> writeKntBytes(const Score& score, int32_t currentTrack,
                                  const FileVersion& version) {
  const std::string text = writeKntText(score, currentTrack, version);
  std::string bytes;
  bytes.reserve(text.size());
  // The offset indexes the UTF-8 text, so the message is built from text, not from the partly
  // filled bytes.
  if (const auto bad = encodeCp932(text, bytes)) {
    return Failure{0, fillText(kUnsavable, {describeCharacterAt(text, *bad)})};
  }
  return bytes;
}

}  // namespace kanata
