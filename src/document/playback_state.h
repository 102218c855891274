#pragma once
// The one question the document layer asks about playback: is this score playing now? The
// application's playback controller answers it; the document keeps no copy of the answer, so
// the rules that refuse edits while a score plays can never disagree with what sounds.

namespace kanata {

class CkanataDoc;

class PlaybackState {
 public:
  virtual bool isPlaying(const CkanataDoc& doc) const = 0;

 protected:
  PlaybackState() = default;
  PlaybackState(const PlaybackState&) = default;
  PlaybackState& operator=(const PlaybackState&) = default;
  ~PlaybackState() = default;
};

}  // namespace kanata
