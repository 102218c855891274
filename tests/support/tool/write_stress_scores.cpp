// Writes each family's stress score as tests/fixtures/knt/stress/<name>.knt (the folder given),
// so the fixtures follow the generator: run it after changing stress_scores.cpp.

#include <filesystem>
#include <iostream>

#include "core/file_version.h"
#include "core/knt_file.h"
#include "stress_scores.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_stress_scores FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& family : kanata::testing::stressFamilies()) {
    const auto path = folder / (family.name + ".knt");
    const auto saved = kanata::saveKntFile(path, kanata::testing::stressScore(family.track), 0,
                                           kanata::programFileVersion());
    if (!saved) {
      std::cerr << path.string() << ": " << saved.failure().detail << '\n';
      return 1;
    }
  }
  return 0;
}
