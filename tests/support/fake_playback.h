#pragma once
// A playback state the test sets by hand, for the rules that refuse while a score plays. It
// answers for one document from construction and lets go of it when it goes.

#include "document/kanata_doc.h"
#include "document/playback_state.h"

namespace kanata::test {

class FakePlayback final : public PlaybackState {
 public:
  explicit FakePlayback(CkanataDoc& doc) : doc_(doc) { doc_.setPlaybackState(this); }
  ~FakePlayback() { doc_.setPlaybackState(nullptr); }
  FakePlayback(const FakePlayback&) = delete;
  FakePlayback& operator=(const FakePlayback&) = delete;

  bool isPlaying(const CkanataDoc& /*doc*/) const override { return playing; }

  bool playing = false;

 private:
  CkanataDoc& doc_;
};

}  // namespace kanata::test
