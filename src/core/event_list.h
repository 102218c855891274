#pragma once
// The score's ordered event list, held in blocks of a few hundred events that copies share.
// Copying a list (an undo step, the playback's copy, a view's copy) copies only the block
// pointers; writing through a non-const accessor first gives the written block its own copy, so
// no other list sees the change. Inserting or erasing moves the events of one block only.
//
// It reads like a std::vector<ScoreEvent>: indices, random-access iterators, push_back, insert,
// erase and resize. Storage is not contiguous (no data(), no span). A reference or iterator taken
// through a non-const accessor must not be kept across a copy of the list: take it after the copy.

#include <algorithm>
#include <atomic>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kanata {

template <typename Event>
class BlockList {
  using Block = std::vector<Event>;

 public:
  using value_type = Event;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = Event&;
  using const_reference = const Event&;

  // The largest block; loading fills blocks to this size and an insertion into a full block
  // splits it in two.
  static constexpr std::size_t kBlockSize = 256;

  template <bool Const>
  class Iterator {
    using List = std::conditional_t<Const, const BlockList, BlockList>;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = Event;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const Event&, Event&>;
    using pointer = std::conditional_t<Const, const Event*, Event*>;

    Iterator() = default;
    Iterator(List* list, std::size_t index) : list_(list), index_(index) { locate(); }
    // A non-const iterator converts to a const one.
    template <bool C>
    requires(Const && !C) Iterator(const Iterator<C>& other)  // NOLINT(google-explicit-constructor)
        : list_(other.list_), index_(other.index_), block_(other.block_), offset_(other.offset_) {}

    reference operator*() const {
      if constexpr (Const) {
        return (*list_->blocks_[block_])[offset_];
      } else {
        return list_->ownBlock(block_)[offset_];
      }
    }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }

    Iterator& operator++() {
      ++index_;
      if (++offset_ == list_->blocks_[block_]->size()) {
        ++block_;
        offset_ = 0;
      }
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    Iterator& operator--() {
      --index_;
      if (offset_ == 0) {
        --block_;
        offset_ = list_->blocks_[block_]->size() - 1;
      } else {
        --offset_;
      }
      return *this;
    }
    Iterator operator--(int) {
      Iterator old = *this;
      --*this;
      return old;
    }
    Iterator& operator+=(difference_type n) {
      index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
      locate();
      return *this;
    }
    Iterator& operator-=(difference_type n) { return *this += -n; }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
    friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.index_ <=> b.index_; }

    // The position in the list.
    std::size_t index() const { return index_; }

   private:
    friend class BlockList;
    template <bool>
    friend class Iterator;

    void locate() {
      if (list_ != nullptr) std::tie(block_, offset_) = list_->find(index_);
    }

    List* list_ = nullptr;
    std::size_t index_ = 0;
    std::size_t block_ = 0;
    std::size_t offset_ = 0;
  };

  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  BlockList() = default;
  BlockList(std::vector<Event> events) { assign(std::move(events)); }  // NOLINT
  BlockList(std::initializer_list<Event> events) { assign(std::vector<Event>(events)); }
  template <std::input_iterator It>
  BlockList(It first, It last) {
    for (; first != last; ++first)
      push_back(*first);
  }
  BlockList& operator=(std::vector<Event> events) {
    assign(std::move(events));
    return *this;
  }
  BlockList& operator=(std::initializer_list<Event> events) {
    assign(std::vector<Event>(events));
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Blocks are allocated as they fill; nothing to reserve ahead.
  void reserve(std::size_t) {}

  const Event& operator[](std::size_t i) const {
    const auto [b, o] = find(i);
    return (*blocks_[b])[o];
  }
  Event& operator[](std::size_t i) {
    const auto [b, o] = find(i);
    return ownBlock(b)[o];
  }
  const Event& at(std::size_t i) const { return i < size_ ? (*this)[i] : outOfRange(); }
  Event& at(std::size_t i) {
    if (i >= size_) outOfRange();
    return (*this)[i];
  }
  const Event& front() const { return blocks_.front()->front(); }
  Event& front() { return ownBlock(0).front(); }
  const Event& back() const { return blocks_.back()->back(); }
  Event& back() { return ownBlock(blocks_.size() - 1).back(); }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, size_); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size_); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  void push_back(const Event& e) { emplace_back(e); }
  void push_back(Event&& e) { emplace_back(std::move(e)); }
  template <typename... Args>
  Event& emplace_back(Args&&... args) {
    if (blocks_.empty() || blocks_.back()->size() >= kBlockSize) {
      starts_.push_back(size_);
      blocks_.push_back(std::make_shared<Block>());
      blocks_.back()->reserve(kBlockSize);
    }
    ++size_;
    return ownBlock(blocks_.size() - 1).emplace_back(std::forward<Args>(args)...);
  }
  void pop_back() { erase(end() - 1); }

  iterator insert(const_iterator pos, Event e) {
    const std::size_t at = pos.index_;
    if (at == size_) {
      emplace_back(std::move(e));
      return iterator(this, at);
    }
    auto [b, o] = find(at);
    if (blocks_[b]->size() >= kBlockSize) {
      split(b);
      std::tie(b, o) = find(at);
    }
    Block& block = ownBlock(b);
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(o), std::move(e));
    shiftStarts(b + 1, 1);
    return iterator(this, at);
  }
  template <std::input_iterator It>
  iterator insert(const_iterator pos, It first, It last) {
    std::size_t at = pos.index_;
    const std::size_t start = at;
    for (; first != last; ++first)
      insert(const_iterator(this, at++), *first);
    return iterator(this, start);
  }
  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
  iterator erase(const_iterator first, const_iterator last);
  void resize(std::size_t n) {
    if (n < size_) erase(begin() + static_cast<std::ptrdiff_t>(n), end());
    while (size_ < n)
      emplace_back();
  }
  void clear() {
    blocks_.clear();
    starts_.clear();
    size_ = 0;
  }
  void swap(BlockList& other) noexcept {
    blocks_.swap(other.blocks_);
    starts_.swap(other.starts_);
    std::swap(size_, other.size_);
  }

  // Removes every event the predicate holds for; the number removed.
  template <typename Pred>
  std::size_t eraseIf(Pred pred) {
    std::vector<Event> kept;
    kept.reserve(size_);
    const std::size_t before = size_;
    for (const Event& e : std::as_const(*this)) {
      if (!pred(e)) kept.push_back(e);
    }
    if (kept.size() != before) assign(std::move(kept));
    return before - size_;
  }
  // The events as one plain vector (a copy).
  std::vector<Event> toVector() const { return std::vector<Event>(begin(), end()); }

  friend bool operator==(const BlockList& a, const BlockList& b) {
    if (a.size_ != b.size_) return false;
    if (a.blocks_ == b.blocks_) return true;
    return std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator==(const BlockList& a, const std::vector<Event>& b) {
    return a.size_ == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  // Whether no other list holds the block, so it may be written or moved from in place. The
  // count is read relaxed; a copy may have been released on another thread (the playback's
  // copy), and the fence orders that thread's last reads of the block before our writes.
  template <typename T>
  static bool soleOwner(const std::shared_ptr<T>& p) {
    if (p.use_count() != 1) return false;
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
  }
  // The block holding index i and the offset in it; (block count, 0) for the end.
  std::pair<std::size_t, std::size_t> find(std::size_t i) const {
    if (i >= size_) return {blocks_.size(), 0};
    // Blocks are full after loading, so i / kBlockSize is the usual answer.
    std::size_t b = std::min(i / kBlockSize, blocks_.size() - 1);
    if (starts_[b] > i || (b + 1 < starts_.size() && starts_[b + 1] <= i)) {
      b = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) -
                                   starts_.begin()) -
          1;
    }
    return {b, i - starts_[b]};
  }
  // Block b for writing: copied first when another list shares it.
  Block& ownBlock(std::size_t b) {
    if (!soleOwner(blocks_[b])) blocks_[b] = std::make_shared<Block>(*blocks_[b]);
    return *blocks_[b];
  }
  void shiftStarts(std::size_t from, std::ptrdiff_t by) {
    for (std::size_t b = from; b < starts_.size(); ++b)
      starts_[b] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(starts_[b]) + by);
    size_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(size_) + by);
  }
  // Block b becomes two halves.
  void split(std::size_t b) {
    const Block& whole = *blocks_[b];
    const auto half = static_cast<std::ptrdiff_t>(whole.size() / 2);
    auto second = std::make_shared<Block>();
    second->reserve(kBlockSize);
    auto first = std::make_shared<Block>();
    first->reserve(kBlockSize);
    if (!soleOwner(blocks_[b])) {
      first->assign(whole.begin(), whole.begin() + half);
      second->assign(whole.begin() + half, whole.end());
    } else {
      Block& own = *blocks_[b];
      first->assign(std::make_move_iterator(own.begin()),
                    std::make_move_iterator(own.begin() + half));
      second->assign(std::make_move_iterator(own.begin() + half),
                     std::make_move_iterator(own.end()));
    }
    const std::size_t secondStart = starts_[b] + static_cast<std::size_t>(half);
    blocks_[b] = std::move(first);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(second));
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(b) + 1, secondStart);
  }
  void assign(std::vector<Event> events) {
    clear();
    for (Event& e : events)
      emplace_back(std::move(e));
  }
  [[noreturn]] static const Event& outOfRange();

  std::vector<std::shared_ptr<Block>> blocks_;  // never an empty block
  std::vector<std::size_t> starts_;             // index of each block's first event
  std::size_t size_ = 0;
};

template <typename Event>
auto BlockList<Event>::erase(const_iterator first, const_iterator last) -> iterator {
  const std::size_t from = first.index_;
  std::size_t count = last.index_ - from;
  while (count > 0) {
    const auto [b, o] = find(from);
    const std::size_t here = std::min(count, blocks_[b]->size() - o);
    if (here == blocks_[b]->size()) {
      blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
      starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(b));
      shiftStarts(b, -static_cast<std::ptrdiff_t>(here));
    } else {
      Block& block = ownBlock(b);
      const auto begin = block.begin() + static_cast<std::ptrdiff_t>(o);
      block.erase(begin, begin + static_cast<std::ptrdiff_t>(here));
      shiftStarts(b + 1, -static_cast<std::ptrdiff_t>(here));
    }
    count -= here;
  }
  return iterator(this, from);
}

template <typename Event>
const Event& BlockList<Event>::outOfRange() {
  throw std::out_of_range("event index out of range");
}

// Lets unqualified erase_if(list, pred) read as it does on a vector.
template <typename Event, typename Pred>
std::size_t erase_if(BlockList<Event>& list, Pred pred) {  // NOLINT(readability-identifier-naming)
  return list.eraseIf(pred);
}

}  // namespace kanata
