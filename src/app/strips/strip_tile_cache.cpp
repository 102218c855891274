/*
 * Keeps tiles in a list ordered by use, most recent first, with a hash index from each key to its
 * list node so a lookup needs no walk. find moves a node to the front by splicing, which keeps the
 * iterators held in index_ valid. insert adds at the front and evicts from the back. Every removal
 * goes through erase, so bytes_ and index_ stay in step with the list.
 */
#include "app/strips/strip_tile_cache.h"

#include <iterator>
#include <utility>

namespace kanata {
namespace {

std::size_t imageBytes(const QImage& image) {
  return static_cast<std::size_t>(image.sizeInBytes());
}

}  // namespace

const QImage* StripTileCache::find(const TileKey& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->image;
}

const QImage* StripTileCache::peek(const TileKey& key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &found->second->image;
}

const QImage& StripTileCache::insert(const TileKey& key, QImage image) {
  if (const auto old = index_.find(key); old != index_.end()) erase(old->second);
  bytes_ += imageBytes(image);
  entries_.push_front({key, std::move(image)});
  index_.emplace(key, entries_.begin());
  // The size check spares the newest entry even when it alone exceeds capBytes_.
  while (bytes_ > capBytes_ && entries_.size() > 1)
    erase(std::prev(entries_.end()));
  return entries_.front().image;
}

void StripTileCache::clear() {
  index_.clear();
  entries_.clear();
  bytes_ = 0;
}

void StripTileCache::dropIf(const std::function<bool(const TileKey&)>& drop) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    const auto next = std::next(it);
    if (drop(it->key)) erase(it);
    it = next;
  }
}

std::vector<TileKey> StripTileCache::keys() const {
  std::vector<TileKey> keys;
  keys.reserve(entries_.size());
  for (const Entry& entry : entries_)
    keys.push_back(entry.key);
  return keys;
}

void StripTileCache::erase(std::list<Entry>::iterator it) {
  bytes_ -= imageBytes(it->image);
  index_.erase(it->key);
  entries_.erase(it);
}

}  // namespace kanata
