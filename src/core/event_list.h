#pragma once
// The score's ordered event list, held in blocks of a few hundred events that copies share.
// Copying a list (an undo step, the playback's copy, a view's copy) copies only the pointers to
// its chunks, each a run of blocks; writing through a non-const accessor first gives the written
// chunk and block their own copies, so no other list sees the change. Inserting or erasing moves
// the events of one block and the block pointers of one chunk.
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

#include "core/run_index.h"

namespace kanata {

// Blocks hold at most BlockSize events; runs of up to ChunkBlocks blocks form chunks that lists
// share too, so a copy copies one pointer per chunk and a write copies the pointers of one chunk.
template <typename Event, std::size_t BlockSize = 256, std::size_t ChunkBlocks = 64>
class BlockList {
  using Block = std::vector<Event>;
  // A run of consecutive blocks.
  struct Chunk {
    std::vector<std::shared_ptr<Block>> blocks;  // never an empty block
    std::vector<std::size_t> starts;             // each block's first event, from the chunk's
    std::size_t size = 0;
  };
  // Where an event lies: (chunk count, 0, 0) for the end.
  struct Place {
    std::size_t chunk = 0;
    std::size_t block = 0;
    std::size_t offset = 0;
  };

 public:
  using value_type = Event;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = Event&;
  using const_reference = const Event&;

  // The largest block; loading fills blocks to this size and an insertion into a full block
  // splits it in two.
  static constexpr std::size_t kBlockSize = BlockSize;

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
        : list_(other.list_), index_(other.index_), place_(other.place_) {}

    reference operator*() const {
      if constexpr (Const) {
        return list_->block(place_)[place_.offset];
      } else {
        return list_->ownBlock(place_.chunk, place_.block)[place_.offset];
      }
    }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }

    Iterator& operator++() {
      ++index_;
      if (++place_.offset == list_->block(place_).size()) {
        place_.offset = 0;
        if (++place_.block == list_->chunks_[place_.chunk]->blocks.size()) {
          place_.block = 0;
          ++place_.chunk;
        }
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
      if (place_.offset == 0) {
        if (place_.block == 0) {
          --place_.chunk;
          place_.block = list_->chunks_[place_.chunk]->blocks.size();
        }
        --place_.block;
        place_.offset = list_->block(place_).size() - 1;
      } else {
        --place_.offset;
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
      if (list_ != nullptr) place_ = list_->find(index_);
    }

    List* list_ = nullptr;
    std::size_t index_ = 0;
    Place place_;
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
    const Place p = find(i);
    return block(p)[p.offset];
  }
  Event& operator[](std::size_t i) {
    const Place p = find(i);
    return ownBlock(p.chunk, p.block)[p.offset];
  }
  const Event& at(std::size_t i) const { return i < size_ ? (*this)[i] : outOfRange(); }
  Event& at(std::size_t i) {
    if (i >= size_) outOfRange();
    return (*this)[i];
  }
  const Event& front() const { return chunks_.front()->blocks.front()->front(); }
  Event& front() { return ownBlock(0, 0).front(); }
  const Event& back() const { return chunks_.back()->blocks.back()->back(); }
  Event& back() {
    const std::size_t c = chunks_.size() - 1;
    return ownBlock(c, chunks_[c]->blocks.size() - 1).back();
  }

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
    const bool lastBlockFull =
        !chunks_.empty() && chunks_.back()->blocks.back()->size() >= BlockSize;
    if (chunks_.empty() || (lastBlockFull && chunks_.back()->blocks.size() >= ChunkBlocks)) {
      starts_.push_back(size_);
      chunks_.push_back(std::make_shared<Chunk>());
    }
    const std::size_t c = chunks_.size() - 1;
    Chunk& chunk = ownChunk(c);
    if (chunk.blocks.empty() || chunk.blocks.back()->size() >= BlockSize) {
      chunk.starts.push_back(chunk.size);
      chunk.blocks.push_back(std::make_shared<Block>());
      chunk.blocks.back()->reserve(BlockSize);
    }
    ++chunk.size;
    ++size_;
    return ownBlock(c, chunk.blocks.size() - 1).emplace_back(std::forward<Args>(args)...);
  }
  void pop_back() { erase(end() - 1); }

  iterator insert(const_iterator pos, Event e) {
    const std::size_t at = pos.index_;
    if (at == size_) {
      emplace_back(std::move(e));
      return iterator(this, at);
    }
    Place p = find(at);
    if (block(p).size() >= BlockSize) {
      split(p.chunk, p.block);
      p = find(at);
    }
    Block& b = ownBlock(p.chunk, p.block);
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(p.offset), std::move(e));
    resized(p.chunk, p.block + 1, 1);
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
    chunks_.clear();
    starts_.clear();
    size_ = 0;
  }
  void swap(BlockList& other) noexcept {
    chunks_.swap(other.chunks_);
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
  // How many leading and trailing events this list and other hold in the very same storage (so
  // they are the same events). Shared chunks and blocks are skipped whole, so lists that differ
  // by an edit are compared in time proportional to their chunk and block counts.
  std::size_t sharedPrefix(const BlockList& other) const { return shared(other, false); }
  std::size_t sharedSuffix(const BlockList& other) const { return shared(other, true); }
  // The events as one plain vector (a copy).
  std::vector<Event> toVector() const { return std::vector<Event>(begin(), end()); }

  friend bool operator==(const BlockList& a, const BlockList& b) {
    if (a.size_ != b.size_) return false;
    if (a.chunks_ == b.chunks_) return true;
    return std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator==(const BlockList& a, const std::vector<Event>& b) {
    return a.size_ == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  // Whether no other list holds the chunk or block, so it may be written or moved from in place.
  // The count is read relaxed; a copy may have been released on another thread (the playback's
  // copy), and the fence orders that thread's last reads of it before our writes.
  template <typename T>
  static bool soleOwner(const std::shared_ptr<T>& p) {
    if (p.use_count() != 1) return false;
#ifndef __SANITIZE_THREAD__
    // The thread sanitizer models no fences (and GCC warns of one under it); it judges by the
    // count's own atomic operations.
    std::atomic_thread_fence(std::memory_order_acquire);
#endif
    return true;
  }
  // The place of index i; both levels are full after loading, so division usually finds it.
  Place find(std::size_t i) const {
    if (i >= size_) return {chunks_.size(), 0, 0};
    const std::size_t c = runHolding(starts_, size_, i, BlockSize * ChunkBlocks);
    const Chunk& chunk = *chunks_[c];
    const std::size_t rel = i - starts_[c];
    const std::size_t b = runHolding(chunk.starts, chunk.size, rel, BlockSize);
    return {c, b, rel - chunk.starts[b]};
  }
  const Block& block(const Place& p) const {
    return *chunks_[p.chunk]->blocks[p.block];
  }
  // Chunk c for writing: copied first when another list shares it.
  Chunk& ownChunk(std::size_t c) {
    if (!soleOwner(chunks_[c])) chunks_[c] = std::make_shared<Chunk>(*chunks_[c]);
    return *chunks_[c];
  }
  // Block b of chunk c for writing: the chunk and then the block copied first when shared.
  Block& ownBlock(std::size_t c, std::size_t b) {
    Chunk& chunk = ownChunk(c);
    if (!soleOwner(chunk.blocks[b])) chunk.blocks[b] = std::make_shared<Block>(*chunk.blocks[b]);
    return *chunk.blocks[b];
  }
  // Chunk c (owned) grew or shrank by delta events, in the block before block fromBlock.
  void resized(std::size_t c, std::size_t fromBlock, std::ptrdiff_t delta) {
    const auto shift = [delta](std::size_t& v) {
      v = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(v) + delta);
    };
    Chunk& chunk = *chunks_[c];
    for (std::size_t k = fromBlock; k < chunk.starts.size(); ++k)
      shift(chunk.starts[k]);
    shift(chunk.size);
    for (std::size_t k = c + 1; k < starts_.size(); ++k)
      shift(starts_[k]);
    shift(size_);
  }
  // Block b of chunk c becomes two halves; a chunk grown past its width becomes two as well.
  void split(std::size_t c, std::size_t b);
  void splitChunk(std::size_t c);
  void assign(std::vector<Event> events) {
    clear();
    for (Event& e : events)
      emplace_back(std::move(e));
  }
  std::size_t shared(const BlockList& other, bool fromEnd) const;
  [[noreturn]] static const Event& outOfRange();

  std::vector<std::shared_ptr<Chunk>> chunks_;  // never an empty chunk
  std::vector<std::size_t> starts_;             // index of each chunk's first event
  std::size_t size_ = 0;
};

template <typename Event, std::size_t BlockSize, std::size_t ChunkBlocks>
void BlockList<Event, BlockSize, ChunkBlocks>::split(std::size_t c, std::size_t b) {
  Chunk& chunk = ownChunk(c);
  const Block& whole = *chunk.blocks[b];
  const auto half = static_cast<std::ptrdiff_t>(whole.size() / 2);
  auto second = std::make_shared<Block>();
  second->reserve(BlockSize);
  auto first = std::make_shared<Block>();
  first->reserve(BlockSize);
  if (!soleOwner(chunk.blocks[b])) {
    first->assign(whole.begin(), whole.begin() + half);
    second->assign(whole.begin() + half, whole.end());
  } else {
    Block& own = *chunk.blocks[b];
    first->assign(std::make_move_iterator(own.begin()),
                  std::make_move_iterator(own.begin() + half));
    second->assign(std::make_move_iterator(own.begin() + half), std::make_move_iterator(own.end()));
  }
  const std::size_t secondStart = chunk.starts[b] + static_cast<std::size_t>(half);
  const auto at = static_cast<std::ptrdiff_t>(b) + 1;
  chunk.blocks[b] = std::move(first);
  chunk.blocks.insert(chunk.blocks.begin() + at, std::move(second));
  chunk.starts.insert(chunk.starts.begin() + at, secondStart);
  if (chunk.blocks.size() > ChunkBlocks) splitChunk(c);
}

template <typename Event, std::size_t BlockSize, std::size_t ChunkBlocks>
void BlockList<Event, BlockSize, ChunkBlocks>::splitChunk(std::size_t c) {
  Chunk& whole = ownChunk(c);
  const std::size_t half = whole.blocks.size() / 2;
  const std::size_t base = whole.starts[half];
  const auto from = static_cast<std::ptrdiff_t>(half);
  Chunk tail{.blocks = {std::make_move_iterator(whole.blocks.begin() + from),
                        std::make_move_iterator(whole.blocks.end())},
             .starts = {},
             .size = whole.size - base};
  for (std::size_t k = half; k < whole.starts.size(); ++k)
    tail.starts.push_back(whole.starts[k] - base);
  auto second = std::make_shared<Chunk>(std::move(tail));
  whole.blocks.resize(half);
  whole.starts.resize(half);
  whole.size = base;
  const auto at = static_cast<std::ptrdiff_t>(c) + 1;
  chunks_.insert(chunks_.begin() + at, std::move(second));
  starts_.insert(starts_.begin() + at, starts_[c] + base);
}

template <typename Event, std::size_t BlockSize, std::size_t ChunkBlocks>
auto BlockList<Event, BlockSize, ChunkBlocks>::erase(const_iterator first, const_iterator last)
    -> iterator {
  const std::size_t from = first.index_;
  std::size_t count = last.index_ - from;
  while (count > 0) {
    const Place p = find(from);
    const std::size_t chunkSize = chunks_[p.chunk]->size;
    if (p.block == 0 && p.offset == 0 && count >= chunkSize) {
      // The whole chunk goes; others may still share it.
      const auto c = static_cast<std::ptrdiff_t>(p.chunk);
      chunks_.erase(chunks_.begin() + c);
      starts_.erase(starts_.begin() + c);
      for (std::size_t k = p.chunk; k < starts_.size(); ++k)
        starts_[k] -= chunkSize;
      size_ -= chunkSize;
      count -= chunkSize;
      continue;
    }
    const std::size_t blockSize = block(p).size();
    const std::size_t here = std::min(count, blockSize - p.offset);
    Chunk& chunk = ownChunk(p.chunk);
    if (here == blockSize) {
      const auto b = static_cast<std::ptrdiff_t>(p.block);
      chunk.blocks.erase(chunk.blocks.begin() + b);
      chunk.starts.erase(chunk.starts.begin() + b);
      // The blocks after it now start at p.block.
      resized(p.chunk, p.block, -static_cast<std::ptrdiff_t>(here));
    } else {
      Block& own = ownBlock(p.chunk, p.block);
      const auto begin = own.begin() + static_cast<std::ptrdiff_t>(p.offset);
      own.erase(begin, begin + static_cast<std::ptrdiff_t>(here));
      resized(p.chunk, p.block + 1, -static_cast<std::ptrdiff_t>(here));
    }
    count -= here;
  }
  return iterator(this, from);
}

template <typename Event, std::size_t BlockSize, std::size_t ChunkBlocks>
std::size_t BlockList<Event, BlockSize, ChunkBlocks>::shared(const BlockList& other,
                                                             bool fromEnd) const {
  // Events at one address lie in one block object at one offset; walking both lists from the
  // same end, the shared run ends at the first pair of blocks that are not the same object.
  const auto nth = [fromEnd](const auto& items, std::size_t k) -> const auto& {
    return fromEnd ? items[items.size() - 1 - k] : items[k];
  };
  std::size_t count = 0;
  // Block cursors: chunk and block within it, counted from the walked end.
  std::size_t ca = 0;
  std::size_t ka = 0;
  std::size_t cb = 0;
  std::size_t kb = 0;
  while (ca < chunks_.size() && cb < other.chunks_.size()) {
    const Chunk& a = *nth(chunks_, ca);
    const Chunk& b = *nth(other.chunks_, cb);
    if (ka == 0 && kb == 0 && &a == &b) {
      count += a.size;
      ++ca;
      ++cb;
      continue;
    }
    const Block& block = *nth(a.blocks, ka);
    if (&block != nth(b.blocks, kb).get()) break;
    count += block.size();
    if (++ka == a.blocks.size()) {
      ka = 0;
      ++ca;
    }
    if (++kb == b.blocks.size()) {
      kb = 0;
      ++cb;
    }
  }
  return count;
}

template <typename Event, std::size_t BlockSize, std::size_t ChunkBlocks>
const Event& BlockList<Event, BlockSize, ChunkBlocks>::outOfRange() {
  throw std::out_of_range("event index out of range");
}

// Lets unqualified erase_if(list, pred) read as it does on a vector.
template <typename Event, std::size_t BlockSize, std::size_t ChunkBlocks, typename Pred>
std::size_t erase_if(BlockList<Event, BlockSize, ChunkBlocks>& list,
                     Pred pred) {  // NOLINT(readability-identifier-naming)
  return list.eraseIf(pred);
}

}  // namespace kanata
