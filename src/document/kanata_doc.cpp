/*
 * Holds the open score, the current track, the structures derived from them (row table and note
 * objects), the undo history and the listeners. Edits reach the score in three ways: queued
 * removals and insertions applied by commit, single-event field writes through updateEvent, and
 * the track methods, which call pushUndo first. Commit and updateEvent patch only the affected
 * note objects through a splice, while other changes rebuild rows and note objects in full. Each
 * change ends in notify. Version numbers tag every state, and modified_ holds whenever the current
 * version differs from the saved one.
 */
#include "document/kanata_doc.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "core/bilingual.h"
#include "core/knt_file.h"
#include "core/knt_layout_section.h"
#include "core/knt_writer.h"
#include "core/safe_file.h"
#include "core/string_table.h"
#include "document/undo_step_names.h"
#include "instruments/catalogue.h"

namespace kanata {

namespace {
constexpr Bilingual kUnknownKind{"楽器の種類が正しくありません", "unknown instrument kind"};

// The page layout a score file keeps after its score; a missing or damaged one (and no file at
// all) reads as the default.
PrintLayout layoutStoredIn(const std::filesystem::path& path) {
  // With no path (an untitled document), or with an unreadable or oversized file, the default
  // layout is used, so a layout problem does not stop a save.
  if (path.empty()) return {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The size limit bounds the buffer before it is allocated.
  if (ec || size > kMaxKntFileBytes) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  Result<PrintLayout> layout = readLayoutAfterScore(bytes);
  return layout ? std::move(layout.value()) : PrintLayout{};
}
}  // namespace

CkanataDoc::CkanataDoc(const FileVersion& programVersion) : programVersion_(programVersion) {
  // The document starts from the template, so a new window already has a score and a current
  // track.
  newDocument();
  modified_ = false;
}

void CkanataDoc::load(LoadedScore loaded) {
  score_ = std::move(loaded.score);
  // A current track number from the file that names no track falls back to track 0.
  currentTrack_ = score_.hasTrack(loaded.currentTrack) ? loaded.currentTrack : 0;
  undo_.clear();
  queuedRemovals_.clear();
  queuedInsertions_.clear();
  editedNote_.reset();
  modified_ = false;
  // The new version comes from the growing counter, so it differs from every version an earlier
  // state carried; it is also the saved one, which keeps modified_ false until the next change.
  version_ = savedVersion_ = ++lastVersion_;
  // The order is cached so that commit need not scan the list again while it is known to be
  // ordered.
  eventsOrdered_ = isOrdered(score_.events);
  rebuildRows();
  rebuildNoteObjects();
  notify({.scoreChanged = true,
          .rowsRebuilt = true,
          .trackChanged = true,
          .selectionReset = true,
          .titleChanged = true,
          .tracksRenamed = true});
}

void CkanataDoc::newDocument() {
  path_.clear();
  load(readKntTemplate(programVersion_));
}

Result<Done> CkanataDoc::open(const std::filesystem::path& path) {
  auto loaded = loadKntFile(path, programVersion_);
  if (!loaded) {
    // The user gets an untitled template rather than half a score; saving asks for a name.
    newDocument();
    return loaded.failure();
  }
  // The path is set before load notifies, so listeners told titleChanged see the new path.
  path_ = path;
  load(std::move(loaded).value());
  return Done{};
}

Result<Done> CkanataDoc::saveAs(const std::filesystem::path& path) {
  auto bytes = writeKntBytes(score_, currentTrack_, programVersion_);
  if (!bytes) return bytes.failure();
  // The editor does not edit page layouts yet: the one the score's file keeps (set by
  // kanata-cli layout) goes with it to the file it is saved as, instead of being dropped. Empty
  // for the default layout, so a file without one keeps its exact bytes.
  bytes.value() += writeLayoutSection(layoutStoredIn(path_));
  auto saved = writeFileSafely(path, bytes.value());
  // After a failed write, the path, the modified flag and the saved version stay as they were, and
  // the document still reads as unsaved.
  if (!saved) return saved;
  path_ = path;
  modified_ = false;
  // This version now counts as saved, so undoing or redoing back to it later clears modified_
  // again.
  savedVersion_ = version_;
  return Done{};
}

void CkanataDoc::recover(LoadedScore loaded, std::filesystem::path original) {
  path_ = std::move(original);
  load(std::move(loaded));
  // Not the file's score until saved there, even after undoing everything.
  savedVersion_ = 0;
  modified_ = true;
}

std::string CkanataDoc::title() const {
  return score_.info.title.empty() ? std::string(appString(kStrUntitled)) : score_.info.title;
}

const Track& CkanataDoc::currentTrackRecord() const {
  // at() throws std::out_of_range when no track has the current index, which is why rebuildRows
  // checks hasTrack before it gets here.
  return score_.tracks.at(static_cast<std::size_t>(currentTrack_));
}

const TuningEntry* CkanataDoc::firstTuning(int32_t track) const {
  // The first entry in list order for the track is used; its preset chooses the row table.
  const auto it = std::find_if(score_.tunings.begin(), score_.tunings.end(),
                               [track](const TuningEntry& t) { return t.track == track; });
  return it == score_.tunings.end() ? nullptr : &*it;
}

void CkanataDoc::rebuildRows() {
  if (!score_.hasTrack(currentTrack_)) {
    rows_ = RowTable{};
    return;
  }
  const Track& t = currentTrackRecord();
  const TuningEntry* tuning = firstTuning(currentTrack_);
  // A track without a tuning entry builds its rows with preset 0.
  rows_ = buildRowTable(t.kind, t.subKind, t.style, tuning ? tuning->preset : 0);
}

void CkanataDoc::rebuildNoteObjects() {
  noteObjects_ = NoteObjectList(buildNoteObjects(score_, currentTrack_, rows_));
}

void CkanataDoc::selectTrack(int32_t index) {
  if (!score_.hasTrack(index)) return;
  currentTrack_ = index;
  editedNote_.reset();
  rebuildRows();
  rebuildNoteObjects();
  notify({.scoreChanged = true, .rowsRebuilt = true, .trackChanged = true, .selectionReset = true});
}

bool CkanataDoc::nextTrack() {
  if (!score_.hasTrack(currentTrack_ + 1)) return false;
  selectTrack(currentTrack_ + 1);
  return true;
}

bool CkanataDoc::previousTrack() {
  if (currentTrack_ - 1 < 0) return false;
  selectTrack(currentTrack_ - 1);
  return true;
}

void CkanataDoc::insertTrack(std::size_t index, Track track, std::string name,
                             std::string_view stepName) {
  // The undo copy is taken before the insert, so undo brings back the old track list.
  pushUndo(stepName);
  // An index past the end appends the track.
  index = std::min(index, score_.tracks.size());
  const auto n = static_cast<int32_t>(index);
  TuningEntry tuning = newTrackDefaults(track.kind, track.subKind, track.playKind).tuning;
  score_.insertTrack(index, track, std::move(name));
  tuning.track = n;
  tuning.pos = 0;
  tuning.custom.clear();
  // The new track's tuning goes after the position-0 entries of earlier tracks and before anything
  // of later tracks or later positions: with (pos 0, track 0), (0, 2) and (480, 0), n = 1 goes
  // before (0, 2).
  const auto at =
      std::find_if(score_.tunings.begin(), score_.tunings.end(),
                   [n](const TuningEntry& t) { return t.pos > 0 || (t.pos == 0 && t.track > n); });
  score_.tunings.insert(at, std::move(tuning));
  // When the new track goes in at or before the current one, the index moves up so it still names
  // the same track; if the list has only one track now, there was none before to follow.
  if (currentTrack_ >= n && score_.tracks.size() > 1) ++currentTrack_;
  rebuildRows();
  rebuildNoteObjects();
  notify({.scoreChanged = true, .rowsRebuilt = true, .trackChanged = true, .tracksRenamed = true});
}

Result<Done> CkanataDoc::addTrack(InstrumentKind kind, int32_t subKind, int32_t playKind,
                                  std::string name) {
  if (score_.tracks.size() >= kMaxTracks) return Failure{kStrTrackLimit, ""};
  if (kind < 0 || kind > kMaxInstrumentKind) return Failure{0, std::string(kUnknownKind)};
  const Track track = newTrackDefaults(kind, subKind, playKind).track;
  // The new track goes right after the current one and then becomes current.
  const auto index = static_cast<std::size_t>(currentTrack_) + 1;
  insertTrack(index, track, std::move(name), step::kTrackAdd);
  selectTrack(static_cast<int32_t>(index));
  return Done{};
}

bool CkanataDoc::deleteTrack() {
  // The last remaining track cannot be deleted.
  if (score_.tracks.size() < 2) return false;
  pushUndo(step::kTrackDelete);
  score_.removeTrack(static_cast<std::size_t>(currentTrack_));
  editedNote_.reset();
  const auto count = static_cast<int32_t>(score_.tracks.size());
  // When the last track in the list was deleted, the new last one becomes current; otherwise the
  // following track takes over the index.
  currentTrack_ = std::min(currentTrack_, count - 1);
  selectTrack(currentTrack_);
  notify({.tracksRenamed = true});
  return true;
}

void CkanataDoc::toggleMute() {
  if (!score_.hasTrack(currentTrack_)) return;
  Track& t = score_.tracks[static_cast<std::size_t>(currentTrack_)];
  // The value flips between 0 and 1, and any other nonzero value becomes 0. This makes no undo
  // step and does not mark the document modified.
  t.sound = t.sound == 0 ? 1 : 0;
  notify({.scoreChanged = true});
}

void CkanataDoc::applyTrackSettings(const TrackSettings& settings) {
  if (!score_.hasTrack(currentTrack_)) return;
  const auto index = static_cast<std::size_t>(currentTrack_);
  Track& t = score_.tracks[index];
  // The name list is sized to one entry per track, so the index is valid.
  score_.trackNames.resize(score_.tracks.size());
  score_.trackNames[index] = settings.name;
  // Only the field that the track's kind uses takes the dialog's value; the others are left as
  // they are.
  switch (t.kind) {
    case kKindShakuhachi:
    case 2:
      t.style = settings.style;
      break;
    case kKindNarimono:
      // Bits 0 and 1 belong to the renderer and stay as they are.
      t.style = (t.style & ~4) | (settings.fluteLine ? 4 : 0);
      break;
    case kKindLyricsPitch:
      t.playKind = settings.playKind;
      break;
    default:
      break;
  }
  rebuildRows();
  rebuildNoteObjects();
  notify({.scoreChanged = true, .rowsRebuilt = true, .tracksRenamed = true});
}

void CkanataDoc::setSongInfo(SongInfo info) {
  score_.info = std::move(info);
  // No strip draws the song information.
  notify({.scoreChanged = true, .titleChanged = true, .touchedTicks = {}});
}

void CkanataDoc::pushUndo(std::string_view stepName) {
  // The copy is stored under the version it had before changed() gives the score a new one, so
  // undo restores that version number as well.
  undo_.push(score_, stepName, version_);
  changed();
  ++revision_;
}

namespace {

// Undoing a field write leaves every event in its place, so the edited note still names the
// same note and the property panel keeps showing it, now with the restored value. A step with a
// splice changed only the events it names, so only those are compared.
bool sameEventPlaces(const Score& from, const Score& to, const std::optional<EventSplice>& splice) {
  // Here a place means track, position, length, type and item count; the contents of the items may
  // differ.
  const auto samePlace = [](const ScoreEvent& x, const ScoreEvent& y) {
    return x.track == y.track && x.pos == y.pos && x.len == y.len && x.type == y.type &&
           x.items.size() == y.items.size();
  };
  // Without a splice the whole event lists are compared, and a different number of tracks also
  // counts as moved.
  if (!splice) {
    return from.tracks.size() == to.tracks.size() &&
           std::ranges::equal(from.events, to.events, samePlace);
  }
  // A splice that changed the event count shifted later events, so the edited note cannot be kept.
  if (splice->endBefore != splice->endAfter || splice->endAfter > from.events.size() ||
      splice->endAfter > to.events.size()) {
    return false;
  }
  // Only [first, endAfter) can differ; events before and after that range are the same on both
  // sides.
  for (std::size_t i = splice->first; i < splice->endAfter; ++i) {
    if (!samePlace(from.events[i], to.events[i])) return false;
  }
  return true;
}

}  // namespace

void CkanataDoc::undo() {
  if (!undo_.canUndo()) return;
  std::optional<EventSplice> splice = undo_.undoSplice();
  // The stored splice reads from before the edit to after it, and undo goes the other way.
  if (splice) splice = splice->reversed();
  // This is decided while the current score is still in place, before the history takes it.
  const bool keepEditedNote = sameEventPlaces(score_, undo_.undoScore(), splice);
  // The current score moves into the history, which keeps it for redo.
  UndoHistory::Step step = undo_.undo(std::move(score_), version_);
  version_ = step.version;
  restore(std::move(step.score), splice, keepEditedNote);
}

void CkanataDoc::redo() {
  if (!undo_.canRedo()) return;
  const std::optional<EventSplice> splice = undo_.redoSplice();
  const bool keepEditedNote = sameEventPlaces(score_, undo_.redoScore(), splice);
  UndoHistory::Step step = undo_.redo(std::move(score_), version_);
  version_ = step.version;
  restore(std::move(step.score), splice, keepEditedNote);
}

void CkanataDoc::restore(Score score, const std::optional<EventSplice>& splice,
                         bool keepEditedNote) {
  score_ = std::move(score);
  if (!keepEditedNote) editedNote_.reset();
  queuedRemovals_.clear();
  queuedInsertions_.clear();
  // At the saved version, for example after an undo right after a save, the document reads as
  // unmodified.
  modified_ = version_ != savedVersion_;
  // With a splice, only the spliced note objects are rebuilt; the rows stay, because only events
  // changed.
  if (splice && score_.hasTrack(currentTrack_)) {
    eventsOrdered_ = splice->ordered;
    spliceNoteObjects(noteObjects_, score_, currentTrack_, rows_, splice->first, splice->endBefore,
                      splice->endAfter);
    // The step changed only events: the views redraw what its edit touched, as after the edit.
    notify(splice->change);
    return;
  }
  // If the step removed the track that was current, the previous one becomes current.
  if (!score_.hasTrack(currentTrack_)) currentTrack_ = std::max(0, currentTrack_ - 1);
  eventsOrdered_ = isOrdered(score_.events);
  rebuildRows();
  rebuildNoteObjects();
  // Tracks, tunings or lists may have changed: the views redraw everything.
  notify({.scoreChanged = true,
          .rowsRebuilt = true,
          .trackChanged = true,
          .titleChanged = true,
          .tracksRenamed = true});
}

// Duplicates are harmless: the removal takes every listed event out once.
void CkanataDoc::queueRemoval(std::size_t eventIndex) {
  queuedRemovals_.push_back(eventIndex);
}

void CkanataDoc::queueInsertion(ScoreEvent event) {
  queuedInsertions_.push_back(std::move(event));
}

void CkanataDoc::commit(std::string_view stepName) {
  // This is read before the queues are applied, while the removed events are still in the list to
  // measure.
  DocumentChange change = queuedChange();
  // The undo copy is the score before the change.
  pushUndo(stepName);
  std::vector<std::size_t> removed;
  removed.reserve(queuedRemovals_.size());
  for (const std::size_t i : queuedRemovals_) {
    // Out-of-range indices are dropped, and sorting plus unique give the ascending, each-once list
    // that EventSplice::of expects: queued [7, 3, 7, 99] on 10 events gives [3, 7].
    if (i < score_.events.size()) removed.push_back(i);
  }
  std::sort(removed.begin(), removed.end());
  removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
  // A list known to be ordered is not scanned again; one not known to be ordered is checked, since
  // edits may have sorted it.
  if (!eventsOrdered_) eventsOrdered_ = isOrdered(score_.events);
  // The splice records the order as it was before the edit.
  const bool ordered = eventsOrdered_;
  removeEvents(score_.events, removed);
  // These are the indices the inserted events took, which EventSplice::of combines with removed
  // into one splice.
  const std::vector<std::size_t> taken =
      mergeEvents(score_.events, std::move(queuedInsertions_), eventsOrdered_);
  queuedRemovals_.clear();
  queuedInsertions_.clear();
  // Event indices have shifted, so the note in the property panel is dropped.
  editedNote_.reset();
  EventSplice splice = EventSplice::of(removed, taken);
  splice.change = change;
  splice.ordered = ordered;
  eventsSpliced(splice);
}

void CkanataDoc::updateEvent(std::size_t eventIndex, ScoreEvent updated, std::string_view stepName,
                             bool newUndoStep) {
  if (eventIndex >= score_.events.size()) return;
  {
    const ScoreEvent& event = std::as_const(score_.events)[eventIndex];
    // A write that would move the event would break the list's order; it is not a field change.
    if (updated.track != event.track || updated.pos != event.pos || updated.len != event.len)
      return;
    // An unchanged event makes no undo step and no notification.
    if (updated == event) return;
  }
  const DocumentChange change{
      .scoreChanged = true, .touchedTrack = updated.track, .touchedTicks = TickRange::of(updated)};
  // A write in place removes and inserts the same index, which gives the splice [i, i + 1) on both
  // sides.
  EventSplice write = EventSplice::of(std::span(&eventIndex, 1), std::span(&eventIndex, 1));
  write.change = change;
  write.ordered = eventsOrdered_;
  // A new step is opened when the caller asks for one or when there is none to fold into;
  // otherwise the write joins the last step.
  if (newUndoStep || !undo_.canUndo()) {
    pushUndo(stepName);
    if (auto* opened = undo_.lastSplice()) *opened = write;
  } else {
    if (auto* open = undo_.lastSplice(); open && *open) {
      // Folded into the open step: that step's splice now reaches this event too.
      EventSplice& step = **open;
      step.widenTo(eventIndex);
      // Writes to two different tracks make the step touch all tracks.
      if (step.change.touchedTrack != change.touchedTrack) step.change.touchedTrack = kAllTracks;
      step.change.touchedTicks = step.change.touchedTicks.united(change.touchedTicks);
      // A redo from here would not bring this write along; it rebuilds everything instead.
      undo_.forgetRedoSplices();
    }
    // A folded write still takes a new version, so modified_ and version_ follow it.
    changed();
  }
  // Written only now: the undo copy taken above shares the block and must keep the old event.
  score_.events[eventIndex] = std::move(updated);
  spliceNoteObjects(noteObjects_, score_, currentTrack_, rows_, eventIndex, eventIndex + 1,
                    eventIndex + 1);
  notify(change);
}

void CkanataDoc::eventsSpliced(EventSplice splice) {
  // The splice is attached to the step that commit just pushed, so undo and redo of it can splice
  // instead of rebuilding.
  if (auto* step = undo_.lastSplice()) *step = splice;
  spliceNoteObjects(noteObjects_, score_, currentTrack_, rows_, splice.first, splice.endBefore,
                    splice.endAfter);
  notify(splice.change);
}

DocumentChange CkanataDoc::queuedChange() const {
  DocumentChange change{.scoreChanged = true, .touchedTicks = {}};
  bool first = true;
  const auto touch = [&](const ScoreEvent& e) {
    // The first touched event sets the track, and any later event on a different track turns it
    // into kAllTracks.
    change.touchedTrack = first || change.touchedTrack == e.track ? e.track : kAllTracks;
    // The Ticks become the union of every touched event's range.
    change.touchedTicks = change.touchedTicks.united(TickRange::of(e));
    first = false;
  };
  for (const std::size_t i : queuedRemovals_) {
    if (i < score_.events.size()) touch(score_.events[i]);
  }
  for (const ScoreEvent& e : queuedInsertions_)
    touch(e);
  return change;
}

void CkanataDoc::scoreEdited(bool rowsToo, bool markModified) {
  if (markModified) changed();
  // After an edit made elsewhere, the order is checked again and the note objects are rebuilt in
  // full.
  eventsOrdered_ = isOrdered(score_.events);
  if (rowsToo) rebuildRows();
  rebuildNoteObjects();
  notify({.scoreChanged = true, .rowsRebuilt = rowsToo});
}

int CkanataDoc::subscribe(Listener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  // Ids come from a counter that this code only increases, so unsubscribe removes just that one
  // listener.
  return nextListenerId_++;
}

void CkanataDoc::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void CkanataDoc::changed() {
  version_ = ++lastVersion_;
  modified_ = true;
}

void CkanataDoc::notify(const DocumentChange& change) {
  // The revision moves on even when no listener is registered.
  ++revision_;
  for (const auto& [id, listener] : listeners_)
    listener(change);
}

}  // namespace kanata
