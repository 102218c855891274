#pragma once
// An owned text held as one pointer: null while empty, else a heap block with the length, the
// bytes and a closing NUL. Every event carries a lyric and a comment text and every koto item a
// shoga, almost all empty, so each costs 8 bytes instead of a std::string's 32. It reads as a
// std::string_view and converts to and from std::string; it is rebuilt, not edited in place.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kanata {

class PackedString {
 public:
  PackedString() noexcept = default;
  PackedString(std::string_view text) { set(text); }    // NOLINT
  PackedString(const char* text) { set(text); }         // NOLINT
  PackedString(const std::string& text) { set(text); }  // NOLINT
  PackedString(const PackedString& other) { set(other.view()); }
  PackedString(PackedString&&) noexcept = default;
  PackedString& operator=(const PackedString& other) {
    if (this != &other) set(other.view());
    return *this;
  }
  PackedString& operator=(PackedString&&) noexcept = default;
  PackedString& operator=(std::string_view text) {
    set(text);
    return *this;
  }
  PackedString& operator=(const char* text) { return *this = std::string_view(text); }
  PackedString& operator=(const std::string& text) { return *this = std::string_view(text); }

  bool empty() const noexcept { return block_ == nullptr; }
  std::size_t size() const noexcept {
    if (!block_) return 0;
    uint32_t n;
    std::memcpy(&n, block_.get(), sizeof n);
    return n;
  }
  const char* data() const noexcept { return block_ ? block_.get() + kHeader : ""; }
  const char* c_str() const noexcept { return data(); }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size(); }
  std::string_view view() const noexcept { return {data(), size()}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const noexcept { return view(); }  // NOLINT
  operator std::string() const { return str(); }                 // NOLINT
  void clear() noexcept { block_.reset(); }

  friend bool operator==(const PackedString& a, const PackedString& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const PackedString& a, std::string_view b) noexcept {
    return a.view() == b;
  }
  friend bool operator==(const PackedString& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend bool operator==(const PackedString& a, const std::string& b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend std::ostream& operator<<(std::ostream& out, const PackedString& s) {
    return out << s.view();
  }

 private:
  static constexpr std::size_t kHeader = sizeof(uint32_t);

  void set(std::string_view text) {
    if (text.empty()) {
      block_.reset();
      return;
    }
    if (text.size() > UINT32_MAX) throw std::length_error("text too long");
    const auto n = static_cast<uint32_t>(text.size());
    auto block = std::make_unique_for_overwrite<char[]>(kHeader + text.size() + 1);
    std::memcpy(block.get(), &n, sizeof n);
    std::memcpy(block.get() + kHeader, text.data(), text.size());
    block[kHeader + text.size()] = '\0';
    block_ = std::move(block);
  }

  std::unique_ptr<char[]> block_;
};

}  // namespace kanata
