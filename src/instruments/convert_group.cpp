#include "instruments/convert_group.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <variant>

namespace kanata {
namespace {

constexpr int32_t kSeparationPasses = 2;
// The exchange pass looks at every pair of the chord. A three-string instrument plays no chord
// of this size; a file that stacks more notes on one position is written without the pass
// rather than left to take quadratic time.
constexpr std::size_t kExchangeLimit = 256;

std::size_t at(int32_t string) {
  return static_cast<std::size_t>(string - 1);
}

ShamisenItem& firstNote(GroupMember& member) {
  return std::get<ShamisenItem>(member.event.items.front());
}
const ShamisenItem& firstNote(const GroupMember& member) {
  return std::get<ShamisenItem>(member.event.items.front());
}

bool canUse(const GroupMember& member, int32_t string) {
  return member.usable[at(string)];
}

bool isOpen(const GroupMember& member) {
  return firstNote(member).note == 0;
}

// The strings a note crowding `from` may go to, in the order they are tried (0: none). A note
// crowding an outer string goes to the middle one, or first to the other outer string when a
// note of the chord already holds the middle; one crowding the middle string goes up, or first
// down when a note already holds the top string.
std::array<int32_t, 2> destinationsFor(int32_t from, const StringCounts& counts) {
  switch (from) {
    case 1:
      return counts[1] > 0 ? std::array<int32_t, 2>{3, 2} : std::array<int32_t, 2>{2, 0};
    case 3:
      return counts[1] > 0 ? std::array<int32_t, 2>{1, 2} : std::array<int32_t, 2>{2, 0};
    default:
      return counts[2] > 0 ? std::array<int32_t, 2>{1, 3} : std::array<int32_t, 2>{3, 1};
  }
}

}  // namespace

void ShamisenGroup::add(GroupMember member) {
  ++counts_[at(firstNote(member).string)];
  members_.push_back(std::move(member));
}

int32_t ShamisenGroup::close(const TuningEntry& tuning, std::vector<ScoreEvent>& out) {
  separate(tuning);
  if (members_.size() <= kExchangeLimit) exchange(tuning);
  const int32_t hand = firstNote(members_.back()).note;
  for (GroupMember& member : members_)
    out.push_back(std::move(member.event));
  members_.clear();
  counts_ = {};
  return hand;
}

void ShamisenGroup::separate(const TuningEntry& tuning) {
  for (int pass = 0; pass < kSeparationPasses; ++pass) {
    for (int32_t string = 1; string <= 3; ++string) {
      // The first two events of the chord whose first notes share the string.
      std::array<std::size_t, 2> pair{};
      std::size_t found = 0;
      for (std::size_t i = 0; i < members_.size() && found < 2; ++i) {
        if (firstNote(members_[i]).string == string) pair[found++] = i;
      }
      if (found < 2) continue;
      for (const int32_t to : destinationsFor(string, counts_)) {
        if (to != 0 && move(tuning, pair[0], pair[1], to)) break;
      }
    }
  }
}

// Moves one of a and b to string `to`: an open string stays where it rings, otherwise the later
// note gives way. Returns false when neither can play on `to`.
bool ShamisenGroup::move(const TuningEntry& tuning, std::size_t a, std::size_t b, int32_t to) {
  GroupMember& first = members_[a];
  GroupMember& second = members_[b];
  GroupMember* mover = nullptr;
  if (isOpen(first) && canUse(second, to)) {
    mover = &second;
  } else if (isOpen(second) && canUse(first, to)) {
    mover = &first;
  } else if (canUse(second, to)) {
    mover = &second;
  } else if (canUse(first, to)) {
    mover = &first;
  }
  if (mover == nullptr) return false;
  --counts_[at(firstNote(*mover).string)];
  ++counts_[at(to)];
  setString(tuning, *mover, to);
  return true;
}

void ShamisenGroup::setString(const TuningEntry& tuning, GroupMember& member, int32_t to) {
  ShamisenItem& note = firstNote(member);
  // The string is usable, so the tuning has a position there.
  note.note = pitchValue(tuning, kKindShamisen, member.pitch, to).value_or(note.note);
  note.string = to;
}

void ShamisenGroup::exchange(const TuningEntry& tuning) {
  for (std::size_t i = 0; i < members_.size(); ++i) {
    for (std::size_t j = i + 1; j < members_.size(); ++j) {
      GroupMember& x = members_[i];
      GroupMember& y = members_[j];
      const ShamisenItem& nx = firstNote(x);
      const ShamisenItem& ny = firstNote(y);
      if (std::abs(nx.string - ny.string) != 1 || nx.note <= 0 || ny.note <= 0) continue;
      if (!canUse(x, ny.string) || !canUse(y, nx.string)) continue;
      const auto xThere = pitchValue(tuning, kKindShamisen, x.pitch, ny.string);
      const auto yThere = pitchValue(tuning, kKindShamisen, y.pitch, nx.string);
      if (!xThere || !yThere) continue;
      if (std::abs(*xThere - *yThere) >= std::abs(nx.note - ny.note)) continue;
      const int32_t xString = nx.string;
      const int32_t yString = ny.string;
      setString(tuning, x, yString);
      setString(tuning, y, xString);
    }
  }
}

}  // namespace kanata
