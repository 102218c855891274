/*
 * Tests SmallVector against std::vector through a long seeded sequence of random edits, crossing
 * between inline and heap storage. It also checks that one element is held inside the object,
 * comparison with std::vector, at and reverse iteration. PackedString is checked as text held in a
 * single pointer: empty state, copies that keep their own text, and embedded NUL.
 */
#include "core/small_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/packed_string.h"

namespace kanata {
namespace {

// Strings long enough to live on the heap, so a leak, double free or use after a move shows under
// the sanitizers.
std::string value(int n) {
  return "value number " + std::to_string(n) + " with a long tail";
}

// Random operations applied alike to the small vector and a std::vector, both ways across the
// inline/heap boundary; copies and moved-to vectors must hold what the model held.
TEST(SmallVector, FollowsAVectorThroughRandomOperations) {
  // The fixed seed makes the sequence repeat, so a reported failing step can be reproduced.
  std::mt19937 rng(7);
  // With one inline slot, a second element moves storage to the heap, and shrinking edits bring
  // the size back under it.
  SmallVector<std::string, 1> list;
  std::vector<std::string> model;
  int next = 0;
  for (int step = 0; step < 20000; ++step) {
    // Guards n == 0 so rng() % n never divides by zero.
    const auto pick = [&](std::size_t n) { return n == 0 ? 0 : rng() % n; };
    switch (rng() % 12) {
      case 0:
      case 1:
        list.push_back(value(next));
        // next advances only on the model's line, so both containers get an equal value.
        model.push_back(value(next++));
        break;
      case 2:
        list.emplace_back(value(next));
        model.emplace_back(value(next++));
        break;
      case 3:
        if (!model.empty()) {
          list.pop_back();
          model.pop_back();
        }
        break;
      case 4: {
        // at may equal the size, so inserting at the end is covered.
        const std::size_t at = pick(model.size() + 1);
        list.insert(list.begin() + at, value(next));
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), value(next++));
        break;
      }
      case 5:
        if (!model.empty()) {
          const std::size_t from = pick(model.size());
          // to ranges from from to the size, so an erase may be empty or reach the end.
          const std::size_t to = from + pick(model.size() - from + 1);
          list.erase(list.begin() + from, list.begin() + to);
          model.erase(model.begin() + static_cast<std::ptrdiff_t>(from),
                      model.begin() + static_cast<std::ptrdiff_t>(to));
        }
        break;
      case 6: {
        // Sizes 0 to 3 move across the one-slot boundary in both directions.
        const std::size_t n = pick(4);
        list.resize(n, value(next));
        model.resize(n, value(next++));
        break;
      }
      case 7: {
        SmallVector<std::string, 1> copy = list;
        ASSERT_EQ(copy, model);
        // Move-assigning the copy back checks move assignment as well as the copy constructor.
        list = std::move(copy);
        break;
      }
      case 8: {
        SmallVector<std::string, 1> moved(std::move(list));
        // list is moved-from at this point, and copy assignment must give it a valid value again.
        list = moved;
        ASSERT_EQ(moved, model);
        break;
      }
      case 9:
        if (!model.empty()) {
          const std::size_t at = pick(model.size());
          list[at] = value(next);
          model[at] = value(next++);
        }
        // One time in four, the list is assigned straight from a std::vector.
        if (pick(4) == 0) list = model;  // from a vector
        break;
      case 10:
        // An argument that refers into the vector itself stays valid while it grows.
        if (!model.empty()) {
          list.push_back(list.front());
          model.push_back(model.front());
        }
        break;
      default:
        // Clearing happens only one time in eight, so the list usually grows long enough to reach
        // the heap.
        if (pick(8) == 0) {
          list.clear();
          model.clear();
        }
        break;
    }
    ASSERT_EQ(list, model) << "step " << step;
    ASSERT_EQ(list.size(), model.size());
    // Capacity must never fall below size, whichever storage is in use.
    ASSERT_GE(list.capacity(), list.size());
  }
}

TEST(SmallVector, KeepsOneElementInsideAndComparesWithVectors) {
  SmallVector<int, 1> one{5};
  EXPECT_EQ(one.capacity(), 1u);
  const int* inside = one.data();
  // The data pointer lies within the object's own bytes, so the single element is stored inline.
  EXPECT_TRUE(reinterpret_cast<const char*>(inside) >= reinterpret_cast<const char*>(&one) &&
              reinterpret_cast<const char*>(inside) < reinterpret_cast<const char*>(&one + 1));
  one.push_back(6);
  EXPECT_EQ(one, (std::vector<int>{5, 6}));
  EXPECT_NE(one, (std::vector<int>{5}));
  EXPECT_EQ(one.at(1), 6);
  // at checks bounds and throws out_of_range, unlike operator[].
  EXPECT_THROW(static_cast<void>(one.at(2)), std::out_of_range);
  SmallVector<int, 1> fromVector = std::vector<int>{1, 2, 3};
  EXPECT_EQ(std::vector<int>(fromVector.rbegin(), fromVector.rend()), (std::vector<int>{3, 2, 1}));
}

TEST(PackedString, HoldsTextAsOnePointerAndReadsAsAView) {
  // The whole string is a single pointer, so size and text must be reachable through it.
  static_assert(sizeof(PackedString) == sizeof(void*));
  PackedString empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_STREQ(empty.c_str(), "");
  PackedString shoga = "テン";
  EXPECT_EQ(shoga, "テン");
  EXPECT_EQ(shoga.size(), std::string("テン").size());
  EXPECT_STREQ(shoga.c_str(), "テン");
  PackedString copy = shoga;
  // The size comes from the std::string given, not from a NUL search, and copy must keep its
  // earlier text.
  shoga = std::string("ト\0ン", 5);  // embedded NUL kept
  EXPECT_EQ(shoga.size(), 5u);
  EXPECT_EQ(copy, std::string("テン"));
  EXPECT_NE(copy, shoga);
  const std::string back = copy;
  EXPECT_EQ(back, "テン");
  copy = "";
  EXPECT_TRUE(copy.empty());
  // Assigning an empty string makes the value equal to a default-built one.
  EXPECT_EQ(copy, PackedString{});
}

}  // namespace
}  // namespace kanata
