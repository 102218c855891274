#include "render/renderer_set.h"

#include <utility>

#include "render/notation_families.h"

namespace kanata {

RendererSet::RendererSet(bool withWesternStaff) : withWesternStaff_(withWesternStaff) {
  for (const NotationFamilyRow& row : notationFamilies()) {
    if (row.family == NotationFamily::WesternStaff && !withWesternStaff) continue;
    renderers_[static_cast<std::size_t>(row.family)] = row.makeRenderer(row);
  }
}

RendererSet::~RendererSet() = default;
RendererSet::RendererSet(RendererSet&&) noexcept = default;
RendererSet& RendererSet::operator=(RendererSet&&) noexcept = default;

const NotationRenderer* RendererSet::forTrack(const Score& score, int track) const {
  if (!score.hasTrack(track)) return nullptr;
  const std::optional<NotationFamily> family =
      stripFamily(score.tracks[static_cast<std::size_t>(track)], withWesternStaff_);
  return family ? forFamily(*family) : nullptr;
}

const NotationRenderer* RendererSet::forFamily(NotationFamily family) const {
  const auto i = static_cast<std::size_t>(family);
  return i < renderers_.size() ? renderers_[i].get() : nullptr;
}

}  // namespace kanata
