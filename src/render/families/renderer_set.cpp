/*
 * Keeps one renderer slot per family, indexed by the family's value. A slot is filled from the
 * family's table row the first time it is asked for and is kept for the set's life.
 */
#include "render/families/renderer_set.h"

#include <utility>

#include "render/families/notation_families.h"

namespace kanata {

RendererSet::RendererSet(bool withWesternStaff) : withWesternStaff_(withWesternStaff) {}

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
  // The Western staff is refused before anything is built, so a set without it never makes one.
  if (i >= renderers_.size() || (family == NotationFamily::WesternStaff && !withWesternStaff_))
    return nullptr;
  if (!renderers_[i]) {
    const NotationFamilyRow& row = familyRow(family);
    renderers_[i] = row.makeRenderer(row);
  }
  return renderers_[i].get();
}

}  // namespace kanata
