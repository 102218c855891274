/*
 * Stores up to N elements in an inline byte buffer that shares a union with the heap pointer, and
 * moves them all to one heap array the first time a push, reserve or resize needs more room.
 * capacity_ also serves as the mode flag: it equals N exactly while the inline buffer is in use,
 * and every heap array that grow makes is longer than N. Each growth path ends in grow, which
 * moves the elements, so pointers and iterators taken before a growth no longer refer to them.
 */
#pragma once
// A vector that keeps its first N elements inside itself and goes to the heap only beyond that.
// A note group mostly holds one sub-note, so its items cost no allocation of their own. The
// elements are contiguous either way (data(), spans, pointer iterators), and the interface is the
// part of std::vector the score uses; it converts from and compares with a std::vector.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kanata {

template <typename T, std::size_t N = 1>
class SmallVector {
  // At least one inline slot is required, because the storage array is N elements long and the
  // first heap array is sized from N.
  static_assert(N >= 1);

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  // capacity_ starts at N, so local() is true and heap_ is never read while the union holds
  // nothing.
  SmallVector() noexcept {}  // NOLINT: the storage union stays uninitialised while empty
  explicit SmallVector(size_type n) { resize(n); }
  SmallVector(size_type n, const T& value) { assign(n, value); }
  SmallVector(std::initializer_list<T> init) { assign(init.begin(), init.end()); }
  template <std::input_iterator It>
  SmallVector(It first, It last) {
    assign(first, last);
  }
  // Implicit, so a std::vector can be passed where a SmallVector is expected; assign reserves the
  // vector's length first, so a copy allocates at most once.
  SmallVector(const std::vector<T>& v) { assign(v.begin(), v.end()); }  // NOLINT
  SmallVector(std::vector<T>&& v) {                                     // NOLINT
    assign(std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
  }
  SmallVector(const SmallVector& other) { assign(other.begin(), other.end()); }
  // Leaves other empty and inline; a heap array changes owner without its elements being touched.
  SmallVector(SmallVector&& other) noexcept { take(std::move(other)); }
  ~SmallVector() { release(); }

  SmallVector& operator=(const SmallVector& other) {
    // The self check matters because assign clears this vector first, which would destroy the
    // elements it is about to copy.
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  SmallVector& operator=(SmallVector&& other) noexcept {
    if (this != &other) {
      // take expects an empty vector without a heap array, so the old contents and array go first.
      release();
      take(std::move(other));
    }
    return *this;
  }
  SmallVector& operator=(std::initializer_list<T> init) {
    assign(init.begin(), init.end());
    return *this;
  }
  SmallVector& operator=(const std::vector<T>& v) {
    assign(v.begin(), v.end());
    return *this;
  }
  SmallVector& operator=(std::vector<T>&& v) {
    assign(std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
    return *this;
  }

  size_type size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  size_type capacity() const noexcept { return capacity_; }
  T* data() noexcept { return local() ? localData() : heap_; }
  const T* data() const noexcept { return local() ? localData() : heap_; }

  iterator begin() noexcept { return data(); }
  iterator end() noexcept { return data() + size_; }
  const_iterator begin() const noexcept { return data(); }
  const_iterator end() const noexcept { return data() + size_; }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

  T& operator[](size_type i) { return data()[i]; }
  const T& operator[](size_type i) const { return data()[i]; }
  T& at(size_type i) {
    if (i >= size_) throw std::out_of_range("SmallVector::at");
    return data()[i];
  }
  const T& at(size_type i) const {
    if (i >= size_) throw std::out_of_range("SmallVector::at");
    return data()[i];
  }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[size_ - 1]; }
  const T& back() const { return data()[size_ - 1]; }

  void reserve(size_type n) {
    if (n > capacity_) grow(n);
  }
  // Keeps the heap array and capacity, so refilling up to capacity() does not allocate again.
  void clear() noexcept {
    std::destroy_n(data(), size_);
    size_ = 0;
  }
  template <typename... Args>
  T& emplace_back(Args&&... args) {
    // Worked growth with N = 1: the first push stays inline; the second finds size 1 equal to
    // capacity 1 and grows to nextCapacity(2) = 4; the fifth grows to nextCapacity(5) = 5, which
    // grow raises to twice 4, that is 8.
    if (size_ == capacity_) {
      // Built aside first: args may refer to an element the growth moves.
      T value(std::forward<Args>(args)...);
      grow(nextCapacity(size_ + 1));
      return *std::construct_at(data() + size_++, std::move(value));
    }
    return *std::construct_at(data() + size_++, std::forward<Args>(args)...);
  }
  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  void pop_back() { std::destroy_at(data() + --size_); }
  void resize(size_type n) {
    resizeWith(n, [](T* at) { std::construct_at(at); });
  }
  void resize(size_type n, const T& value) {
    resizeWith(n, [&value](T* at) { std::construct_at(at, value); });
  }
  void assign(size_type n, const T& value) {
    clear();
    resize(n, value);
  }
  template <std::input_iterator It>
  void assign(It first, It last) {
    clear();
    if constexpr (std::forward_iterator<It>)
      reserve(static_cast<size_type>(std::distance(first, last)));
    for (; first != last; ++first)
      emplace_back(*first);
  }
  void assign(std::initializer_list<T> init) { assign(init.begin(), init.end()); }

  iterator insert(const_iterator pos, T value) {
    // The offset is taken before emplace_back because growth would move the elements and leave pos
    // dangling. Example: inserting x at 1 in [a, b, c] appends to [a, b, c, x], then the rotation
    // brings x forward to [a, x, b, c].
    const auto at = pos - begin();
    emplace_back(std::move(value));
    std::rotate(begin() + at, end() - 1, end());
    return begin() + at;
  }
  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    const auto from = first - begin();
    const auto count = last - first;
    if (count == 0) return begin() + from;  // moving each element onto itself would empty it
    // Example: erasing places 1 to 3 of [a, b, c, d, e] moves d and e onto places 1 and 2,
    // destroys the two moved-from tail elements and leaves [a, d, e] with size 3.
    std::move(begin() + from + count, end(), begin() + from);
    std::destroy(end() - count, end());
    size_ -= static_cast<uint32_t>(count);
    return begin() + from;
  }

  friend bool operator==(const SmallVector& a, const SmallVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const SmallVector& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  bool local() const noexcept { return capacity_ == N; }
  T* localData() noexcept { return reinterpret_cast<T*>(storage_); }
  const T* localData() const noexcept { return reinterpret_cast<const T*>(storage_); }
  // Sizes the first heap array: with N = 1 it holds at least 4, otherwise at least 2 * N, so N = 3
  // gives 6 when a fourth element arrives.
  static size_type nextCapacity(size_type needed) {
    return std::max(needed, 2 * static_cast<size_type>(N == 1 ? 2 : N));
  }
  void checkSize(size_type n) const {
    if (n > UINT32_MAX) throw std::length_error("SmallVector too long");
  }
  // Moves the elements to a heap array of capacity n (> capacity_).
  void grow(size_type n) {
    checkSize(n);
    n = std::max<size_type>(n, 2 * size_type{capacity_});
    auto* fresh = std::allocator<T>{}.allocate(n);
    std::uninitialized_move_n(data(), size_, fresh);
    std::destroy_n(data(), size_);
    // heap_ shares bytes with the inline buffer, so it is written only after the old elements have
    // been moved out and destroyed and any old array freed.
    freeHeap();
    heap_ = fresh;
    capacity_ = static_cast<uint32_t>(n);
  }
  template <typename Make>
  void resizeWith(size_type n, Make make) {
    if (n < size_) {
      std::destroy(begin() + n, end());
      size_ = static_cast<uint32_t>(n);
      return;
    }
    reserve(n);
    while (size_ < n) {
      make(data() + size_);
      ++size_;
    }
  }
  void freeHeap() noexcept {
    if (!local()) std::allocator<T>{}.deallocate(heap_, capacity_);
  }
  // Resetting capacity_ to N returns the vector to inline mode, so a later freeHeap or the
  // destructor does not free the array again.
  void release() noexcept {
    clear();
    freeHeap();
    capacity_ = N;
  }
  // Takes other's elements; this holds none and no heap array.
  void take(SmallVector&& other) noexcept {
    // An inline source cannot lend its buffer, so its elements are moved one by one and then
    // destroyed in other; a heap source hands over its pointer.
    if (other.local()) {
      std::uninitialized_move_n(other.localData(), other.size_, localData());
      size_ = other.size_;
      other.clear();
    } else {
      heap_ = other.heap_;
      capacity_ = other.capacity_;
      size_ = other.size_;
      other.size_ = 0;
      // With capacity_ back at N, other reads as inline and empty, so its destructor leaves the
      // stolen array alone.
      other.capacity_ = N;
    }
  }

  union {
    T* heap_;
    alignas(T) std::byte storage_[N * sizeof(T)];
  };
  // size_ and capacity_ are 32-bit; checkSize rejects a growth request above UINT32_MAX.
  uint32_t size_ = 0;
  uint32_t capacity_ = N;  // N while the elements are inside, else the heap array's length
};

}  // namespace kanata
