/*
 * Parses a score file, given as UTF-8 text or code-page-932 bytes, into a Score, reading line by
 * line through a state machine of sections. Header lines set the version, the title fields and the
 * current section, and each section's reader checks its fields and appends tracks, names, tunings,
 * beats, tempos, repeats or events. From 2.0 on, score lines become events at once, after a 2.x
 * rewrite for a few kinds; older score lines are buffered and passed whole to readScoreSection1x,
 * which calls back into readEvent line by line. Every fault throws Unreadable, which gets the
 * current line number and is turned into a Failure by readKnt.
 */
#include "core/knt_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/knt_items.h"
#include "core/knt_legacy.h"
#include "core/string_table.h"
#include "core/text_codec.h"
#include "core/text_split.h"
#include "core/timeline.h"

namespace kanata {

namespace {

using legacy::fail;
using legacy::LineFields;
using legacy::Unreadable;

// None is the header state, and any line that ends a section returns to it.
enum class Section {
  None,
  Comment,
  Song,
  TrackData,
  TrackNames,
  Tuning,
  Beat,
  Tempo,
  Repeat,
  Score,
};

struct SectionTag {
  std::string_view tag;
  Section section;
};

// Only header lines look these tags up; inside a section only its own end tag and the tag of the
// section that follows it are recognised.
constexpr SectionTag kSectionTags[] = {
    {"#comment", Section::Comment},   {"#song", Section::Song},     {"#chdata", Section::TrackData},
    {"#chname", Section::TrackNames}, {"#tuning", Section::Tuning}, {"#beat", Section::Beat},
    {"#tempo", Section::Tempo},       {"#repeat", Section::Repeat}, {"#score", Section::Score},
};

// Only values outside the int32 range reach legacy::checkedInt32.
int32_t toInt32(std::string_view field) {
  const int64_t value = parseDecimal(field);
  // Checked here first: this runs for every field of every line.
  if (value >= INT32_MIN && value <= INT32_MAX) [[likely]]
    return static_cast<int32_t>(value);
  return legacy::checkedInt32(value);
}

// Appends count items of alternative I read from field 4 on, constructed in place.
template <std::size_t I>
void readItems(std::span<const std::string_view> fields, ItemList& items, int32_t count) {
  using Item = std::variant_alternative_t<I, NoteItem>;
  // Items start after the track, position, length and count fields; the loop checks no bounds, so
  // readNoteGroup must first make sure the line holds count items.
  std::size_t at = 4;
  for (int32_t k = 0; k < count; ++k) {
    auto& item = std::get<I>(items.emplace_back(std::in_place_index<I>));
    for (auto member : ItemFileFields<Item>::ints)
      item.*member = toInt32(fields[at++]);
    if constexpr (kItemHasText<Item>) item.*ItemFileFields<Item>::text = fields[at++];
  }
}

using ItemReader = void (*)(std::span<const std::string_view>, ItemList&, int32_t);

template <std::size_t... I>
constexpr std::array<ItemReader, sizeof...(I)> makeItemReaders(std::index_sequence<I...>) {
  return {&readItems<I>...};
}

// Indexed by ItemLayout.
constexpr auto kItemReaders =
    makeItemReaders(std::make_index_sequence<std::variant_size_v<NoteItem>>{});

class KntReader {
 public:
  // fileVersion_ starts at the program's version, so a file without "#ver" is read in today's
  // layout; programVersion_ is kept for parsing "#ver".
  explicit KntReader(const FileVersion& programVersion) : fileVersion_(programVersion) {
    programVersion_ = programVersion;
  }

  // Reads UTF-8 text, or code-page-932 bytes when cp932 is set. Those are decoded line by line
  // (and only lines with a byte from 0x80 up), which gives the same lines as decoding the whole.
  LoadedScore read(std::string_view text, bool cp932) {
    // One event per line at most; reserving up front spares the copies of a growing list.
    score_.events.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    std::size_t start = 0;
    // Using <= also reads the empty line after a final newline; once finished_ is set by the score
    // section's end tag, the rest of the text is ignored.
    while (start <= text.size() && !finished_) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++lineNumber_;
      std::string_view line = text.substr(start, end - start);
      // Lines that are pure ASCII are used as they are; decoded ones live in decodedLine_, which
      // the next decoded line overwrites.
      if (cp932 && asciiPrefix(line) != line.size()) {
        decodeCp932(line, decodedLine_);
        line = decodedLine_;
      }
      try {
        readLine(stripTrailingCr(line));
      } catch (Unreadable& e) {
        if (e.line == 0) e.line = lineNumber_;
        throw;
      }
      start = end + 1;
    }
    // Covers a 1.x score section that reached the end of the text without an end tag.
    flushOldScoreSection();
    if (score_.tracks.empty()) fail("no track data");
    // The reader takes names and "#lastedit" as they come; the document needs them to fit.
    score_.trackNames.resize(score_.tracks.size());
    // A "#lastedit" naming no loaded track falls back to track 0.
    if (!score_.hasTrack(lastEdit_)) lastEdit_ = 0;
    return LoadedScore{std::move(score_), lastEdit_, fileVersion_};
  }

 private:
  // Comment and song lines are kept whole rather than split, since their commas belong to the
  // text.
  void readLine(std::string_view line) {
    switch (section_) {
      case Section::None:
        return readHeaderLine(line);
      case Section::Comment:
        return readTextLine(line, "#/comment", "#commentend", score_.info.comment, commentLines_);
      case Section::Song:
        return readTextLine(line, "#/song", "#songend", score_.info.lyrics, lyricsLines_);
      default:
        break;
    }
    splitText(line, ',', fields_);
    const std::string_view head = fields_[0];
    switch (section_) {
      case Section::TrackData:
        if (head == "#/chdata") return leave();
        if (head == "#chname") return enter(Section::TrackNames);
        return readTrack();
      case Section::TrackNames:
        if (head == "#/chname") return leave();
        if (head == "#beat") return enter(Section::Beat);
        return readTrackName();
      case Section::Tuning:
        if (head == "#/tuning") return leave();
        return readTuning();
      case Section::Beat:
        if (head == "#/beat") return leave();
        if (head == "#tempo") return enter(Section::Tempo);
        return readBeat();
      case Section::Tempo:
        if (head == "#/tempo" || head == "#aboutend") return leave();
        return readTempo();
      case Section::Repeat:
        if (head == "#/repeat") return leave();
        return readRepeat();
      case Section::Score:
        if (head == "#/score" || head == "#scoreend") {
          finished_ = true;
          return flushOldScoreSection();
        }
        // A 1.x section is buffered because pairing its repeat marks looks ahead to later lines.
        if (fileVersion_ < legacy::kV2_0) {
          if (oldScoreLines_.empty()) oldScoreFirstLine_ = lineNumber_;
          oldScoreLines_.emplace_back(line);  // read as a whole at the section's end
          return;
        }
        return readEvent();
      default:
        return;
    }
  }

  void enter(Section section) { section_ = section; }
  void leave() { section_ = Section::None; }

  void readHeaderLine(std::string_view line) {
    splitText(line, ',', fields_);
    const std::string_view head = fields_[0];
    const std::string_view value = fields_.size() > 1 ? fields_[1] : std::string_view{};
    // The version changes how later sections are laid out, so "#ver" must come before them to have
    // an effect.
    if (head == "#ver") {
      auto version = parseFileVersion(value, programVersion_);
      if (!version) fail("unreadable version");
      fileVersion_ = *version;
    } else if (head == "#title") {
      score_.info.title = std::string(value);
    } else if (head == "#author") {
      score_.info.author = std::string(value);
    } else if (head == "#lastedit") {
      lastEdit_ = clampToInt32(parseDecimal(value));
    } else {
      for (const auto& [tag, section] : kSectionTags) {
        if (head == tag) return enter(section);
      }
    }
  }

  void readTextLine(std::string_view line, std::string_view end1, std::string_view end2,
                    std::string& target, int& linesTaken) {
    if (line == end1 || line == end2) return leave();
    // Lines are joined with CR LF; the counter keeps a separator from going before the first line.
    if (linesTaken++ > 0) target += "\r\n";
    target += line;
  }

  void need(std::size_t count) const {
    if (fields_.size() < count) fail("too few fields");
  }

  // No bounds check: callers call need first.
  int32_t integer(std::size_t index) const { return toInt32(fields_[index]); }

  Tick time(std::size_t index) const { return legacy::checkedTime(integer(index)); }

  int32_t existingTrack(std::size_t index) const {
    const int32_t track = integer(index);
    if (!score_.hasTrack(track)) fail("no such track");
    return track;
  }

  // Only the signatures the editor can make: anything else is damage.
  void checkSignature(int32_t numerator, int32_t denominator) const {
    if (!isValidSignature(numerator, denominator)) fail("impossible time signature");
  }

  void readTrack() {
    if (score_.tracks.size() >= kMaxTracks) fail("more than 15 tracks");
    Track track;
    if (fileVersion_ < legacy::kV2_0) {
      legacy::LegacyTrack old = legacy::readTrackLine1x(fields_, fileVersion_);
      track = old.track;
      if (old.hasTuning) {
        // The tuning takes the index this track will have once it is pushed below.
        old.tuning.track = static_cast<int32_t>(score_.tracks.size());
        score_.tunings.push_back(std::move(old.tuning));
      }
    } else {
      need(6);
      // From 2.0 the five fields 1 to 5 map in order onto Track's first five members.
      track = Track{integer(1), integer(2), integer(3), integer(4), integer(5)};
    }
    legacy::upgradeTrack(track, fileVersion_);
    if (track.kind < 0 || track.kind > kMaxInstrumentKind) fail("unknown instrument kind");
    score_.tracks.push_back(track);
  }

  void readTrackName() {
    const std::size_t at = fileVersion_ < legacy::kV1_90 ? 2 : 1;
    need(at + 1);
    score_.trackNames.emplace_back(fields_[at]);
  }

  void readTuning() {
    need(4);
    TuningEntry entry{existingTrack(0), time(1), integer(2), integer(3), {}};
    // The number of custom values depends on the track and the preset, so the field count is
    // checked a second time once they are known.
    const std::size_t custom = customTuningSize(score_.tracks[entry.track], entry.preset);
    need(4 + custom);
    entry.custom.reserve(custom);
    for (std::size_t i = 0; i < custom; ++i)
      entry.custom.push_back(integer(4 + i));
    score_.tunings.push_back(std::move(entry));
  }

  void readBeat() {
    // Before 1.90 the beat fields start one field later.
    const std::size_t at = fileVersion_ < legacy::kV1_90 ? 1 : 0;
    need(at + 3);
    BeatEntry beat{time(at), integer(at + 1), integer(at + 2)};
    checkSignature(beat.numerator, beat.denominator);
    score_.beats.push_back(beat);
  }

  void readTempo() {
    TempoEntry tempo;
    if (fileVersion_ < legacy::kV1_80) {
      need(3);
      tempo.pos = time(1);
      tempo.tempo1 = integer(2);
    } else {
      const std::size_t at = fileVersion_ < legacy::kV1_90 ? 1 : 0;
      need(at + 3);
      tempo.pos = time(at);
      const int32_t form = integer(at + 1);
      tempo.tempo1 = integer(at + 2);
      tempo.form = static_cast<TempoForm>(form);  // forms other than 1 play as normal
      // Only the folk-song form carries a second tempo, a change offset and a time signature, so
      // it needs seven fields from at.
      if (tempo.form == TempoForm::FolkSong) {
        need(at + 7);
        tempo.tempo2 = integer(at + 3);
        tempo.changeOffset = time(at + 4);
        tempo.numerator = integer(at + 5);
        tempo.denominator = integer(at + 6);
        checkSignature(tempo.numerator, tempo.denominator);
        if (tempo.tempo2 < 1 || tempo.changeOffset < 0) fail("impossible tempo");
      }
    }
    if (tempo.tempo1 < 1) fail("impossible tempo");
    score_.tempos.push_back(tempo);
  }

  void readRepeat() {
    const bool hasStyle = !(fileVersion_ < legacy::kV2_3);
    need(hasStyle ? 4 : 3);
    // Files before 2.3 carry no mark style, so their repeats get Triangle.
    RepeatEntry repeat{time(0), time(1), integer(2), RepeatMarkStyle::Triangle};
    if (hasStyle) repeat.style = static_cast<RepeatMarkStyle>(integer(3));
    score_.repeats.push_back(repeat);
  }

  void readEvent() {
    need(2);
    // rewritten_ owns the storage of the rewritten fields, so fields_ stays valid until the next
    // rewrite.
    if (fileVersion_ < legacy::kV2_4_0_r_1 && !(fileVersion_ < legacy::kV2_0)) {
      // Only taishogoto, sanshin, narimono and lyrics lines changed layout within 2.x.
      const Track& track = score_.tracks[existingTrack(0)];
      static constexpr InstrumentKind kChanged[] = {kKindTaishogoto, kKindSanshin, kKindNarimono,
                                                    kKindLyrics};
      if (std::find(std::begin(kChanged), std::end(kChanged), track.kind) != std::end(kChanged)) {
        LineFields line(fields_);
        if (legacy::rewriteScoreLine2x(line, track, fileVersion_)) {
          rewritten_ = std::move(line);
          fields_ = rewritten_.views();
        }
      }
    }
    // Built in place: a score can hold hundreds of thousands of events.
    ScoreEvent& event = score_.events.emplace_back();
    event.track = existingTrack(0);
    event.pos = time(1);
    const Track& track = score_.tracks[event.track];
    // Lyrics events hold only their text; every other kind carries a length, and a count of zero
    // marks a symbol line.
    if (track.kind == kKindLyrics) {
      need(3);
      event.type = EventType::Text;
      event.len = 0;
      event.lyric = std::string(fields_[2]);
    } else {
      need(4);
      event.len = time(2);
      const int32_t count = integer(3);
      if (count != 0) {
        readNoteGroup(event, track, count);
      } else {
        readSymbol(event);
      }
    }
    repairOrder(event.pos);
  }

  void readNoteGroup(ScoreEvent& event, const Track& track, int32_t count) {
    const ItemLayout layout = itemLayoutOf(track);
    const std::size_t perItem = itemFieldCount(layout);
    // The count must be backed by items on the line, which also bounds the allocation.
    if (count < 0 || perItem == 0 ||
        static_cast<std::size_t>(count) > (fields_.size() - 4) / perItem) {
      fail("note count does not match the items on the line");
    }
    event.count = count;
    event.type = track.kind == kKindNarimono ? EventType::NarimonoNote : EventType::Note;
    event.items.reserve(static_cast<std::size_t>(count));
    kItemReaders[static_cast<std::size_t>(layout)](fields_, event.items, count);
  }

  void readSymbol(ScoreEvent& event) {
    need(5);
    event.count = 1;
    // Field 4 selects the symbol: 2 for text, 3 for a breath mark, 4 for a tie; from 2.0.0 a8 on,
    // text carries a number before it, and from 2.2.2 r1 on, a tie carries a shape.
    switch (integer(4)) {
      case 2:
        event.type = EventType::Text;
        if (fileVersion_ < legacy::kV2_0_0_a_8) {
          need(6);
          event.text = std::string(fields_[5]);
        } else {
          need(7);
          event.textValue = integer(5);
          event.text = std::string(fields_[6]);
        }
        break;
      case 3:
        event.type = EventType::Breath;
        break;
      case 4:
        event.type = EventType::Tie;
        need(7);
        event.tieFrom = integer(5);
        event.tieTo = integer(6);
        if (!(fileVersion_ < legacy::kV2_2_2_r_1)) {
          need(8);
          event.tieShape = integer(7);
        }
        break;
      default:
        fail("unknown event type");
    }
  }

  // The file's order is kept, except that an event placed before the one read just before it
  // moves one step back, which repairs a single swapped pair.
  // The last event's position is kept aside: looking both events up costs more than reading them.
  void repairOrder(Tick pos) {
    // lastPos_ is not updated after a swap: with positions 100, 300, 200, the last two swap to
    // 100, 200, 300, and 300 stays the mark for the next event.
    if (!lastPos_ || pos >= *lastPos_) {
      lastPos_ = pos;  // after a swap the last event is still the one at lastPos_
      return;
    }
    auto& events = score_.events;
    const std::size_t n = events.size();
    std::swap(events[n - 1], events[n - 2]);
  }

  // The callback copies each rewritten line into fields_ and reads it as a 2.x line; the views it
  // gets are valid only during that call.
  void flushOldScoreSection() {
    if (oldScoreLines_.empty()) return;
    legacy::readScoreSection1x(std::move(oldScoreLines_), oldScoreFirstLine_, fileVersion_, score_,
                               [this](std::span<const std::string_view> fields) {
                                 fields_.assign(fields.begin(), fields.end());
                                 readEvent();
                               });
    // Clearing leaves a known empty state, so a second call, at the end of the text after
    // "#/score", returns at once.
    oldScoreLines_.clear();
  }

  FileVersion programVersion_;
  FileVersion fileVersion_;
  Score score_;
  Section section_ = Section::None;
  std::vector<std::string_view> fields_;
  std::string decodedLine_;                 // the current line when it had to be decoded
  LineFields rewritten_{{}};                // owns the fields of a rewritten older line
  std::vector<std::string> oldScoreLines_;  // the score section of a 1.x file
  std::size_t oldScoreFirstLine_ = 0;
  std::optional<Tick> lastPos_;  // of the last event read
  // Lines taken so far in the comment and song sections, used to place the separators.
  int commentLines_ = 0;
  int lyricsLines_ = 0;
  int32_t lastEdit_ = 0;
  std::size_t lineNumber_ = 0;
  bool finished_ = false;
};

}  // namespace

// Only the first three lines are checked, each without its trailing CR.
bool hasKntMagicLine(std::span<const std::string_view> lines) {
  for (std::size_t i = 0; i < lines.size() && i < 3; ++i) {
    if (stripTrailingCr(lines[i]) == kKntMagicLine) return true;
  }
  return false;
}

namespace {

// Magic lines are ASCII, and no line that holds a byte from 0x80 up decodes to ASCII only, so the
// check reads code-page-932 bytes and UTF-8 text alike.
Result<LoadedScore> readKnt(std::string_view text, bool cp932, const FileVersion& programVersion) {
  std::string_view firstLines[3];
  std::size_t count = 0;
  // Up to three lines are taken without decoding, each stopping at a newline or at the end of the
  // text.
  for (std::size_t start = 0; count < 3 && start <= text.size(); ++count) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    firstLines[count] = text.substr(start, end - start);
    start = end + 1;
  }
  if (!hasKntMagicLine(std::span(firstLines, count))) {
    return Failure{kStrUnreadableScore, "not a score file: no magic line among the first three"};
  }
  try {
    return KntReader(programVersion).read(text, cp932);
  } catch (const Unreadable& e) {
    // A fault with a known line is reported as "line N: detail".
    return Failure{kStrUnreadableScore,
                   e.line == 0 ? e.detail : "line " + std::to_string(e.line) + ": " + e.detail};
  }
}

}  // namespace

// The same as readKntBytes, except that the text is taken as UTF-8 and never decoded from code
// page 932.
Result<LoadedScore> readKntText(std::string_view text, const FileVersion& programVersion) {
  return readKnt(text, false, programVersion);
}

// The bytes are taken as code page 932 and decoded one line at a time while reading.
Result<LoadedScore> readKntBytes(std::string_view bytes, const FileVersion& programVersion) {
  return readKnt(bytes, true, programVersion);
}

}  // namespace kanata
