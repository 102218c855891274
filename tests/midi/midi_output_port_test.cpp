// A MIDI port end to end, without sound hardware: a private JACK server on its dummy back end,
// jack_midi_dump listening on it, and our port output sending to that. Skipped where JACK's
// programs are not installed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "midi/midi_output_open.h"
#include "midi/port_output.h"
#include "midi_player_test_util.h"

extern char** environ;

namespace kanata {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A program started for the test and ended with it.
class Child {
 public:
  Child(std::vector<std::string> args, const fs::path& output) {
    std::vector<char*> argv;
    for (std::string& a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// Environment for this test and the programs it starts, put back on the way out.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct ScratchDir {
  fs::path path = fs::temp_directory_path() / ("kanata-jack-" + std::to_string(getpid()));
  ScratchDir() { fs::create_directories(path); }
  ~ScratchDir() { fs::remove_all(path); }
};

bool installed(const char* program) {
  return std::system(("command -v " + std::string(program) + " > /dev/null 2>&1").c_str()) == 0;
}

std::string contents(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PortOutput, SendsToAJackMidiPortAndSilencesItOnClose) {
  if (!installed("jackd") || !installed("jack_midi_dump"))
    GTEST_SKIP() << "JACK (jackd2) is not installed";
  const ScratchDir scratch;
  const fs::path& dir = scratch.path;
  const std::string server = "kanata-test-" + std::to_string(getpid());
  // Our own server, so that a user's JACK session is never touched.
  const ScopedEnv serverName("JACK_DEFAULT_SERVER", server);
  const ScopedEnv noReservation("JACK_NO_AUDIO_RESERVATION", "1");
  const ScopedEnv noAutostart("JACK_NO_START_SERVER", "1");
  {
    const Child jackd({"jackd", "-n", server, "-d", "dummy", "-r", "48000", "-p", "256"},
                      dir / "jackd.log");
    ASSERT_TRUE(jackd.started());
    std::unique_ptr<Child> dump;
    std::vector<std::string> ports;
    ASSERT_TRUE(testing::eventually(
        [&] {
          ports = listMidiPorts();
          if (ports.size() == 1) return true;
          // Until the server is up the listener fails at once (it may not start a server of its
          // own), so it is started again, replacing the last try, until its port shows.
          dump =
              std::make_unique<Child>(std::vector<std::string>{"jack_midi_dump"}, dir / "dump.log");
          std::this_thread::sleep_for(300ms);
          return false;
        },
        30s))
        << contents(dir / "jackd.log") << contents(dir / "dump.log");
    EXPECT_EQ(listMidiOutputs(), (std::vector<std::string>{"synth", "null", ports[0]}));

    {
      auto opened = openMidiOutput("midi-monitor");
      ASSERT_TRUE(opened) << opened.failure().detail;
      EXPECT_EQ(opened->output->name(), ports[0]);
      opened->output->send({0xC3, 77, 0, 2});
      opened->output->send({0x93, 60, 100, 3});
    }
    EXPECT_TRUE(testing::eventually([&] {
      const std::string dumped = contents(dir / "dump.log");
      return dumped.find("bf 7b 00") != std::string::npos;
    })) << contents(dir / "dump.log");
    const std::string dumped = contents(dir / "dump.log");
    const auto program = dumped.find("c3 4d\n");
    const auto noteOn = dumped.find("93 3c 64");
    const auto allOff = dumped.find("b3 7b 00");
    EXPECT_NE(program, std::string::npos) << dumped;
    EXPECT_LT(program, noteOn) << dumped;
    EXPECT_LT(noteOn, allOff) << dumped;
  }
}

}  // namespace
}  // namespace kanata
