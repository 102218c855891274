#pragma once
// Writing a score as MusicXML (score-partwise 4.0): every track but the lyrics tracks as one
// part, lengths as note types with dots and ties across bar lines, groups of 3, 5 and 6 as
// tuplets, signatures, every tempo change as played (a folk-song entry's alternation too),
// repeats, title and author, the lyrics track as verse 1 of the first part (on unprinted rests
// where no note sounds) and, on instrument tracks, each note's written form on a lyric line of
// its own named "notation". A repeat that starts or ends inside a measure cuts the measure
// there (the pieces' signatures unprinted), so the file plays what the score plays and every
// note keeps its time.

#include <filesystem>
#include <string>

#include "core/result.h"
#include "core/score.h"

namespace kanata {

// Measures times parts past which a score is refused as too long for a file.
inline constexpr int64_t kMaxExportMeasureParts = 1'000'000;

// The score-partwise text.
Result<std::string> writeMusicXml(const Score& score);

// Writes OUT.mxl as the compressed container and any other name as plain MusicXML, whole or
// not at all.
Result<Done> saveMusicXmlFile(const std::filesystem::path& path, const Score& score);

}  // namespace kanata
