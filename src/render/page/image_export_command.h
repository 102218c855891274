#pragma once
// The image export command without its window: when it is offered, which page form a track is
// printed in, and what the file dialog shows.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/score.h"
#include "render/page/page_form.h"

namespace kanata {

// The page form of a track; none for the Western staff and lyrics tracks (and kinds out of
// range). A lyrics-pitch track prints as the notation it shows.
std::optional<PageForm> pageFormFor(const Track& track);

// Offered only in the editing layout, and not for the Western staff, lyrics or lyrics-pitch
// tracks.
bool imageExportEnabled(bool editingLayoutShown, const Track& current);

inline constexpr std::string_view kImageExportFilter =
    "PNG画像 (*.png)|*.png|JPEG画像 (*.jpeg; *.jpg)|*.jpeg; *.jpg|全て (*.*)|*.*||";
inline constexpr std::string_view kImageExportDefaultExtension = "png";

// The typed name with "." + extension appended when it has none, as the dialog completes it.
std::filesystem::path withDefaultExtension(const std::filesystem::path& typed,
                                           std::string_view extension);

}  // namespace kanata
