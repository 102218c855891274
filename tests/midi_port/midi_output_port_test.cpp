// A MIDI port end to end, without sound hardware: a private JACK server on its dummy back end,
// jack_midi_dump listening on it, and our port output sending to that. Skipped where JACK's
// programs are not installed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef KANATA_HAVE_JACK
#include <jack/jack.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../midi/midi_player_test_util.h"
#include "core/language.h"
#include "midi/jack_port_output.h"
#include "midi/midi_output_open.h"
#include "midi/midi_output_quiet.h"
#include "midi/port_output.h"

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

#ifdef KANATA_HAVE_JACK
struct JackClientCloser {
  void operator()(jack_client_t* client) const { jack_client_close(client); }
};
using JackClient = std::unique_ptr<jack_client_t, JackClientCloser>;
#endif

// A private JACK server for each test, on its dummy back end, so that a user's JACK session is
// never touched. Set up once the server takes clients.
class JackPort : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!installed("jackd") || !installed("jack_midi_dump"))
      GTEST_SKIP() << "JACK (jackd2) is not installed";
    jackd_ = std::make_unique<Child>(
        std::vector<std::string>{"jackd", "-n", server_, "-d", "dummy", "-r", "48000", "-p", "256"},
        dir() / "jackd.log");
    ASSERT_TRUE(jackd_->started());
#ifdef KANATA_HAVE_JACK
    // Asking before the server is up makes libjack print each time.
    quietSoundLibraryDiagnostics();
    ASSERT_TRUE(testing::eventually(
        [&] {
          jack_status_t status{};
          client_.reset(jack_client_open("kanata-listener", JackNoStartServer, &status));
          return client_ != nullptr;
        },
        30s))
        << contents(dir() / "jackd.log");
#else
    GTEST_SKIP() << "built without JACK";
#endif
  }

  void TearDown() override {
#ifdef KANATA_HAVE_JACK
    client_.reset();
#endif
  }

  const fs::path& dir() const {
    return scratch_.path;
  }

  const ScratchDir scratch_;
  const std::string server_ = "kanata-test-" + std::to_string(getpid());
  const ScopedEnv serverName_{"JACK_DEFAULT_SERVER", server_};
  const ScopedEnv noReservation_{"JACK_NO_AUDIO_RESERVATION", "1"};
  const ScopedEnv noAutostart_{"JACK_NO_START_SERVER", "1"};
  std::unique_ptr<Child> jackd_;
#ifdef KANATA_HAVE_JACK
  JackClient client_;  // the test's own client, for listeners it controls
#endif
};

TEST_F(JackPort, SendsToAJackMidiPortAndSilencesItOnClose) {
  const Child dump({"jack_midi_dump"}, dir() / "dump.log");
  ASSERT_TRUE(dump.started());
  std::vector<std::string> ports;
  ASSERT_TRUE(testing::eventually(
      [&] {
        ports = listMidiPorts();
        return ports.size() == 1;
      },
      30s))
      << contents(dir() / "dump.log");
  EXPECT_EQ(listMidiOutputs(), (std::vector<std::string>{"synth", "null", ports[0]}));

  {
    // The listener's port shows before its program is active; opening waits for that and for
    // the connection before it returns.
    auto opened = openMidiOutput("midi-monitor");
    ASSERT_TRUE(opened) << opened.failure().detail;
    EXPECT_EQ(opened->output->name(), ports[0]);
    opened->output->send({0xC3, 77, 0, 2});
    opened->output->send({0x93, 60, 100, 3});
  }
  // Closing returns once the messages have left; the listener writes them down on its own time.
  EXPECT_TRUE(testing::eventually(
      [&] { return contents(dir() / "dump.log").find("bf 7b 00") != std::string::npos; }, 30s))
      << contents(dir() / "dump.log");
  const std::string dumped = contents(dir() / "dump.log");
  const auto program = dumped.find("c3 4d\n");
  const auto noteOn = dumped.find("93 3c 64");
  const auto allOff = dumped.find("b3 7b 00");
  EXPECT_NE(program, std::string::npos) << dumped;
  EXPECT_LT(program, noteOn) << dumped;
  EXPECT_LT(noteOn, allOff) << dumped;
}

#ifdef KANATA_HAVE_JACK
TEST_F(JackPort, APortWhoseProgramIsNotYetActiveIsNotReportedOpen) {
  const LanguageScope english(Language::English);  // the wording checked is the English one
  // A listener that has made its port but not started: JACK refuses every connection to it.
  ASSERT_NE(jack_port_register(client_.get(), "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0),
            nullptr);
  const std::string port = "kanata-listener:in";
  ASSERT_EQ(listMidiPorts(), std::vector<std::string>{port});

  const auto refused = openJackMidiPort(port, 300ms);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.failure().detail, "cannot open the MIDI port " + port +
                                          ": the port's program did not accept the connection");

  ASSERT_EQ(jack_activate(client_.get()), 0);
  auto opened = openMidiOutput(port);
  ASSERT_TRUE(opened) << opened.failure().detail;
  EXPECT_EQ(opened->output->name(), port);

  EXPECT_FALSE(openJackMidiPort("kanata-listener:gone"));
}
#endif

}  // namespace
}  // namespace kanata
