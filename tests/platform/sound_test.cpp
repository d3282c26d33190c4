/*
 * Tests the sound path from a request for a beep to the samples that come out. Beeps asked of
 * PulseBeeper, of QtSystem or by judging a word go to a private PulseAudio server, whose sink is
 * recorded through its monitor and searched for separate bursts. PULSE_SERVER chooses the server,
 * so each test sets it before making its beeper and clears it at the end. Absent, mute and late
 * servers cover the failures. Without PulseAudio, the tests that listen are skipped and the
 * teardown test keeps only its mute cases.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pulse/simple.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game_fixture.h"
#include "platform/qt/pulse_beeper.h"
#include "platform/qt/qt_system.h"
#include "turns/word_judge.h"

extern char** environ;

namespace vorta {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Samples per second, shared by the sink, the recording and the burst search. They must agree, or
// positions in the recording turn into wrong milliseconds.
constexpr int kRate = 44100;

// Tries the folders of PATH in order and returns the first entry with execute permission, or an
// empty string when none has it.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// A sound server of the test's own: PulseAudio with one null sink, in a
// private runtime folder, reachable only through its own socket. Needs no
// user session and runs as root as well.
class NullSinkServer {
 public:
  // Returns once the socket exists, or with problem_ set. A child that is still running keeps its
  // number in pid_ for the destructor, even when the wait for the socket ran out.
  NullSinkServer() : dir_(Folder()) {
    fs::create_directories(dir_ / "run");
    const std::string program = FindProgram("pulseaudio");
    if (program.empty()) {
      problem_ = "pulseaudio is not installed";
      return;
    }
    // The stream is a temporary, closed at the end of the statement, so the script is complete on
    // disk before the server reads it. Record relies on the sink name: it opens "beeps.monitor".
    std::ofstream(dir_ / "server.pa")
        << "load-module module-null-sink sink_name=beeps rate=" << kRate << " channels=1\n"
        << "set-default-sink beeps\n"
        << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << Socket() << "\n";
    const std::string config = "-F" + (dir_ / "server.pa").string();
    // Without daemonizing, the spawned process is the server itself, so pid_ is the one to signal
    // and wait for. "-n" leaves out the default script, and the idle time of -1 keeps the server
    // up while no client is connected.
    std::vector<std::string> args = {
        program, "--daemonize=no",    "--exit-idle-time=-1", "-n",
        config,  "--use-pid-file=no", "--disallow-exit",     "--log-target=stderr"};
    // This replaces the whole environment, so a PULSE_SERVER set by a test does not reach the
    // server.
    std::vector<std::string> env = {"PULSE_RUNTIME_PATH=" + (dir_ / "run").string(),
                                    "PULSE_STATE_PATH=" + (dir_ / "run").string(),
                                    "HOME=" + dir_.string(), "PATH=/usr/bin:/bin"};
    // These pointers reach into the strings of args and env, which must stay unchanged until the
    // spawn. Both arrays have to end in a null pointer.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string log = (dir_ / "server.log").string();
    // Standard output is opened first and standard error then copied from it. The other way round,
    // errors would miss the log from which the problem text is taken.
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    const int spawned =
        posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself. After a failure pid_ has no reliable value, so
    // it goes back to 0 and the destructor signals nobody.
    if (spawned != 0) {
      pid_ = 0;
      problem_ = "pulseaudio could not be started";
      return;
    }
    // Waits at most 100 times 50 ms, about five seconds. A child that has ended is reaped here and
    // pid_ cleared, since its number may then belong to another process.
    for (int i = 0; i < 100 && !fs::exists(Socket()); ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      std::this_thread::sleep_for(50ms);
    }
    if (!fs::exists(Socket())) {
      std::ifstream in(log);
      std::string last, line;
      while (std::getline(in, line)) last = line;
      problem_ = "pulseaudio did not come up: " + last;
    }
  }

  // Waits for the server to end before removing the folder it writes to. The error code form of
  // remove_all reports a failure without throwing out of the destructor.
  ~NullSinkServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Empty while the server runs.
  const std::string& Problem() const { return problem_; }
  std::string Socket() const { return SocketBeforeStart(); }
  // Where the socket will be, for a client that comes first.
  static std::string SocketBeforeStart() { return (Folder() / "native").string(); }

 private:
  // Depends on the process number alone, so the address is known before a server exists. Two
  // servers in one process would share the folder, so only one may live at a time.
  static fs::path Folder() {
    return fs::temp_directory_path() / ("vorta-sound-" + std::to_string(getpid()));
  }

  fs::path dir_;
  pid_t pid_ = 0;
  std::string problem_;
};

// What the sink plays, recorded from its monitor for a fixed time.
std::vector<std::int16_t> Record(const std::string& server, std::chrono::milliseconds length,
                                 const std::function<void()>& meanwhile) {
  const pa_sample_spec sample_format{PA_SAMPLE_S16LE, kRate, 1};
  // Small fragments: by default the server hands out about two seconds at a time.
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  // In bytes: 441 samples of two bytes, 882 in all, make 10 ms.
  buffer.fragsize = kRate / 100 * 2;
  int error = 0;
  pa_simple* stream = pa_simple_new(server.c_str(), "vorta-test", PA_STREAM_RECORD, "beeps.monitor",
                                    "monitor", &sample_format, nullptr, &buffer, &error);
  // No recording and no call of meanwhile: callers see an empty vector.
  if (stream == nullptr) return {};
  // For 800 ms this is 44100 * 800 / 1000 = 35280 samples.
  std::vector<std::int16_t> samples(kRate * length.count() / 1000);
  // Reads while meanwhile runs, on a stream that is already connected, so the first beep is not
  // missed. The samples belong to this thread until the join.
  std::thread reader([&] {
    constexpr std::size_t kChunk = kRate / 100;
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
      const std::size_t n = std::min(kChunk, samples.size() - at);
      pa_simple_read(stream, samples.data() + at, n * 2, &error);
    }
  });
  meanwhile();
  reader.join();
  pa_simple_free(stream);
  return samples;
}

// The starts, in milliseconds, of separate bursts of sound: loud 5 ms
// windows, apart by at least 30 ms of quiet.
std::vector<int> BurstStarts(const std::vector<std::int16_t>& samples) {
  constexpr std::size_t kWindow = kRate / 200;
  constexpr int kQuietWindowsBetween = 6;
  std::vector<int> starts;
  // Starts as if enough quiet had passed, so a burst in the very first window counts.
  int quiet = kQuietWindowsBetween;
  for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
    double energy = 0;
    // Summed as double: 220 squares of up to 32768 * 32768 would overflow an int.
    for (std::size_t i = at; i < at + kWindow; ++i) energy += double(samples[i]) * samples[i];
    const bool loud = std::sqrt(energy / kWindow) > 1000;
    // With windows 0 to 3 loud, 4 to 9 quiet and 10 loud, the starts are 0 and 2200 * 1000 / 44100
    // = 49. One quiet window fewer and it would all be one burst.
    if (loud && quiet >= kQuietWindowsBetween)
      starts.push_back(static_cast<int>(at * 1000 / kRate));
    quiet = loud ? 0 : quiet + 1;
  }
  return starts;
}

TEST(PulseBeeperTest, WithNoSoundServerItSaysSoOnceAndStaysSilent) {
  setenv("PULSE_SERVER", "unix:/nonexistent/vorta-test-socket", 1);
  ::testing::internal::CaptureStderr();
  {
    // The inner scope ends the beeper before the capture does, so a line printed during teardown
    // would be counted too.
    PulseBeeper beeper(200ms);
    for (int i = 0; i < 4; ++i) beeper.Beep();
    beeper.WaitUntilIdle();
    beeper.Beep();
    beeper.WaitUntilIdle();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("PULSE_SERVER");
  EXPECT_EQ(said.rfind("vorta: no sound server (", 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// A sound server that takes connections and never says a word.
class SilentServer {
 public:
  // A name left over from an earlier run would make bind fail, so it is removed first.
  SilentServer() : path_(fs::temp_directory_path() / ("vorta-silent-" + std::to_string(getpid()))) {
    fs::remove(path_);
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
    // No accept follows: the kernel completes connections from the backlog, so a client gets
    // through and then waits for an answer.
    listening_ = socket_ >= 0 &&
                 bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 listen(socket_, 16) == 0;
  }
  ~SilentServer() {
    if (socket_ >= 0) close(socket_);
    fs::remove(path_);
  }
  bool Listening() const { return listening_; }
  std::string Address() const { return "unix:" + path_.string(); }

 private:
  fs::path path_;
  int socket_ = -1;
  bool listening_ = false;
};

template <typename Action>
std::chrono::milliseconds Timed(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

// A computer move's eight beeps are queued (and some already play) when the
// program ends: the beeper is gone within 100 ms, server or not.
TEST(PulseBeeperTest, StopsWithin100MsWhateverIsQueuedAndWhateverTheServerDoes) {
  SilentServer silent;
  ASSERT_TRUE(silent.Listening());
  NullSinkServer server;
  struct Case {
    std::string address;
    std::chrono::milliseconds after;
  };
  // Teardown is tried right after queueing and again 300 ms later, when the beeper has had time to
  // reach the server.
  std::vector<Case> cases = {{silent.Address(), 0ms}, {silent.Address(), 300ms}};
  if (server.Problem().empty()) {
    cases.push_back({"unix:" + server.Socket(), 0ms});
    cases.push_back({"unix:" + server.Socket(), 300ms});
  } else {
    std::printf("no sound server for the playing cases: %s\n", server.Problem().c_str());
  }
  for (const Case& c : cases) {
    setenv("PULSE_SERVER", c.address.c_str(), 1);
    auto beeper = std::make_unique<PulseBeeper>();
    for (int i = 0; i < 8; ++i) beeper->Beep();
    std::this_thread::sleep_for(c.after);
    // Only the destructor is timed, not the making of the beeper or the queueing.
    const auto took = Timed([&] { beeper.reset(); });
    EXPECT_LT(took, 100ms) << c.address << " after " << c.after.count() << " ms";
    std::printf("teardown, %s, beeps queued %lld ms before: %lld ms\n", c.address.c_str(),
                static_cast<long long>(c.after.count()), static_cast<long long>(took.count()));
  }
  unsetenv("PULSE_SERVER");
}

// None at the first beep: one line on standard error; the server that comes
// later plays the first beep asked for after the pause between tries.
TEST(PulseBeeperTest, ASoundServerThatStartsLaterIsUsedFromTheNextBeep) {
  const std::string address = "unix:" + NullSinkServer::SocketBeforeStart();
  setenv("PULSE_SERVER", address.c_str(), 1);
  ::testing::internal::CaptureStderr();
  PulseBeeper beeper(200ms);
  beeper.Beep();
  beeper.WaitUntilIdle();
  NullSinkServer server;
  // GTEST_SKIP returns from the test, so the capture and the variable are put back first.
  if (!server.Problem().empty()) {
    ::testing::internal::GetCapturedStderr();
    unsetenv("PULSE_SERVER");
    GTEST_SKIP() << "no sound server for the test: " << server.Problem();
  }
  // Longer than the beeper's 200 ms pause, so the next beep may try the server again.
  std::this_thread::sleep_for(250ms);
  const std::vector<int> starts = BurstStarts(Record(address, 800ms, [&] { beeper.Beep(); }));
  beeper.WaitUntilIdle();
  const std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("PULSE_SERVER");
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

class SoundTest : public testing::GameFixture {};

TEST_F(SoundTest, BeepsAreHeardOneByOneAndInTheirGroups) {
  NullSinkServer server;
  if (!server.Problem().empty())
    GTEST_SKIP() << "no sound server for the test: " << server.Problem();
  const std::string address = "unix:" + server.Socket();
  setenv("PULSE_SERVER", address.c_str(), 1);

  WriteWords({testing::Cp("КОТ"_cp)});
  StartGame("ВОЛНА"_cp);
  for (const auto& [sound_on, heard] : {std::pair{true, 4}, {false, 0}}) {
    QtSystem system(nullptr);
    Platform platform{hp.canvas, hp.edit, system};
    // The start word traced again through a new letter: refused.
    s.Board(3, 4) = 'X';
    s.TracedLetters.ClearAll();
    const std::string word(std::string_view("ВОЛНА"_cp));
    // Traced letters count from 1: the first letter of the word goes to index 1.
    for (std::size_t i = 0; i < word.size(); ++i) s.TracedLetters[i + 1] = word.substr(i, 1);
    s.TracedCount = static_cast<int>(word.size());
    s.NewRow = 3;
    s.NewCol = 4;
    s.LetterPlaced = 1;
    s.Command = CmdSubmit;
    s.SoundOn = sound_on;

    // Taken before Record connects, so the 300 ms cover opening the stream as well as judging the
    // word.
    const auto started = std::chrono::steady_clock::now();
    const std::vector<std::int16_t> recorded = Record(address, 1500ms, [&] {
      JudgeWord(s, platform);
      EXPECT_LT(std::chrono::steady_clock::now() - started, 300ms) << "the beeps held the game";
    });
    // Must come before the count: an empty recording has no bursts and would pass as silence in
    // the round with sound off.
    ASSERT_FALSE(recorded.empty()) << "the monitor could not be recorded";
    EXPECT_FALSE(s.WordAccepted);
    const int bursts = static_cast<int>(BurstStarts(recorded).size());
    RecordProperty(sound_on ? "bursts_sound_on" : "bursts_sound_off", bursts);
    EXPECT_EQ(bursts, heard) << "sound " << (sound_on ? "on" : "off");
  }

  // Two, then six asked for a moment later (around the computer's
  // placement): eight beeps, the two kept apart from the six, whether the
  // six come while the two still play or after they have been played out.
  for (const auto delay : {120ms, 300ms}) {
    QtSystem system(nullptr);
    const std::vector<int> starts = BurstStarts(Record(address, 2500ms, [&] {
      for (int i = 0; i < 2; ++i) system.Beep();
      std::this_thread::sleep_for(delay);
      for (int i = 0; i < 6; ++i) system.Beep();
    }));
    ASSERT_EQ(starts.size(), 8u) << delay.count() << " ms";
    // Starts 0 and 1 are the pair, 2 to 7 the six. The spacing inside the six is the measure for
    // the rest: with a step of 100 ms, the third beep must start at least 200 ms after the second.
    const int step = starts[4] - starts[3];
    EXPECT_NEAR(starts[1] - starts[0], step, 25);
    EXPECT_GE(starts[2] - starts[1], step + 100) << "the groups run together";
    for (std::size_t i = 3; i < starts.size(); ++i)
      EXPECT_NEAR(starts[i] - starts[i - 1], step, 25);
  }
  unsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace vorta
