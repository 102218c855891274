// The MIDI file and the WAV file go through the safe writer: links, devices, pipes,
// locked folders and failed writes, as for a score.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "midi/audio_render_wav.h"
#include "midi/smf_export.h"
#include "midi_test_scores.h"
#include "safe_write_cases.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;

TEST(OutputFiles, MidiFile) {
  const Score score = testing::soundScore(kKindShakuhachi);
  testing::checkSafeWriting([&](const fs::path& path) { return saveSmfFile(path, score, true); });
}

TEST(OutputFiles, WavFile) {
  // The render's writer on its own: the synthesizer's thread pool would not survive the forks
  // some cases make.
  const std::vector<int16_t> samples(4000, 1234);
  testing::checkSafeWriting([&](const fs::path& path) -> Result<Done> {
    auto wav = WavFileWriter::create(path, 8000, 2, samples.size() / 2);
    if (!wav) return wav.failure();
    if (auto written = wav->write(samples); !written) return written;
    return wav->finish();
  });
}

}  // namespace
}  // namespace kanata
