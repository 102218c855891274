#pragma once
// Finding which run of a list held in runs holds a given index. The runs are mostly full, so
// dividing by their usual width finds the run at once; a binary search of their starts is the
// fallback after edits left them uneven.

#include <algorithm>
#include <cstddef>
#include <span>

namespace kanata {

// The run holding index at < total, where run k covers [starts[k], starts[k + 1]) (the last one
// up to total) and starts is ascending from 0.
inline std::size_t runHolding(std::span<const std::size_t> starts, std::size_t total,
                              std::size_t at, std::size_t width) {
  std::size_t k = std::min(at / width, starts.size() - 1);
  const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : total;
  if (starts[k] > at || end <= at) {
    k = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), at) -
                                 starts.begin()) -
        1;
  }
  return k;
}

}  // namespace kanata
