#pragma once
// The notes of the current track that sound now, as the instrument diagram keeps them: appended
// by each note-on, taken back by each note-off, and emptied whenever another track becomes
// current or the number of tracks changes. UI-free.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "render/diagram/instrument_marks.h"

namespace kanata {

class SoundingList {
 public:
  // More notes than any instrument sounds at once: beyond it the oldest go, so a list whose
  // note-offs were lost cannot grow without bound.
  static constexpr std::size_t kLimit = 64;

  void noteOn(int32_t a, int32_t b) { append({a, b, 0}); }
  void noteOnSet(int32_t a, int32_t code) { append({a, 0, code}); }
  // Takes back the first entry whose A is a; nothing when there is none.
  void noteOff(int32_t a);
  void clear() { entries_.clear(); }

  // Starts following track of a document with trackCount tracks. When either differs from what
  // it followed before (at first, always), the list is emptied and true is returned: the
  // picture is to be loaded again.
  bool follow(int32_t track, std::size_t trackCount);

  std::span<const SoundingEntry> entries() const { return entries_; }

 private:
  void append(const SoundingEntry& entry);

  std::vector<SoundingEntry> entries_;
  int64_t track_ = -1;
  int64_t trackCount_ = -1;
};

}  // namespace kanata
