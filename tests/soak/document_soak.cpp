/*
 * Runs random editing sequences on a document and checks its invariants after the generated score
 * and after every command. The checks are that the score saves and reads back equal, that the
 * document's note objects match a fresh build, that undoing everything gives the first score and
 * redoing everything the last, and that the undo walk then returns to the current score. Sequence
 * draws every choice from one generator seeded by the sequence seed, so a seed and the same
 * fixture files replay a run. Each command logs a line, and a fault report lists them all. runSoak
 * draws sequence seeds from its own generator and runs sequences until the deadline or the first
 * fault.
 */
#include "document_soak.h"

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/knt_reader.h"
#include "core/knt_writer.h"
#include "core/text_input_rule.h"
#include "document/clipboard_buffer.h"
#include "document/conversion_command.h"
#include "document/edit_commands.h"
#include "document/edit_selection.h"
#include "document/event_commands.h"
#include "document/grid_edits.h"
#include "document/kanata_doc.h"
#include "document/repeat_commands.h"
#include "document/tempo_commands.h"
#include "document/time_commands.h"
#include "document/time_signature_commands.h"
#include "document/transposition_command.h"
#include "document/tuning_commands.h"
#include "exchange/musicxml_import.h"
#include "exchange/musicxml_parts.h"
#include "exchange/musicxml_reader.h"
#include "midi/smf_import.h"
#include "midi/smf_import_scan.h"
#include "score_generator.h"

namespace kanata::soak {
namespace {

namespace fs = std::filesystem;

// The document, the writer and the reader are all given this one file version, so a save and its
// read-back use the same format.
constexpr FileVersion kVersion{2, 4, 4, 3, 1};
// A sequence ends before a command could push the eleventh undo step (an import pushes three),
// so undoing to its start always reaches the score it began with.
constexpr std::size_t kSequenceDepth = 7;
// A second stop besides the undo depth: no sequence runs more than 16 commands.
constexpr int kMaxSequenceCommands = 16;

// Reads the whole file as raw bytes; a path that cannot be opened yields an empty vector.
std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An error from the directory walk ends the loop quietly, so a missing folder gives no files and
// the import commands only log that. The paths are sorted so that a file's index, and with it a
// seed's run, does not depend on directory order.
std::vector<std::vector<uint8_t>> filesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> paths;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == extension) paths.push_back(it->path());
  std::sort(paths.begin(), paths.end());
  std::vector<std::vector<uint8_t>> files;
  for (const fs::path& path : paths)
    files.push_back(readBytes(path));
  return files;
}

// A copy whose events are in blocks of its own, so no write into the document can reach it.
Score deepCopy(const Score& score) {
  Score copy = score;
  copy.events = score.events.toVector();
  return copy;
}

// An event's fields on one line for the report, with the type as its number.
std::string describe(const ScoreEvent& e) {
  std::ostringstream out;
  out << "{track " << e.track << " pos " << e.pos << " len " << e.len << " type "
      << static_cast<int>(e.type) << " count " << e.count << " items " << e.items.size() << " tie "
      << e.tieShape << "/" << e.tieFrom << "/" << e.tieTo << " value " << e.textValue << " text '"
      << e.text.view() << "' lyric '" << e.lyric.view() << "'}";
  return out.str();
}

// The first part in which two scores differ, for the report.
std::string whatDiffers(const Score& expected, const Score& actual) {
  if (!(expected.info == actual.info)) return "the song information";
  if (!(expected.tracks == actual.tracks)) return "the tracks";
  if (expected.trackNames != actual.trackNames) return "the track names";
  // For tunings, both sides are listed entry by entry as track@pos:preset/base/count of custom
  // intervals.
  if (!(expected.tunings == actual.tunings)) {
    std::ostringstream out;
    out << "the tunings:";
    for (const Score* score : {&expected, &actual}) {
      out << " {";
      for (const TuningEntry& t : score->tunings) {
        out << " " << t.track << "@" << t.pos << ":" << t.preset << "/" << t.base << "/"
            << t.custom.size();
      }
      out << " }";
    }
    return out.str();
  }
  if (!(expected.beats == actual.beats)) return "the time signatures";
  if (!(expected.tempos == actual.tempos)) return "the tempos";
  if (!(expected.repeats == actual.repeats)) return "the repeats";
  // The counts are compared first so the loop below can index both lists up to one size.
  if (expected.events.size() != actual.events.size())
    return "the number of events (" + std::to_string(expected.events.size()) + " and " +
           std::to_string(actual.events.size()) + ")";
  for (std::size_t i = 0; i < expected.events.size(); ++i) {
    if (!(expected.events[i] == actual.events[i]))
      return "event " + std::to_string(i) + ": " + describe(expected.events[i]) + " and " +
             describe(actual.events[i]);
  }
  // Returned only when every part listed above matches.
  return "nothing";
}

// One random editing run on a fresh document, with the state that the checks compare against.
class Sequence {
 public:
  // The seed is kept for the report and also seeds the generator; the fixture files are read once,
  // at construction.
  Sequence(uint32_t seed, const fs::path& fixtures)
      : seed_(seed),
        rng_(seed),
        midiFiles_(filesIn(fixtures / "midi", ".mid")),
        xmlFiles_(filesIn(fixtures / "musicxml", ".musicxml")) {}

  // Runs the sequence; the fault, if an invariant broke.
  std::optional<std::string> run(uint64_t& commands) {
    // The generated score is checked before any command, so a fault there is reported apart from
    // any edit.
    start();
    if (const auto fault = check("the generated score")) return fault;
    // The loop ends after 16 commands or once the undo depth reaches kSequenceDepth, whichever
    // comes first.
    for (int n = 0; n < kMaxSequenceCommands && doc_.undoDepth() < kSequenceDepth; ++n) {
      runOneCommand();
      ++commands;
      // Every command in the table logs at least one line, so log_.back() names the command just
      // run.
      if (const auto fault = check(log_.back())) return fault;
    }
    return std::nullopt;
  }

 private:
  using Command = void (Sequence::*)();
  struct Named {
    const char* name;
    Command run;
  };

  // The value lies in [0, below) by taking a modulo; a bound of zero or less gives 0, so picking
  // from an empty list divides by nothing.
  int32_t pick(int32_t below) {
    return below <= 0 ? 0 : static_cast<int32_t>(rng_() % static_cast<uint32_t>(below));
  }
  bool chance(int32_t percent) { return pick(100) < percent; }
  // songEnd_ is set only in start(), so ticks reach 32 past the generated score's end, with at
  // least 64 choices. For example, an end of 100 gives 0..131, and an empty score gives 0..63.
  Tick anyTick() { return pick(std::max<Tick>(songEnd_ + 32, 64)); }
  int32_t anyRow() { return pick(static_cast<int32_t>(doc_.rows().rows.size())); }
  // A row that is no comment, breath or tie row. A note dragged onto one of those becomes that
  // symbol and keeps its items and length, which a score file does not hold for a symbol: the
  // save check would report what the editor means to do.
  int32_t anyNoteRow() {
    const std::vector<Row>& rows = doc_.rows().rows;
    std::vector<int32_t> noteRows;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].symbolKind <= 1) noteRows.push_back(static_cast<int32_t>(i));
    // With no note row at all, row 0 is used.
    if (noteRows.empty()) return 0;
    return noteRows[static_cast<std::size_t>(pick(static_cast<int32_t>(noteRows.size())))];
  }
  int32_t anyTrack() { return pick(static_cast<int32_t>(doc_.trackCount())); }
  // Empty when the document has no note objects, so each command that needs one logs and does
  // nothing.
  std::optional<NoteRef> anyNote() {
    const NoteObjectList& objects = doc_.noteObjects();
    if (objects.size() == 0) return std::nullopt;
    return objects[static_cast<std::size_t>(pick(static_cast<int32_t>(objects.size())))].ref;
  }
  void say(std::string what) { log_.push_back(std::move(what)); }

  // Tracks are drawn from every kind with repeats allowed, 1 to 4 of them, with 4 to 27 events
  // each. The generator's seed comes from rng_, so the score follows from the sequence seed.
  void start() {
    std::vector<Track> every = kanata::testing::tracksOfEveryKind();
    std::vector<Track> tracks;
    const int32_t count = 1 + pick(4);
    for (int32_t i = 0; i < count; ++i)
      tracks.push_back(every[static_cast<std::size_t>(pick(static_cast<int32_t>(every.size())))]);
    const Score score = kanata::testing::generateScore(
        rng_(), {.tracks = tracks, .eventsPerTrack = 4 + pick(24), .plausibleNotes = true});
    doc_.scoreForEdit() = score;
    doc_.scoreEdited(true, false);
    doc_.selectTrack(anyTrack());
    // The latest event end of the generated score, the base of anyTick's range.
    songEnd_ = 0;
    for (const ScoreEvent& e : doc_.score().events)
      songEnd_ = std::max(songEnd_, e.pos + e.len);
    // Before any command, undoing everything and redoing everything must both reach the generated
    // score.
    first_ = deepCopy(doc_.score());
    tip_ = first_;
    say("start with " + std::to_string(count) + " tracks, " +
        std::to_string(doc_.score().events.size()) + " events, track " +
        std::to_string(doc_.currentTrack()));
  }

  // --- The commands -----------------------------------------------------------------------------

  void place() {
    const Tick tick = anyTick();
    const int32_t row = anyRow();
    // One of eight fixed lengths; for example, a pick of 3 gives 6.
    selection_.currentLength = std::array{1, 2, 4, 6, 8, 12, 16, 32}[pick(8)];
    say("place at " + std::to_string(tick) + " row " + std::to_string(row) + " length " +
        std::to_string(selection_.currentLength));
    placeNoteByClick(doc_, selection_, tick, row);
  }
  // A resize keeps the position and sets a length of 1 to 40. A move keeps the length and picks a
  // new tick. Both pick a new note row.
  void drag(bool resize) {
    const auto note = anyNote();
    if (!note) return say("drag: no note");
    // The event is read before the commit, and the edit is built from it before the score changes.
    const ScoreEvent& e = doc_.score().events[note->event];
    // The grid gives strokes, comments and breath marks no resize handles.
    if (resize && (e.type == EventType::NarimonoNote || e.type == EventType::Text ||
                   e.type == EventType::Breath))
      return say("resize: event " + std::to_string(note->event) + " has no handles");
    NoteDragEdit edit{*note, resize ? e.pos : anyTick(), resize ? 1 + pick(40) : e.len,
                      anyNoteRow(), resize};
    say(std::string(resize ? "resize" : "move") + " event " + std::to_string(note->event) + " to " +
        std::to_string(edit.pos) + "+" + std::to_string(edit.len) + " row " +
        std::to_string(edit.row));
    // The single edit goes in as a span of one, with the same note as the one grabbed.
    commitNoteDrag(doc_, selection_, std::span<const NoteDragEdit>(&edit, 1), *note);
  }
  void move() { drag(false); }
  void resize() { drag(true); }
  void remove() {
    const auto note = anyNote();
    if (!note) return say("delete: no note");
    say("delete event " + std::to_string(note->event));
    deleteNoteEvent(doc_, selection_, *note);
  }
  // Draws 1 to 4 notes. Sorting and unique drop a note drawn twice, and the selection stays empty
  // when the document has no notes.
  void selectSome() {
    selection_.selectedNotes.clear();
    const int32_t n = 1 + pick(4);
    for (int32_t i = 0; i < n; ++i) {
      if (const auto note = anyNote()) selection_.selectedNotes.push_back(*note);
    }
    std::sort(selection_.selectedNotes.begin(), selection_.selectedNotes.end());
    selection_.selectedNotes.erase(
        std::unique(selection_.selectedNotes.begin(), selection_.selectedNotes.end()),
        selection_.selectedNotes.end());
  }
  // Each edit command gets a fresh selection and a random insert column; clipboard_ is kept across
  // the commands of the sequence.
  void edit(EditCommand command, const char* name) {
    selectSome();
    selection_.insertColumn = anyTick();
    say(std::string(name) + " of " + std::to_string(selection_.selectedNotes.size()) +
        " notes at " + std::to_string(selection_.insertColumn));
    runEditCommand(command, doc_, selection_, clipboard_);
  }
  void cut() { edit(EditCommand::Cut, "cut"); }
  void copy() { edit(EditCommand::Copy, "copy"); }
  void paste() { edit(EditCommand::Paste, "paste"); }
  void tuplet() {
    constexpr std::array kTuplets{EditCommand::Triplet, EditCommand::Quintuplet,
                                  EditCommand::Sextuplet};
    edit(kTuplets[static_cast<std::size_t>(pick(3))], "tuplet");
  }
  // Equal ticks still give a one-Tick range; for example, 30 and 12 give 12..31 with the insert
  // column at 12.
  void range() {
    const Tick a = anyTick();
    const Tick b = anyTick();
    selection_.rangeStart = std::min(a, b);
    selection_.rangeEnd = std::max(a, b) + 1;
    selection_.insertColumn = selection_.rangeStart;
  }
  void timeInsert() {
    range();
    say("time insert " + std::to_string(selection_.rangeStart) + ".." +
        std::to_string(selection_.rangeEnd));
    insertTime(doc_, selection_);
  }
  void timeDelete() {
    range();
    say("time delete " + std::to_string(selection_.rangeStart) + ".." +
        std::to_string(selection_.rangeEnd));
    deleteTime(doc_, selection_);
  }
  void column() { selection_.insertColumn = anyTick(); }
  // The numerator is 1 to 12 and the denominator 2, 4 or 8. A delete logs the numbers but does not
  // use them.
  void signature() {
    column();
    const int32_t numerator = 1 + pick(12);
    const int32_t denominator = std::array{2, 4, 8}[pick(3)];
    const int32_t how = pick(3);
    say(std::string(std::array{"signature insert", "signature modify", "signature delete"}[how]) +
        " " + std::to_string(numerator) + "/" + std::to_string(denominator) + " at " +
        std::to_string(selection_.insertColumn));
    if (how == 0) insertTimeSignature(doc_, selection_, numerator, denominator);
    if (how == 1) modifyTimeSignature(doc_, selection_, numerator, denominator);
    if (how == 2) deleteTimeSignature(doc_, selection_);
  }
  void tempo() {
    column();
    // Starts from the dialog's values at that column, then changes only tempo1, to a value from 30
    // to 229.
    TempoEntry values = tempoDialogPreset(doc_, selection_.insertColumn);
    values.tempo1 = 30 + pick(200);
    const int32_t how = pick(3);
    say(std::string(std::array{"tempo insert", "tempo modify", "tempo delete"}[how]) + " " +
        std::to_string(values.tempo1) + " at " + std::to_string(selection_.insertColumn));
    if (how == 0) insertTempo(doc_, selection_, values);
    if (how == 1) modifyTempo(doc_, selection_, values);
    if (how == 2) deleteTempo(doc_, selection_);
  }
  void tuning() {
    column();
    const int32_t preset = pick(6);
    const int32_t base = pick(12);
    const int32_t how = pick(3);
    say(std::string(std::array{"tuning insert", "tuning modify", "tuning delete"}[how]) +
        " preset " + std::to_string(preset) + " base " + std::to_string(base) + " at " +
        std::to_string(selection_.insertColumn));
    // As the tuning dialog gives them: as many custom intervals as the preset takes.
    std::vector<int32_t> custom(customTuningSize(doc_.currentTrackRecord(), preset));
    for (int32_t& interval : custom)
      interval = pick(12);
    if (how == 0) insertTuning(doc_, selection_, preset, base, custom);
    if (how == 1) modifyTuning(doc_, selection_, preset, base, custom);
    if (how == 2) deleteTuning(doc_, selection_);
  }
  void repeat() {
    range();
    // Seven in ten repeat commands insert, with either mark style equally likely; the rest delete
    // at the range.
    const bool insert = chance(70);
    say(std::string(insert ? "repeat insert " : "repeat delete ") +
        std::to_string(selection_.rangeStart) + ".." + std::to_string(selection_.rangeEnd));
    if (insert) {
      insertRepeat(doc_, selection_,
                   chance(50) ? RepeatMarkStyle::Triangle : RepeatMarkStyle::Circle);
    } else {
      deleteRepeat(doc_, selection_);
    }
  }
  void trackAdd() {
    // Any of kinds 0 to 15; the result is ignored, so a refused add is just another state to
    // check.
    const InstrumentKind kind = pick(16);
    say("track add kind " + std::to_string(kind));
    (void)doc_.addTrack(kind, 0, 0, "soak");
  }
  void trackDelete() {
    say("track delete " + std::to_string(doc_.currentTrack()));
    doc_.deleteTrack();
  }
  void trackSelect() {
    const int32_t track = anyTrack();
    say("track select " + std::to_string(track));
    doc_.selectTrack(track);
  }
  void convert() {
    ConversionRequest request;
    request.sourceTrack = anyTrack();
    request.targetKind = pick(16);
    request.name = "conv";
    say("convert track " + std::to_string(request.sourceTrack) + " to kind " +
        std::to_string(request.targetKind));
    (void)runConversionCommand(doc_, request);
  }
  void transposeTrack() {
    const int32_t track = anyTrack();
    // Steps lie in 1..5 or −5..−1, never 0.
    const int32_t steps = chance(50) ? 1 + pick(5) : -1 - pick(5);
    say("transpose track " + std::to_string(track) + " by " + std::to_string(steps));
    (void)runTranspositionCommand(doc_, track, steps);
  }
  // The note panel's writes that every kind shares: a comment's or a syllable's text as typed
  // (through the rule of typed text) and a tie's shape.
  void panelWrite() {
    const auto note = anyNote();
    if (!note) return say("panel write: no note");
    ScoreEvent e = doc_.score().events[note->event];
    // Typed inputs with a comma, a line break and non-ASCII characters, each passed through the
    // single-line rule before it is written.
    constexpr std::array kTyped{"さくら", "a,b", "春〜秋", "x\ny", "é"};
    const std::string typed = kTyped[static_cast<std::size_t>(pick(5))];
    const std::string text = filterTextInput(typed, TextInputField::SingleLine).text;
    // A text event on a lyrics track takes the text as its lyric, and any other text event as its
    // comment. A tie flips its shape between 0 and 1, and other events are left alone.
    if (e.type == EventType::Text && doc_.currentTrackRecord().kind == kKindLyrics) {
      e.lyric = text;
    } else if (e.type == EventType::Text) {
      e.text = text;
    } else if (e.type == EventType::Tie) {
      e.tieShape = 1 - e.tieShape;
    } else {
      return say("panel write: event " + std::to_string(note->event) + " has no shared field");
    }
    const bool fold = chance(30);
    say("panel write event " + std::to_string(note->event) + (fold ? " folded" : ""));
    doc_.updateEvent(note->event, e, "値", !fold);
  }
  void importMidi() {
    if (midiFiles_.empty()) return say("import midi: no files");
    const std::size_t file =
        static_cast<std::size_t>(pick(static_cast<int32_t>(midiFiles_.size())));
    // A file that does not scan, or that offers no track to import, is logged and skipped.
    const auto scan = scanMidiFile(midiFiles_[file]);
    if (!scan) return say("import midi: file " + std::to_string(file) + " refused");
    const std::vector<MidiTrackChoice> choices = midiTrackChoices(scan.value());
    if (choices.empty()) return say("import midi: no entry");
    const MidiTrackChoice& choice =
        choices[static_cast<std::size_t>(pick(static_cast<int32_t>(choices.size())))];
    say("import midi file " + std::to_string(file) + " entry " + std::to_string(choice.entry));
    (void)importMidiTrack(doc_, midiFiles_[file], choice, pick(kMidiWindowCount));
  }
  void importMusicXml() {
    if (xmlFiles_.empty()) return say("import musicxml: no files");
    const std::size_t file = static_cast<std::size_t>(pick(static_cast<int32_t>(xmlFiles_.size())));
    const auto score = readMusicXml(xmlFiles_[file]);
    if (!score) return say("import musicxml: file " + std::to_string(file) + " refused");
    const std::vector<MusicXmlPartChoice> choices = musicXmlPartChoices(score.value());
    const MusicXmlPartChoice& choice =
        choices[static_cast<std::size_t>(pick(static_cast<int32_t>(choices.size())))];
    const bool lyrics = chance(50);
    say("import musicxml file " + std::to_string(file) + " part " + std::to_string(choice.part) +
        (lyrics ? " with lyrics" : ""));
    (void)importMusicXmlPart(doc_, score.value(), choice, defaultMusicXmlWindow(choice), lyrics);
  }
  void undoOne() {
    say("undo");
    undoEdit(doc_, selection_);
  }
  void redoOne() {
    say("redo");
    redoEdit(doc_, selection_);
  }

  // There are 24 entries picked evenly, and place is listed twice, so it runs about twice as often
  // as any other command.
  void runOneCommand() {
    static constexpr std::array<Named, 24> kCommands{{
        {"place", &Sequence::place},
        {"place", &Sequence::place},
        {"move", &Sequence::move},
        {"resize", &Sequence::resize},
        {"delete", &Sequence::remove},
        {"cut", &Sequence::cut},
        {"copy", &Sequence::copy},
        {"paste", &Sequence::paste},
        {"tuplet", &Sequence::tuplet},
        {"time insert", &Sequence::timeInsert},
        {"time delete", &Sequence::timeDelete},
        {"signature", &Sequence::signature},
        {"tempo", &Sequence::tempo},
        {"tuning", &Sequence::tuning},
        {"repeat", &Sequence::repeat},
        {"track add", &Sequence::trackAdd},
        {"track delete", &Sequence::trackDelete},
        {"track select", &Sequence::trackSelect},
        {"convert", &Sequence::convert},
        {"transpose", &Sequence::transposeTrack},
        {"panel write", &Sequence::panelWrite},
        {"import midi", &Sequence::importMidi},
        {"import musicxml", &Sequence::importMusicXml},
        {"undo or redo", &Sequence::undoOrRedo},
    }};
    const Named& command = kCommands[static_cast<std::size_t>(pick(kCommands.size()))];
    (this->*command.run)();
    // What undoing everything must reach, and what redoing everything must reach.
    if (doc_.undoDepth() == 0) first_ = deepCopy(doc_.score());
    if (!doc_.canRedo()) tip_ = deepCopy(doc_.score());
  }
  // Undo six times in ten, redo otherwise; either one may have nothing to do.
  void undoOrRedo() {
    if (chance(60)) {
      undoOne();
    } else {
      redoOne();
    }
  }

  // --- The invariants --------------------------------------------------------------------------

  std::optional<std::string> fault(const std::string& what) const {
    std::ostringstream out;
    out << "sequence seed " << seed_ << ": " << what << "\n  commands:";
    for (const std::string& line : log_)
      out << "\n    " << line;
    return out.str();
  }

  std::optional<std::string> check(const std::string& after) {
    // The score saves and reads back as it is.
    const auto saved = writeKntBytes(doc_.score(), doc_.currentTrack(), kVersion);
    if (!saved)
      return fault("after " + after + ": the score does not save: " + saved.failure().detail);
    const auto reread = readKntBytes(saved.value(), kVersion);
    if (!reread) return fault("after " + after + ": the saved score does not read");
    if (!(reread->score == doc_.score()))
      return fault("after " + after + ": the saved score reads back different in " +
                   whatDiffers(doc_.score(), reread->score));
    if (auto wrong = checkNoteObjects(after)) return wrong;

    // Undoing everything reaches the first score, redoing everything the last; then the document
    // goes back to where it was.
    const Score now = deepCopy(doc_.score());
    std::size_t undone = 0;
    while (doc_.canUndo()) {
      doc_.undo();
      ++undone;
    }
    if (!(doc_.score() == first_))
      return fault("after " + after + ": undoing everything does not give the first score: " +
                   whatDiffers(first_, doc_.score()));
    if (auto wrong = checkNoteObjects(after + ", undone")) return wrong;
    std::size_t redone = 0;
    while (doc_.canRedo()) {
      doc_.redo();
      ++redone;
    }
    if (!(doc_.score() == tip_))
      return fault("after " + after + ": redoing everything does not give the last score: " +
                   whatDiffers(tip_, doc_.score()));
    // Returns to the position before the walk: if 3 steps were undone and 5 redone, 2 undos land
    // back at step 3.
    for (std::size_t i = undone; i < redone; ++i)
      doc_.undo();
    if (!(doc_.score() == now))
      return fault("after " + after +
                   ": the undo walk does not come back: " + whatDiffers(now, doc_.score()));
    if (auto wrong = checkNoteObjects(after + ", walked")) return wrong;
    // The next command starts from an empty selection.
    selection_.clearAll();
    return std::nullopt;
  }

  // The document's kept note objects must match a fresh build from its score, current track and
  // rows, in count and in each object's event ref and row.
  std::optional<std::string> checkNoteObjects(const std::string& after) const {
    const std::vector<NoteObject> fresh =
        buildNoteObjects(doc_.score(), doc_.currentTrack(), doc_.rows());
    const NoteObjectList& kept = doc_.noteObjects();
    if (kept.size() != fresh.size())
      return fault("after " + after + ": note objects differ in number");
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      if (!(kept[i].ref == fresh[i].ref) || kept[i].row != fresh[i].row)
        return fault("after " + after + ": note object " + std::to_string(i) + " differs");
    }
    return std::nullopt;
  }

  // seed_ is used only for the report; rng_ is the sequence's only source of choices.
  uint32_t seed_;
  std::mt19937 rng_;
  std::vector<std::vector<uint8_t>> midiFiles_;
  std::vector<std::vector<uint8_t>> xmlFiles_;
  // Built with the same file version that check() saves and reads with.
  CkanataDoc doc_{kVersion};
  EditSelection selection_;
  ClipboardBuffer clipboard_;
  // The end of the generated score, fixed at start().
  Tick songEnd_ = 0;
  // The scores that undoing everything and redoing everything must give, updated after each
  // command.
  Score first_;
  Score tip_;
  std::vector<std::string> log_;
};

}  // namespace

// One sequence's report: its command count and its fault, if any.
SoakReport runSoakSequence(uint32_t seed, const fs::path& fixtures) {
  SoakReport report;
  report.sequences = 1;
  report.fault = Sequence(seed, fixtures).run(report.commands);
  return report;
}

// The deadline is checked only between sequences, so a sequence that has begun runs to its end.
// The loop stops at the first fault, which is the one the report keeps.
SoakReport runSoak(uint32_t seed, std::chrono::steady_clock::time_point deadline,
                   const fs::path& fixtures) {
  SoakReport report;
  std::mt19937 seeds(seed);
  while (std::chrono::steady_clock::now() < deadline && !report.fault) {
    const SoakReport one = runSoakSequence(seeds(), fixtures);
    report.sequences += one.sequences;
    report.commands += one.commands;
    report.fault = one.fault;
  }
  return report;
}

}  // namespace kanata::soak
