#pragma once
// Every notation family in one table: the notations it draws, how its renderer is made, the form
// its pages take and the shared decorations as it draws them. The renderer set, the choice of a
// track's family and page form, and the tests that run over every family all read this table;
// adding a family is a row here plus the family's own files (docs/architecture.md lists them).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "render/families/notation_renderer.h"
#include "render/families/renderer_choice.h"
#include "render/page/page_form.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

struct NotationFamilyRow;

// Makes the family's renderer (and loads its sheets) from its row.
using StripRendererFactory = std::unique_ptr<const NotationRenderer> (*)(const NotationFamilyRow&);

// A row gives a family's defaults; its renderer may still decide per track (a school, a style).
struct NotationFamilyRow {
  NotationFamily family;
  std::string_view name;  // in test names and messages
  // The notations it draws: a track's notationKind, 0..14, each in exactly one row.
  std::span<const int32_t> kinds;
  StripRendererFactory makeRenderer;
  std::optional<PageForm> pageForm;  // none: the family is not printed
  StripDecorationStyle decorations;
};

// One row per family, in NotationFamily order.
std::span<const NotationFamilyRow> notationFamilies();
const NotationFamilyRow& familyRow(NotationFamily family);

}  // namespace kanata
