#include "render/image_export_command.h"

#include <array>
#include <string>

namespace kanata {

namespace {

// Indexed by kind, shakuhachi to sho (staff and lyrics are not printed); the shamisen entry is
// replaced by its style.
constexpr std::array<PageForm, kKindWesternStaff> kPageFormOfKind{
    PageForm::Shakuhachi, PageForm::Shinobue,   PageForm::ShamisenBunka, PageForm::Koto,
    PageForm::Koto,       PageForm::Taishogoto, PageForm::Sanshin,       PageForm::Wadaiko,
    PageForm::Narimono,   PageForm::Biwa,       PageForm::Hichiriki,     PageForm::Ryuteki,
    PageForm::Sho,
};

PageForm shamisenForm(int32_t style) {
  if (style == 0) return PageForm::ShamisenBunka;
  if (style == 1) return PageForm::ShamisenKateishiki;
  return PageForm::ShamisenOther;
}

}  // namespace

std::optional<PageForm> pageFormFor(const Track& track) {
  if (track.kind == kKindLyricsPitch) {
    // Shown as a koto for sub-kinds 3 and 4, as a shamisen otherwise; its pages are columns.
    if (track.subKind == kKindKoto || track.subKind == kKindKoto17) return PageForm::Koto;
    return PageForm::ShamisenKateishiki;
  }
  if (track.kind < 0 || static_cast<std::size_t>(track.kind) >= kPageFormOfKind.size()) {
    return std::nullopt;
  }
  if (track.kind == kKindShamisen) return shamisenForm(track.style);
  return kPageFormOfKind[static_cast<std::size_t>(track.kind)];
}

bool imageExportEnabled(bool editingLayoutShown, const Track& current) {
  return editingLayoutShown && current.kind != kKindWesternStaff && current.kind != kKindLyrics &&
         current.kind != kKindLyricsPitch;
}

std::filesystem::path withDefaultExtension(const std::filesystem::path& typed,
                                           std::string_view extension) {
  if (typed.has_extension() || !typed.has_filename()) return typed;
  std::filesystem::path completed = typed;
  completed += "." + std::string(extension);
  return completed;
}

}  // namespace kanata
