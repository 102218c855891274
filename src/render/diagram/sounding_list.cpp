/*
 * Keeps sounding entries in note-on order, trims the oldest beyond kLimit and removes them by
 * note-off.
 */
#include "render/diagram/sounding_list.h"

#include <algorithm>

namespace kanata {

void SoundingList::append(const SoundingEntry& entry) {
  // At kLimit 64, a 65th note-on drops the first entry, so the list then holds notes 2 to 65.
  if (entries_.size() >= kLimit) entries_.erase(entries_.begin());
  entries_.push_back(entry);
}

void SoundingList::noteOff(int32_t a) {
  // Only the first match goes, so two sounding notes with the same A need two note-offs.
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [a](const SoundingEntry& entry) { return entry.a == a; });
  if (it != entries_.end()) entries_.erase(it);
}

bool SoundingList::follow(int32_t track, std::size_t trackCount) {
  const auto count = static_cast<int64_t>(trackCount);
  // The fields start at -1, so a first call never matches and always resets.
  if (track == track_ && count == trackCount_) return false;
  track_ = track;
  trackCount_ = count;
  entries_.clear();
  return true;
}

}  // namespace kanata
