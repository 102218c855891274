/*
 * Tests choosing a SoundFont, opening a MIDI output by name, and matching a requested port name
 * against a list. TempDir gives each test its own folder where file() creates the SoundFont
 * candidates. openMidiOutput is opened with an audio driver no machine has, so "synth" falls back
 * to the "null" output with a notice, while a bad SoundFont or an unknown port is refused.
 * LanguageScope fixes English wherever message text is checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "midi/midi_output_open.h"
#include "midi/port_output.h"
#include "midi/synth_output_soundfont.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;

// A scratch folder, removed with everything in it.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() /
           ("kanata_output_" + std::to_string(::getpid()) + "-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left from an earlier run with the same name.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  // Writes `contents` (by default "x") and returns the path; chooseSoundFont accepts such a file,
  // so the choice turns on existence, not content.
  fs::path file(const char* name, const std::string& contents = "x") const {
    std::ofstream(path / name, std::ios::binary) << contents;
    return path / name;
  }
};

TEST(SoundFontChoice, PrefersTheFullerSoundFontAndSaysWhatIsMissing) {
  const TempDir dir;
  const std::vector<fs::path> candidates{dir.path / "FluidR3_GM.sf2", dir.path / "TimGM6mb.sf2"};

  // With no explicit path and no candidate on disk, the failure names every candidate tried.
  auto none = chooseSoundFont({}, candidates);
  ASSERT_FALSE(none);
  EXPECT_NE(none.failure().detail.find("FluidR3_GM.sf2"), std::string::npos);
  EXPECT_NE(none.failure().detail.find("TimGM6mb.sf2"), std::string::npos);

  dir.file("TimGM6mb.sf2");
  EXPECT_EQ(chooseSoundFont({}, candidates).value(), candidates[1]);
  dir.file("FluidR3_GM.sf2");
  // Once both exist the earlier candidate wins, whichever was created first.
  EXPECT_EQ(chooseSoundFont({}, candidates).value(), candidates[0]);

  const fs::path mine = dir.file("mine.sf2");
  EXPECT_EQ(chooseSoundFont(mine, candidates).value(), mine);
  // An explicit path that is missing is refused rather than falling back to the candidates, though
  // one exists.
  auto missing = chooseSoundFont(dir.path / "gone.sf2", candidates);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.failure().detail.find("gone.sf2"), std::string::npos);
  EXPECT_EQ(defaultSoundFontCandidates().front().filename(), "FluidR3_GM.sf2");
}

TEST(MidiOutputOpen, SynthWithoutAnAudioDeviceFallsBackToNullAndSaysSo) {
  const LanguageScope english(Language::English);  // the wording checked is the English one
  // No machine has this driver, so the test behaves the same with a sound card or without.
  auto opened = openMidiOutput("synth", SynthOptions{{}, "no-such-audio-driver"});
  ASSERT_TRUE(opened) << opened.failure().detail;
  ASSERT_NE(opened->output, nullptr);
  EXPECT_EQ(opened->output->name(), "null");
  EXPECT_NE(opened->notice.find("playing without sound"), std::string::npos) << opened->notice;
  // The fallback output must accept a message.
  opened->output->send({0x90, 60, 127, 3});
}

TEST(MidiOutputOpen, DefaultSynthEitherSoundsOrFallsBackWithOneNotice) {
  auto opened = openMidiOutput("synth");
  ASSERT_TRUE(opened) << opened.failure().detail;
  // Which branch runs depends on whether the machine has working audio; either way there is
  // exactly one outcome.
  if (opened->output->name() == "synth") {
    EXPECT_TRUE(opened->notice.empty());
  } else {
    EXPECT_EQ(opened->output->name(), "null");
    EXPECT_FALSE(opened->notice.empty());
  }
}

TEST(MidiOutputOpen, RefusesWhatCannotBeOpened) {
  const TempDir dir;
  struct Case {
    std::string choice;
    fs::path soundFont;
    const char* detailHas;
  };
  const LanguageScope english(Language::English);  // the wording checked is the English one
  // A missing or invalid SoundFont fails outright instead of falling back to null as a missing
  // driver does, and an unknown port name is echoed back in the detail.
  const Case cases[] = {
      {"synth", dir.path / "missing.sf2", "missing.sf2"},
      {"synth", dir.file("text.sf2", "not a SoundFont"), "not a SoundFont file"},
      {"no such port, surely", {}, "no such port, surely"},
  };
  for (const Case& c : cases) {
    auto opened = openMidiOutput(c.choice, SynthOptions{c.soundFont, "no-such-audio-driver"});
    ASSERT_FALSE(opened) << c.choice;
    EXPECT_NE(opened.failure().detail.find(c.detailHas), std::string::npos)
        << opened.failure().detail;
  }
}

TEST(MidiOutputOpen, NullAndTheListing) {
  auto opened = openMidiOutput("null");
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->output->name(), "null");
  EXPECT_TRUE(opened->notice.empty());
  const std::vector<std::string> names = listMidiOutputs();
  // At least two, since real ports may follow the two fixed names.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "synth");
  EXPECT_EQ(names[1], "null");
}

TEST(PortNameMatch, ExactNameThenTheOnePortContainingIt) {
  const LanguageScope english(Language::English);  // the wording checked is the English one
  // The second FLUID name is contained in the third, so an exact match must win over containment.
  const std::vector<std::string> ports{
      "Midi Through:Midi Through Port-0 14:0", "FLUID Synth (812):Synth input port (812:0) 128:0",
      "FLUID Synth (812):Synth input port (812:0) 128:0 extra", "Roland SC-88:Port A 20:0"};
  struct Case {
    std::string wanted;
    int index;  // −1: refused
    const char* detailHas;
  };
  // "Roland" is contained in one port only; "FLUID" is in two and is refused; "roland" fails
  // because matching is case-sensitive, and the detail lists the ports; an empty name is contained
  // in every port and is refused too.
  const Case cases[] = {
      {"Roland", 3, ""},
      {"Midi Through Port-0", 0, ""},
      {"FLUID Synth (812):Synth input port (812:0) 128:0", 1, ""},
      {"FLUID", -1, "several"},
      {"roland", -1, "Roland SC-88:Port A 20:0"},
      {"", -1, "the ports are"},
  };
  for (const Case& c : cases) {
    auto match = matchPortName(ports, c.wanted);
    if (c.index >= 0) {
      ASSERT_TRUE(match) << c.wanted << ": " << match.failure().detail;
      EXPECT_EQ(match.value(), static_cast<std::size_t>(c.index)) << c.wanted;
    } else {
      ASSERT_FALSE(match) << c.wanted;
      EXPECT_NE(match.failure().detail.find(c.detailHas), std::string::npos)
          << match.failure().detail;
    }
  }
  // An empty port list gets its own message instead of an empty listing.
  auto nothing = matchPortName({}, "x");
  ASSERT_FALSE(nothing);
  EXPECT_NE(nothing.failure().detail.find("there are no MIDI ports"), std::string::npos);
}

}  // namespace
}  // namespace kanata
