// Writes the long score the editor's timings use to a .knt file: fifteen tracks of every kind,
// 20,000 events each (300,000 in all), as bench/edit_large opens it. For timing the editor's
// first paint on it: `long_score_file BIG.knt && KANATA_TIMING=1 kanata --screenshot OUT.png
// BIG.knt`.

#include <fstream>
#include <iostream>

#include "core/knt_writer.h"
#include "score_generator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: long_score_file OUT.knt\n";
    return 2;
  }
  constexpr kanata::FileVersion kVersion{2, 4, 4, 3, 1};
  const kanata::Score score = kanata::testing::generateScore(
      23, {kanata::testing::tracksOfEveryKind(), 20'000, true, true});
  const auto bytes = kanata::writeKntBytes(score, 0, kVersion);
  if (!bytes) {
    std::cerr << "long_score_file: the score cannot be written\n";
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << bytes.value();
  if (!out.flush()) {
    std::cerr << "long_score_file: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
