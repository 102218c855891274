#pragma once
// Which way time runs in a drawing: along x on a screen strip and a page row, down a page column.

#include <cstdint>

namespace kanata {

enum class TimeAxis : uint8_t { Across, Down };

}  // namespace kanata
