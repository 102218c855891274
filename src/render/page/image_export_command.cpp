/*
 * Chooses the page form a track prints in, decides when the image export command is offered, and
 * completes typed file names.
 */
#include "render/page/image_export_command.h"

#include <string>

#include "render/families/notation_families.h"
#include "render/families/renderer_choice.h"

namespace kanata {

namespace {

// Style 0 and style 1 have their own forms; any other value, negative included, gives
// ShamisenOther.
PageForm shamisenForm(int32_t style) {
  if (style == 0) return PageForm::ShamisenBunka;
  if (style == 1) return PageForm::ShamisenKateishiki;
  return PageForm::ShamisenOther;
}

}  // namespace

std::optional<PageForm> pageFormFor(const Track& track) {
  const std::optional<NotationFamily> family = stripFamily(track, true);
  if (!family) return std::nullopt;
  if (*family == NotationFamily::Shamisen) {
    // A lyrics-pitch track shown as a shamisen prints in columns whatever its style.
    if (track.kind == kKindLyricsPitch) return PageForm::ShamisenKateishiki;
    return shamisenForm(track.style);
  }
  // Every other family uses its row's form, which is none for a family that is not printed.
  return familyRow(*family).pageForm;
}

bool imageExportEnabled(bool editingLayoutShown, const Track& current) {
  return editingLayoutShown && current.kind != kKindWesternStaff && current.kind != kKindLyrics &&
         current.kind != kKindLyricsPitch;
}

std::filesystem::path withDefaultExtension(const std::filesystem::path& typed,
                                           std::string_view extension) {
  // "song" becomes "song.png". A name that already has an extension, or a path with no file name
  // (such as one ending in a separator), is returned unchanged.
  if (typed.has_extension() || !typed.has_filename()) return typed;
  std::filesystem::path completed = typed;
  completed += "." + std::string(extension);
  return completed;
}

}  // namespace kanata
