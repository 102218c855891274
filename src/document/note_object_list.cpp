/*
 * Splits the current track's note objects into runs of at most kRunSize, each storing event
 * indices less a shift. splice remakes only the runs an edit touches and renumbers later runs by
 * adding to their shift. replaceRuns is the one place runs are made, and it recounts starts_ and
 * size_ from the first run it remakes.
 */
#include "document/note_object_list.h"

#include <algorithm>
#include <utility>

#include "core/run_index.h"

namespace kanata {

NoteObjectList::NoteObjectList(const std::vector<NoteObject>& objects) {
  // Building from empty makes every run at once, each with shift 0.
  replaceRuns(0, 0, objects);
}

std::size_t NoteObjectList::runOf(std::size_t i) const {
  // Past the end this gives the last run, so a splice at the end joins that run. With no runs it
  // wraps, which is why splice checks runs_ first.
  if (i >= size_) return runs_.size() - 1;
  return runHolding(starts_, size_, i, kRunSize);
}

NoteObject NoteObjectList::operator[](std::size_t i) const {
  const std::size_t r = runOf(i);
  const Run& run = runs_[r];
  NoteObject o = run.objects[i - starts_[r]];
  o.ref.event += run.shift;
  return o;
}

std::size_t NoteObjectList::firstAtOrAfter(std::size_t event) const {
  const auto firstEvent = [](const Run& run) { return run.objects.front().ref.event + run.shift; };
  // The first run starting at or after event; the object sought is in the run before it or is
  // that run's first.
  const auto after = std::partition_point(runs_.begin(), runs_.end(),
                                          [&](const Run& run) { return firstEvent(run) < event; });
  // No run starts before event, or there are no runs, so the answer is the first object.
  if (after == runs_.begin()) return 0;
  const Run& run = *(after - 1);
  const auto r = static_cast<std::size_t>(after - 1 - runs_.begin());
  const auto at =
      std::partition_point(run.objects.begin(), run.objects.end(),
                           [&](const NoteObject& o) { return o.ref.event + run.shift < event; });
  // If every object in that run is before event, this is the next run's start, or size_ after the
  // last run.
  return starts_[r] + static_cast<std::size_t>(at - run.objects.begin());
}

void NoteObjectList::splice(std::size_t first, std::size_t endBefore, std::size_t endAfter,
                            std::vector<NoteObject> fresh) {
  // Example: endBefore 7 and endAfter 5 give a delta that wraps to SIZE_MAX−1, and adding it
  // subtracts 2.
  const std::size_t delta = endAfter - endBefore;  // wrapping, like the shifts
  const std::size_t lo = firstAtOrAfter(first);
  const std::size_t hi = firstAtOrAfter(endBefore);
  // lo and hi are both 0 here, so the fresh objects become the whole list.
  if (runs_.empty()) {
    replaceRuns(0, 0, fresh);
    return;
  }
  // The runs holding the objects that go, or the place the fresh ones take.
  const std::size_t from = runOf(lo);
  // When nothing is removed (hi == lo), only the run at lo is remade and the fresh objects go in
  // at lo.
  const std::size_t to = (hi > lo ? runOf(hi - 1) : from) + 1;
  const std::size_t base = starts_[from];
  std::vector<NoteObject> objects;
  objects.reserve(starts_[to - 1] + runs_[to - 1].objects.size() - base + fresh.size());
  // The shift is applied while copying, because replaceRuns stores indices as given and its new
  // runs start at shift 0.
  for (std::size_t r = from; r < to; ++r) {
    for (NoteObject o : runs_[r].objects) {
      o.ref.event += runs_[r].shift;
      objects.push_back(o);
    }
  }
  const auto cut = objects.begin() + static_cast<std::ptrdiff_t>(lo - base);
  const auto keep = objects.begin() + static_cast<std::ptrdiff_t>(hi - base);
  // Kept objects after the removed range move by delta here; objects in later runs move through
  // their shift.
  for (auto it = keep; it != objects.end(); ++it)
    it->ref.event += delta;
  objects.insert(objects.erase(cut, keep), fresh.begin(), fresh.end());
  for (std::size_t r = to; r < runs_.size(); ++r)
    runs_[r].shift += delta;
  // If the edit leaves no objects in these runs, no run is made, so no run is ever empty.
  replaceRuns(from, to, objects);
}

void NoteObjectList::replaceRuns(std::size_t from, std::size_t to,
                                 const std::vector<NoteObject>& objects) {
  // Even runs of at most kRunSize, so an insertion into a full run leaves two half runs.
  const std::size_t count = (objects.size() + kRunSize - 1) / kRunSize;
  std::vector<Run> made(count);
  for (std::size_t k = 0; k < count; ++k) {
    // Example: 257 objects give count 2 and bounds 0, 128 and 257, so runs of 128 and 129.
    const std::size_t begin = objects.size() * k / count;
    const std::size_t end = objects.size() * (k + 1) / count;
    made[k].objects.assign(objects.begin() + static_cast<std::ptrdiff_t>(begin),
                           objects.begin() + static_cast<std::ptrdiff_t>(end));
  }
  const auto at = runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(from),
                              runs_.begin() + static_cast<std::ptrdiff_t>(to));
  runs_.insert(at, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
  starts_.resize(runs_.size());
  std::size_t start = from == 0 ? 0 : starts_[from - 1] + runs_[from - 1].objects.size();
  for (std::size_t r = from; r < runs_.size(); ++r) {
    starts_[r] = start;
    start += runs_[r].objects.size();
  }
  size_ = start;
}

}  // namespace kanata
