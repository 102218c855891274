#pragma once
// Every notation family in one table: how its strip renderer is made, the form its pages take,
// its glyph cells, the shared decorations as it draws them and its glyph sheets. Adding a family
// is a row here plus the family's own files; the renderer set, the page form of a track and the
// tests that run over every family all read this table.

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "render/glyph_sheet_ids.h"
#include "render/notation_renderer.h"
#include "render/page_form.h"
#include "render/renderer_choice.h"
#include "render/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

// Makes the family's renderer (and loads its sheets) from its row.
using StripRendererFactory = std::unique_ptr<const NotationRenderer> (*)(const NotationFamilyRow&);

// The side of a glyph cell on screen and on pages, px.
struct GlyphCells {
  int screen = 0;
  int page = 0;
};

// A row gives a family's defaults; its renderer may still decide per track (a school, a style).
struct NotationFamilyRow {
  NotationFamily family;
  std::string_view name;  // in test names and messages
  StripRendererFactory makeRenderer;
  std::optional<PageForm> pageForm;  // none: the family is not printed
  GlyphCells cells;
  StripDecorationStyle decorations;  // decorations.screenGlyph is cells.screen
  std::span<const GlyphSheetSpec> sheets;
};

// One row per family, in NotationFamily order.
std::span<const NotationFamilyRow> notationFamilies();
const NotationFamilyRow& familyRow(NotationFamily family);

}  // namespace kanata
