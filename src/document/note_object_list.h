#pragma once
// The current track's note objects in event order, held in runs of a few hundred that each keep
// an amount to add to their objects' event indices. An edit remakes the objects of the events it
// changed and renumbers those after it by changing the later runs' amounts, not every object, so
// its cost follows the edit rather than the track. Reading gives objects by value.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "document/note_objects.h"

namespace kanata {

class NoteObjectList {
  struct Run {
    std::vector<NoteObject> objects;  // never empty; event indices less shift
    std::size_t shift = 0;            // added to each stored event index (wrapping)
  };

 public:
  // The largest run an edit leaves; building fills runs to this size.
  static constexpr std::size_t kRunSize = 256;

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = NoteObject;
    using difference_type = std::ptrdiff_t;
    using reference = NoteObject;
    // operator-> hands out a copy that lives as long as the expression.
    struct pointer {
      NoteObject value;
      const NoteObject* operator->() const { return &value; }
    };

    const_iterator() = default;
    const_iterator(const NoteObjectList* list, std::size_t index) : list_(list), index_(index) {}

    NoteObject operator*() const { return (*list_)[index_]; }
    pointer operator->() const { return {**this}; }
    NoteObject operator[](difference_type n) const { return *(*this + n); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++index_;
      return old;
    }
    const_iterator& operator--() {
      --index_;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator old = *this;
      --index_;
      return old;
    }
    const_iterator& operator+=(difference_type n) {
      index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.index_ <=> b.index_;
    }

   private:
    const NoteObjectList* list_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;

  NoteObjectList() = default;
  // Objects in event order.
  explicit NoteObjectList(const std::vector<NoteObject>& objects);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  NoteObject operator[](std::size_t i) const;
  NoteObject front() const { return (*this)[0]; }
  NoteObject back() const { return (*this)[size_ - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }
  std::vector<NoteObject> toVector() const { return {begin(), end()}; }

  // The edit made events [first, endBefore) into events [first, endAfter): their objects give
  // way to fresh (in event order, all within [first, endAfter)) and every later object's event
  // index moves by endAfter − endBefore.
  void splice(std::size_t first, std::size_t endBefore, std::size_t endAfter,
              std::vector<NoteObject> fresh);

  friend bool operator==(const NoteObjectList& a, const std::vector<NoteObject>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  // The run holding object i, or the last run for the end.
  std::size_t runOf(std::size_t i) const;
  // The index of the first object whose event is at or after event.
  std::size_t firstAtOrAfter(std::size_t event) const;
  // Replaces runs [from, to) with runs made of objects (event indices as they are).
  void replaceRuns(std::size_t from, std::size_t to, const std::vector<NoteObject>& objects);

  std::vector<Run> runs_;
  std::vector<std::size_t> starts_;  // index of each run's first object
  std::size_t size_ = 0;
};

}  // namespace kanata
