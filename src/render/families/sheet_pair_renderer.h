#pragma once
// The shape shared by the families that draw from one glyph sheet pair (the screen sheet and its
// page sheet at twice the cell) and print through one page content built on the page sheet.

#include <utility>

#include "render/families/notation_renderer.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata {

template <class Content>
class SheetPairRenderer : public NotationRenderer {
 public:
  // The page content refers to the page sheet held here, so neither may move on its own.
  SheetPairRenderer(const SheetPairRenderer&) = delete;
  SheetPairRenderer& operator=(const SheetPairRenderer&) = delete;

  const PageContent* pageContent(const Score& /*score*/, int /*track*/) const final {
    return &page_;
  }

 protected:
  // contentArgs come before the page sheet in the content's constructor.
  template <class... ContentArgs>
  explicit SheetPairRenderer(const GlyphSheetSpec& sheets, ContentArgs&&... contentArgs)
      : sheet_(GlyphSheet::load(sheets.screenId)),
        pageSheet_(GlyphSheet::load(sheets.pageId)),
        page_(std::forward<ContentArgs>(contentArgs)..., pageSheet_) {}
  ~SheetPairRenderer() override = default;

  GlyphSheet sheet_;
  GlyphSheet pageSheet_;
  Content page_;
};

}  // namespace kanata
