#pragma once
// The wadaiko's pages: rows 190 px tall (210 with tempo texts) at 8 px a Tick, the drum's line
// along each row with the notes written as on screen at twice the size.

#include <memory>

#include "render/page/page_content.h"

namespace kanata {

std::unique_ptr<const PageContent> makeWadaikoPage();

}  // namespace kanata
