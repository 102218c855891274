/*
 * Checks three helpers of the image export command. pageFormFor picks a page form from a track's
 * kind, sub-kind and style, or none. imageExportEnabled depends on the layout and the kind.
 * withDefaultExtension adds an extension only when the typed name lacks one.
 */
#include "render/page/image_export_command.h"

#include <gtest/gtest.h>

#include <optional>

namespace kanata {
namespace {

// Shamisen is the only kind whose style splits the form: style 0 and style 1 each get a form of
// their own, and style 2 or higher gets ShamisenOther. Kinds 3 and 4 share Koto.
TEST(ImageExportCommand, PageFormOfEachKind) {
  struct Case {
    Track track;
    std::optional<PageForm> form;
  };
  // Kinds 13 and 14, a negative kind and any kind past 15 have no page form. Kind 15 takes the
  // form of its sub-kind, so sub-kind 2 with style 0 gets Kateishiki rather than Bunka.
  const Case cases[] = {
      {{.kind = 0}, PageForm::Shakuhachi},
      {{.kind = 0, .style = 1}, PageForm::Shakuhachi},
      {{.kind = 1}, PageForm::Shinobue},
      {{.kind = 2, .style = 0}, PageForm::ShamisenBunka},
      {{.kind = 2, .style = 1}, PageForm::ShamisenKateishiki},
      {{.kind = 2, .style = 2}, PageForm::ShamisenOther},
      {{.kind = 2, .style = 3}, PageForm::ShamisenOther},
      {{.kind = 3}, PageForm::Koto},
      {{.kind = 4}, PageForm::Koto},
      {{.kind = 5}, PageForm::Taishogoto},
      {{.kind = 6}, PageForm::Sanshin},
      {{.kind = 7}, PageForm::Wadaiko},
      {{.kind = 8}, PageForm::Narimono},
      {{.kind = 9}, PageForm::Biwa},
      {{.kind = 10}, PageForm::Hichiriki},
      {{.kind = 11}, PageForm::Ryuteki},
      {{.kind = 12}, PageForm::Sho},
      {{.kind = 13}, std::nullopt},
      {{.kind = 14}, std::nullopt},
      // Lyrics-pitch tracks print as the notation they show, whatever their style.
      {{.kind = 15, .subKind = 2, .style = 0}, PageForm::ShamisenKateishiki},
      {{.kind = 15, .subKind = 3}, PageForm::Koto},
      {{.kind = 15, .subKind = 4}, PageForm::Koto},
      {{.kind = -1}, std::nullopt},
      {{.kind = 16}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pageFormFor(c.track), c.form)
        << "kind " << c.track.kind << " sub " << c.track.subKind << " style " << c.track.style;
  }
}

// With the editing layout, kinds 0 to 12 are enabled and kinds 13 to 15 are not; a kind-15 track
// keeps its default sub-kind here. Outside the editing layout nothing is enabled.
TEST(ImageExportCommand, EnabledInTheEditingLayoutForPrintableKinds) {
  for (InstrumentKind kind = 0; kind <= 15; ++kind) {
    const bool printable = kind < 13;
    EXPECT_EQ(imageExportEnabled(true, Track{.kind = kind}), printable) << "kind " << kind;
    EXPECT_FALSE(imageExportEnabled(false, Track{.kind = kind})) << "kind " << kind;
  }
}

TEST(ImageExportCommand, DefaultExtensionOnlyWhenTheNameHasNone) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/tune", "/home/u/tune.png"},
      {"/home/u/tune.png", "/home/u/tune.png"},
      {"/home/u/tune.jpg", "/home/u/tune.jpg"},
      {"/home/u.d/tune", "/home/u.d/tune.png"},
  };
  for (const auto& [typed, completed] : cases) {
    EXPECT_EQ(withDefaultExtension(typed, kImageExportDefaultExtension),
              std::filesystem::path(completed))
        << typed;
  }
}

}  // namespace
}  // namespace kanata
