#pragma once
// Drawn pieces of notation strips, kept so that scrolling and the play cursor only copy pixels.
// A strip is cut into tiles of a fixed width; a tile is known by its track and its column (tile
// index from the strip's left). The least recently used tiles go first once the images together
// exceed the memory cap, so a long piece never holds more than a few screens of pixels.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace kanata {

struct TileKey {
  int track = 0;
  int column = 0;
  bool operator==(const TileKey&) const = default;
};

struct TileKeyHash {
  std::size_t operator()(const TileKey& key) const noexcept {
    return std::hash<int64_t>{}((int64_t{key.track} << 32) ^ static_cast<uint32_t>(key.column));
  }
};

class StripTileCache {
 public:
  explicit StripTileCache(std::size_t capBytes) : capBytes_(capBytes) {}

  // The tile, now the most recently used; none when it is not held.
  const QImage* find(const TileKey& key);
  // Holds image under key (replacing an older one) and drops least recently used tiles until the
  // total is within the cap again. The new tile itself always stays, however large, so the
  // returned reference is good until the next insert.
  const QImage& insert(const TileKey& key, QImage image);
  void clear();
  // The tile, or none; unlike find, this does not count as a use.
  const QImage* peek(const TileKey& key) const;
  // Drops every tile whose key drop accepts.
  void dropIf(const std::function<bool(const TileKey&)>& drop);
  // The keys held, most recently used first.
  std::vector<TileKey> keys() const;

  std::size_t size() const { return index_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t capBytes() const { return capBytes_; }

 private:
  struct Entry {
    TileKey key;
    QImage image;
  };
  void erase(std::list<Entry>::iterator it);

  std::size_t capBytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<TileKey, std::list<Entry>::iterator, TileKeyHash> index_;
};

}  // namespace kanata
