#include "document/note_object_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kanata {
namespace {

// Objects for events [first, end): each event has none, one or three sub-notes, on rows that
// tell one making from another.
std::vector<NoteObject> objectsOf(std::mt19937& rng, std::size_t first, std::size_t end) {
  std::vector<NoteObject> objects;
  for (std::size_t e = first; e < end; ++e) {
    const unsigned kind = rng() % 4;
    const int32_t subNotes = kind == 0 ? 0 : kind == 3 ? 3 : 1;
    const auto row = static_cast<int32_t>(rng() % 50);
    for (int32_t k = 0; k < subNotes; ++k)
      objects.push_back({{e, k}, row});
  }
  return objects;
}

// Random splices, from single events to long stretches, applied alike to the list and a plain
// vector rebuilt the slow way: the list must read the same by index, by iteration and by search.
TEST(NoteObjectList, FollowsAPlainVectorThroughRandomSplices) {
  std::mt19937 rng(17);
  std::size_t events = 6000;
  std::vector<NoteObject> model = objectsOf(rng, 0, events);
  NoteObjectList list(model);
  for (int step = 0; step < 600; ++step) {
    const std::size_t first = rng() % (events + 1);
    const std::size_t span = step % 50 == 0 ? rng() % 400 : rng() % 6;
    const std::size_t endBefore = std::min(events, first + span);
    const std::size_t endAfter = first + (step % 7 == 0 ? 0 : rng() % 8);
    std::vector<NoteObject> fresh = objectsOf(rng, first, endAfter);
    std::vector<NoteObject> next;
    for (const NoteObject& o : model) {
      if (o.ref.event < first) next.push_back(o);
    }
    next.insert(next.end(), fresh.begin(), fresh.end());
    for (NoteObject o : model) {
      if (o.ref.event < endBefore) continue;
      o.ref.event = o.ref.event - endBefore + endAfter;
      next.push_back(o);
    }
    model = std::move(next);
    events = events - endBefore + endAfter;
    list.splice(first, endBefore, endAfter, std::move(fresh));
    ASSERT_EQ(list.size(), model.size()) << "step " << step;
    if (step % 20 == 0 || model.size() < 50) {
      ASSERT_TRUE(list == model) << "step " << step;
    }
  }
  ASSERT_TRUE(list == model);
  for (std::size_t i = 0; i < model.size(); i += 7)
    ASSERT_EQ(list[i], model[i]) << i;
  ASSERT_GT(model.size(), NoteObjectList::kRunSize * 4);  // the splices met many runs
  EXPECT_EQ(list.back(), model.back());
  const NoteRef wanted = model[model.size() / 3].ref;
  const auto at = std::lower_bound(list.begin(), list.end(), wanted,
                                   [](const NoteObject& o, const NoteRef& r) { return o.ref < r; });
  EXPECT_EQ(at->ref, wanted);
  EXPECT_EQ(static_cast<std::size_t>(at - list.begin()), model.size() / 3);
}

// Emptied entirely and filled again from nothing.
TEST(NoteObjectList, EmptiesAndRefills) {
  std::mt19937 rng(2);
  NoteObjectList list(objectsOf(rng, 0, 300));
  list.splice(0, 300, 0, {});
  EXPECT_TRUE(list.empty());
  const std::vector<NoteObject> fresh = objectsOf(rng, 0, 10);
  list.splice(0, 0, 10, fresh);
  EXPECT_TRUE(list == fresh);
}

}  // namespace
}  // namespace kanata
