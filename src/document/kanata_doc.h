#pragma once
// One open score without any window: its lifecycle (new, open, save, title), the track
// commands, the undo history and the commit of queued event changes. The views of the
// application subscribe to it and redraw what a DocumentChange names.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_version.h"
#include "core/knt_reader.h"
#include "core/result.h"
#include "core/score.h"
#include "document/document_change.h"
#include "document/note_object_list.h"
#include "document/note_objects.h"
#include "document/playback_state.h"
#include "document/undo_history.h"
#include "instruments/row_table.h"

namespace kanata {

// The values the track settings dialog hands back; each kind uses the ones it shows.
struct TrackSettings {
  std::string name;
  int32_t style = 0;       // kind 0: school, kind 2: notation style
  bool fluteLine = false;  // kind 8: draw the flute line in page images
  int32_t playKind = 0;    // kind 15: the instrument that sounds
};

class CkanataDoc {
 public:
  explicit CkanataDoc(const FileVersion& programVersion = programFileVersion());

  // --- Lifecycle ---
  // A new untitled score from the built-in template.
  void newDocument();
  // Reads a score file. On failure the document becomes the template as a new untitled score,
  // the file is left as it was, and the failure (string 126) is returned for the user.
  Result<Done> open(const std::filesystem::path& path);
  // Writes the current layout beside the target and renames it into place.
  Result<Done> saveAs(const std::filesystem::path& path);
  // A score brought back from a recovery file: an unsaved change to the file it was opened
  // from (original; empty for an untitled score), so that a save asks or writes there.
  void recover(LoadedScore loaded, std::filesystem::path original);
  const std::filesystem::path& path() const { return path_; }
  bool isModified() const { return modified_; }
  // Grows with every change to the score or the current track, so that a writer can tell
  // whether there is anything new since it last looked.
  uint64_t revision() const { return revision_; }
  // The song title, or "無題" when it is empty.
  std::string title() const;

  // --- Reading ---
  const Score& score() const { return score_; }
  std::size_t trackCount() const { return score_.tracks.size(); }
  int32_t currentTrack() const { return currentTrack_; }
  const Track& currentTrackRecord() const;
  const RowTable& rows() const { return rows_; }
  // The current track's note objects in event order (read by value).
  const NoteObjectList& noteObjects() const { return noteObjects_; }
  // The first tuning entry of a track in list order, or none.
  const TuningEntry* firstTuning(int32_t track) const;
  const FileVersion& programVersion() const { return programVersion_; }

  // --- Tracks ---
  void selectTrack(int32_t index);
  bool nextTrack();
  bool previousTrack();
  // The one way a track enters a score (adding, conversion): pushes an undo copy, renumbers the
  // events and tunings from index on, and gives the track its default tuning at Tick 0. The
  // caller keeps the 15-track limit. The undo step is named stepName.
  void insertTrack(std::size_t index, Track track, std::string name,
                   std::string_view stepName = {});
  // The add-track command after its dialogs: refuses with string 605 at 15 tracks, otherwise
  // inserts the kind's new track after the current one and selects it.
  Result<Done> addTrack(InstrumentKind kind, int32_t subKind, int32_t playKind, std::string name);
  // Removes the current track with its events and tunings; not the last track left.
  bool deleteTrack();
  void toggleMute();
  void applyTrackSettings(const TrackSettings& settings);
  void setSongInfo(SongInfo info);

  // --- Editing ---
  // Keeps the score as it is now as one undo step named for the edit about to happen
  // (e.g. "音符の移動"), clears redo and marks the document modified.
  void pushUndo(std::string_view stepName = {});
  bool canUndo() const { return undo_.canUndo(); }
  bool canRedo() const { return undo_.canRedo(); }
  std::size_t undoDepth() const { return undo_.size(); }
  // The names of the steps undo and redo would take back or bring back; empty when none.
  std::string_view undoName() const { return undo_.undoName(); }
  std::string_view redoName() const { return undo_.redoName(); }
  void undo();
  void redo();
  void queueRemoval(std::size_t eventIndex);
  void queueInsertion(ScoreEvent event);
  // Pushes an undo copy (named stepName), applies the queued removals, merges the queued
  // insertions at their places, and rebuilds the note objects.
  void commit(std::string_view stepName = {});
  // The property panel's write: the event at eventIndex takes the values of updated (same
  // track, place and length: only its fields change, so the order holds). newUndoStep false
  // folds the write into the step the previous write opened (typing into one text box). The
  // edited note stays selected.
  void updateEvent(std::size_t eventIndex, ScoreEvent updated, std::string_view stepName,
                   bool newUndoStep = true);
  // For the commands that change lists in place (time signatures, tempos, tunings, repeats):
  // they push undo themselves where the change can be undone, then report it here.
  Score& scoreForEdit() {
    eventsOrdered_ = false;  // the caller may reorder them; the next commit looks again
    return score_;
  }
  void scoreEdited(bool rowsToo, bool markModified);

  // The event and sub-note the property panel edits.
  const std::optional<NoteRef>& editedNote() const { return editedNote_; }
  void setEditedNote(std::optional<NoteRef> note) { editedNote_ = note; }

  // --- Playback ---
  // Whether this score plays now, as the playback the document was given answers; false
  // without one. state is not owned and must outlive the document's use of it (null detaches).
  void setPlaybackState(const PlaybackState* state) { playback_ = state; }
  bool isPlaying() const { return playback_ != nullptr && playback_->isPlaying(*this); }

  // --- Views ---
  using Listener = std::function<void(const DocumentChange&)>;
  int subscribe(Listener listener);
  void unsubscribe(int id);

 private:
  void load(LoadedScore loaded);
  // The score an undo or redo brings back replaces the current one. With the splice that leads
  // to it, only what the splice names is redone and the views hear of its track and Ticks;
  // without, everything. The edited note stays only when asked (every event kept its place).
  void restore(Score score, const std::optional<EventSplice>& splice, bool keepEditedNote);
  // Follows an edit of events alone: note objects, the undo step's splice and the views.
  void eventsSpliced(EventSplice splice);
  void rebuildRows();
  void rebuildNoteObjects();
  void notify(const DocumentChange& change);
  // What committing the queued removals and insertions touches: their track and Ticks.
  DocumentChange queuedChange() const;

  FileVersion programVersion_;
  Score score_;
  int32_t currentTrack_ = 0;
  RowTable rows_;
  NoteObjectList noteObjects_;
  UndoHistory undo_;
  std::vector<std::size_t> queuedRemovals_;
  std::vector<ScoreEvent> queuedInsertions_;
  std::optional<NoteRef> editedNote_;
  const PlaybackState* playback_ = nullptr;
  // Whether the events are known to be in place order, so a commit can merge by binary search.
  // False is always safe: an ordered list merges the same either way, only slower.
  bool eventsOrdered_ = false;
  // Marks the score as changed by an edit: a version no undo step holds yet.
  void changed();

  bool modified_ = false;
  uint64_t revision_ = 0;
  // Which version of the score is current, and which one the file holds: undoing back to the
  // saved version clears the modified mark again. Versions are never given twice.
  uint64_t version_ = 0;
  uint64_t savedVersion_ = 0;
  uint64_t lastVersion_ = 0;
  std::filesystem::path path_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace kanata
