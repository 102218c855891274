#pragma once
// The renderers a view owns: one per notation family, made by the family table (and its glyph
// sheets loaded) when a track of the family is first drawn, so a view opens without loading the
// sheets of every family. A set is used from one thread.

#include <array>
#include <memory>

#include "core/score.h"
#include "render/families/notation_renderer.h"
#include "render/families/renderer_choice.h"

namespace kanata {

class RendererSet {
 public:
  // withWesternStaff: the notation pane has a Western-staff renderer, the full-score view none.
  explicit RendererSet(bool withWesternStaff);
  ~RendererSet();
  RendererSet(RendererSet&&) noexcept;
  RendererSet& operator=(RendererSet&&) noexcept;
  RendererSet(const RendererSet&) = delete;
  RendererSet& operator=(const RendererSet&) = delete;

  bool hasWesternStaff() const { return withWesternStaff_; }

  // The renderer of track's family; none for a track index outside the score or a track no
  // renderer of this set draws.
  const NotationRenderer* forTrack(const Score& score, int track) const;
  // None for the Western staff in a set without it.
  const NotationRenderer* forFamily(NotationFamily family) const;

 private:
  bool withWesternStaff_;
  // Made on first use.
  mutable std::array<std::unique_ptr<const NotationRenderer>, kNotationFamilyCount> renderers_;
};

}  // namespace kanata
