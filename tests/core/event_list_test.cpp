#include "core/event_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace kanata {
namespace {

using Ints = BlockList<int>;
// Tiny blocks and chunks, so the edits split, empty and drop both levels many times over.
using TinyInts = BlockList<int, 4, 3>;

template <typename List>
std::vector<int> contents(const List& list) {
  return std::vector<int>(list.begin(), list.end());
}

// Random edits applied alike to the block list and a plain vector; copies taken along the way
// must keep what they held when taken, however the original is edited afterwards.
template <typename List>
void followAVector(unsigned seed) {
  std::mt19937 rng(seed);
  List list;
  std::vector<int> model;
  std::vector<std::pair<List, std::vector<int>>> copies;
  int next = 0;
  for (int step = 0; step < 20000; ++step) {
    const auto pick = [&](std::size_t n) { return n == 0 ? 0 : rng() % n; };
    switch (rng() % 10) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4: {
        const std::size_t at = pick(model.size() + 1);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), next);
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), next++);
        break;
      }
      case 5:
        list.push_back(next);
        model.push_back(next++);
        break;
      case 6:
        if (!model.empty()) {
          const std::size_t at = pick(model.size());
          const std::size_t n = std::min<std::size_t>(1 + pick(8), model.size() - at);
          list.erase(list.cbegin() + static_cast<std::ptrdiff_t>(at),
                     list.cbegin() + static_cast<std::ptrdiff_t>(at + n));
          model.erase(model.begin() + static_cast<std::ptrdiff_t>(at),
                      model.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        break;
      case 7:
        if (!model.empty()) {
          const std::size_t at = pick(model.size());
          list[at] = -list[at];
          model[at] = -model[at];
        }
        break;
      case 8:
        if (rng() % 40 == 0) copies.emplace_back(list, model);
        break;
      default:
        if (rng() % 50 == 0) {
          const std::size_t n = model.size() + pick(300) - std::min<std::size_t>(model.size(), 100);
          list.resize(n);
          model.resize(n);
        }
        if (rng() % 200 == 0) {
          erase_if(list, [](int v) { return v % 7 == 0; });
          std::erase_if(model, [](int v) { return v % 7 == 0; });
        }
        break;
    }
    ASSERT_EQ(list.size(), model.size()) << "step " << step;
  }
  EXPECT_EQ(contents(list), model);
  for (std::size_t i = 0; i < model.size(); ++i)
    ASSERT_EQ(std::as_const(list)[i], model[i]) << i;
  for (const auto& [copy, held] : copies)
    EXPECT_EQ(contents(copy), held);
  EXPECT_GT(model.size(), List::kBlockSize * 4);  // the edits spanned many blocks
}

TEST(BlockList, FollowsAVectorThroughRandomEditsAndCopiesStayUnchanged) {
  followAVector<Ints>(5);
  followAVector<TinyInts>(6);
}

// Every position reached by stepping, jumping and indexing names the same element, across the
// joins of blocks and chunks of a list that edits left uneven.
TEST(BlockList, IteratorsCrossBlockAndChunkJoins) {
  TinyInts list;
  std::vector<int> model;
  std::mt19937 rng(3);
  for (int v = 0; v < 400; ++v) {
    const std::size_t at = model.empty() ? 0 : rng() % (model.size() + 1);
    list.insert(list.cbegin() + static_cast<std::ptrdiff_t>(at), v);
    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), v);
  }
  auto it = list.cbegin();
  for (std::size_t i = 0; i < model.size(); ++i, ++it) {
    ASSERT_EQ(*it, model[i]) << i;
    ASSERT_EQ(*(list.cbegin() + static_cast<std::ptrdiff_t>(i)), model[i]) << i;
  }
  EXPECT_EQ(it, list.cend());
  for (std::size_t i = model.size(); i-- > 0;)
    ASSERT_EQ(*--it, model[i]) << i;
}

TEST(BlockList, IteratorsWorkWithTheStandardAlgorithms) {
  std::vector<int> model(3000);
  std::mt19937 rng(9);
  for (int& v : model)
    v = static_cast<int>(rng() % 1000);
  Ints list(model);
  const Ints before = list;
  std::stable_sort(list.begin(), list.end());
  std::stable_sort(model.begin(), model.end());
  EXPECT_EQ(contents(list), model);
  EXPECT_FALSE(before == list);  // sorting wrote only the sorted list's own blocks
  EXPECT_TRUE(list == model);
  const auto at = std::lower_bound(std::as_const(list).begin(), std::as_const(list).end(), 500);
  EXPECT_EQ(at - list.cbegin(), std::lower_bound(model.begin(), model.end(), 500) - model.begin());
  auto it = list.end();
  --it;
  EXPECT_EQ(*it, model.back());
  it -= 1000;
  EXPECT_EQ(*it, model[model.size() - 1001]);
  EXPECT_EQ(list.at(2999), model.back());
  EXPECT_THROW((void)list.at(3000), std::out_of_range);
}

// The shared runs found block by block are those an element-by-element walk comparing addresses
// finds, after a few edits between a list and its copy, chunk splits and whole-block drops
// among them.
TEST(BlockList, SharedEndsMatchAnAddressWalk) {
  const auto byAddress = [](const TinyInts& a, const TinyInts& b) {
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t first = 0;
    while (first < common && &a[first] == &b[first])
      ++first;
    std::size_t tail = 0;
    while (tail < common && &a[a.size() - 1 - tail] == &b[b.size() - 1 - tail])
      ++tail;
    return std::pair(first, tail);
  };
  std::mt19937 rng(11);
  for (int round = 0; round < 300; ++round) {
    TinyInts before;
    for (int v = 0; v < 200; ++v)
      before.push_back(v);
    TinyInts after = before;
    const int edits = static_cast<int>(rng() % 4);
    for (int k = 0; k < edits; ++k) {
      const std::size_t at = rng() % after.size();
      switch (rng() % 3) {
        case 0:
          after.insert(after.cbegin() + static_cast<std::ptrdiff_t>(at), -1);
          break;
        case 1:
          after.erase(after.cbegin() + static_cast<std::ptrdiff_t>(at),
                      after.cbegin() + static_cast<std::ptrdiff_t>(
                                           std::min<std::size_t>(at + rng() % 9, after.size())));
          break;
        default:
          after[at] = -after[at];
          break;
      }
    }
    const auto [first, tail] = byAddress(before, after);
    ASSERT_EQ(before.sharedPrefix(after), first) << "round " << round;
    ASSERT_EQ(before.sharedSuffix(after), tail) << "round " << round;
  }
}

}  // namespace
}  // namespace kanata
