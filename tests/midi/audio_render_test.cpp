/*
 * Renders a small playback schedule to a WAV file in a per-test scratch folder, reads it back and
 * checks it. readWav parses the fixed 44-byte header with the little-endian helpers and checks
 * that the RIFF and data sizes agree with the file length. It then loads the interleaved 16-bit
 * samples into Wav, whose peak measures loudness between two times. The tests cover the format,
 * the length and where sound falls, a late note-off lengthening the file, and failures that report
 * a telling detail while leaving an existing file untouched.
 */
#include "midi/audio_render.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "midi_player_test_util.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;
using testing::midiAt;
using testing::noticeAt;
using Kind = ScheduleActionKind;

// The name joins the process id and the current test name, so concurrent runs and different tests
// never share a folder; remove_all first clears one left behind by an earlier crashed run with the
// same pid.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() /
           ("kanata_render_" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// Walks from the highest byte down, shifting each in; for example bytes 44 AC 00 00 give
// 0x0000AC44 = 44100. Each char goes through uint8_t first so a byte of 0x80 or more is not
// sign-extended.
uint32_t le32(const std::string& b, std::size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
// Both bytes are cast to uint8_t before combining, so a high byte never sign-extends into the
// upper bits.
uint16_t le16(const std::string& b, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// The canonical 44-byte header our writer makes, then interleaved stereo samples.
struct Wav {
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;

  // Two samples per stereo frame; a lone trailing sample is not counted.
  std::size_t frames() const { return samples.size() / 2; }
  // The loudest sample between two moments.
  int peak(int64_t fromMs, int64_t toMs) const {
    int loudest = 0;
    // Milliseconds become frame indexes by truncating division, e.g. 245 ms at 44100 Hz is frame
    // 10804. Indexes are doubled below to cover both channels, and `to` is clamped so a window
    // past the end reads only what exists.
    const auto from = static_cast<std::size_t>(fromMs * rate / 1000);
    const auto to = std::min(frames(), static_cast<std::size_t>(toMs * rate / 1000));
    for (std::size_t i = 2 * from; i < 2 * to; ++i)
      loudest = std::max(loudest, std::abs(int{samples[i]}));
    return loudest;
  }
};

Wav readWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string b = bytes.str();
  Wav wav;
  EXPECT_GE(b.size(), 44u);
  // A short file is reported once and an empty Wav returned, so the fixed-offset reads below stay
  // in bounds.
  if (b.size() < 44) return wav;
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(le32(b, 4), b.size() - 8);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(b.substr(36, 4), "data");
  // The data size must cover every byte after the 44-byte header, so any extra chunk makes this
  // fail.
  EXPECT_EQ(le32(b, 40), b.size() - 44);
  wav.format = le16(b, 20);
  wav.channels = le16(b, 22);
  wav.rate = le32(b, 24);
  // The byte rate is rate × 4: two channels of two bytes each.
  EXPECT_EQ(le32(b, 28), wav.rate * 4);
  wav.bits = le16(b, 34);
  // Stopping at `at + 1 < size` drops a lone trailing byte instead of reading past the end.
  for (std::size_t at = 44; at + 1 < b.size(); at += 2)
    wav.samples.push_back(static_cast<int16_t>(le16(b, at)));
  return wav;
}

// A shakuhachi-like note (GM 77) from 250 to 750 ms, bent up an octave at 500 ms; the schedule
// ends at 1000 ms.
PlaybackSchedule oneNote() {
  PlaybackSchedule s;
  s.actions = {
      noticeAt(0, Kind::PlayBegin),  midiAt(0, 0xC0, 77, 0),        midiAt(0, 0xB0, 100, 0),
      midiAt(0, 0xB0, 101, 0),       midiAt(0, 0xB0, 6, 24),        midiAt(0, 0xE0, 0, 64),
      midiAt(250, 0x90, 72, 127),    midiAt(500, 0xE0, 0x7C, 0x55), midiAt(750, 0x80, 72, 0),
      noticeAt(1000, Kind::PlayEnd),
  };
  s.endMs = 1000;
  return s;
}

TEST(AudioRender, WritesTheScheduleAsStereoPcmOfItsLength) {
  const TempDir dir;
  const fs::path out = dir.path / "one.wav";
  auto rendered = renderAudio(oneNote(), out);
  // Stops here, printing the failure detail, rather than reading a file that may not exist.
  ASSERT_TRUE(rendered) << rendered.failure().detail;
  const Wav wav = readWav(out);
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.bits, 16);
  EXPECT_EQ(wav.rate, 44100u);
  // 1000 ms at 44100 Hz gives exactly 44100 frames.
  EXPECT_EQ(wav.frames(), 44100u);
  // Silence (dither aside) until the note-on, sound while the note holds.
  EXPECT_LT(wav.peak(0, 245), 8);
  EXPECT_GT(wav.peak(260, 740), 1000);
  EXPECT_FALSE(fs::exists(dir.path / "one.wav.part"));
}

TEST(AudioRender, LastsUntilTheLastNoteOffWhenThatComesAfterTheEnd) {
  const TempDir dir;
  PlaybackSchedule s = oneNote();
  s.actions.push_back(midiAt(1500, 0x80, 72, 0));
  // The note-off at 1500 ms, past endMs 1000, sets the length.
  EXPECT_EQ(renderedLengthMs(s), 1500);
  AudioRenderOptions options;
  options.sampleRate = 22050;
  ASSERT_TRUE(renderAudio(s, dir.path / "late.wav", options));
  const Wav wav = readWav(dir.path / "late.wav");
  EXPECT_EQ(wav.rate, 22050u);
  // 1.5 s at 22050 Hz is 33075 frames.
  EXPECT_EQ(wav.frames(), 22050u * 3 / 2);

  PlaybackSchedule empty;
  EXPECT_EQ(renderedLengthMs(empty), 0);
  // An empty schedule still yields a valid file with a header and no samples.
  ASSERT_TRUE(renderAudio(empty, dir.path / "empty.wav"));
  EXPECT_EQ(readWav(dir.path / "empty.wav").frames(), 0u);
}

TEST(AudioRender, FailuresWriteNothingAndLeaveAnOldFileAlone) {
  const LanguageScope english(Language::English);  // the wording checked is the English one
  const TempDir dir;
  const fs::path out = dir.path / "kept.wav";
  std::ofstream(out) << "old";
  PlaybackSchedule tooLong = oneNote();
  // 7 h at 44100 Hz × 4 bytes is 4,445,280,000 bytes, above the 4,294,967,295 that a uint32 size
  // field holds.
  tooLong.endMs = int64_t{7} * 3600 * 1000;  // past what a WAV file's 32-bit sizes hold

  struct Case {
    const char* what;
    PlaybackSchedule schedule;
    fs::path path;
    AudioRenderOptions options;
    const char* detailHas;
  };
  // Each case pairs one failure with a fragment its detail must contain; `{{}, 0}` keeps the
  // default SoundFont but asks for a zero sample rate.
  const Case cases[] = {
      {"missing SoundFont", oneNote(), out, {dir.path / "none.sf2", 44100}, "none.sf2"},
      {"unwritable place", oneNote(), dir.path / "no" / "such" / "dir.wav", {}, "dir.wav"},
      {"too long", tooLong, out, {}, "too long"},
      {"sample rate", oneNote(), out, {{}, 0}, "sample rate"},
  };
  for (const Case& c : cases) {
    auto rendered = renderAudio(c.schedule, c.path, c.options);
    ASSERT_FALSE(rendered) << c.what;
    EXPECT_NE(rendered.failure().detail.find(c.detailHas), std::string::npos)
        << c.what << ": " << rendered.failure().detail;
  }
  std::ifstream in(out);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "old");
  // After every failure the folder holds only the old file: no partial or temporary output
  // remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kanata
