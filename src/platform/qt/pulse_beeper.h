#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vorta {

// Beeps through the desktop's sound server (PulseAudio, or PipeWire's
// PulseAudio service), on X11 and Wayland alike. Each beep is a short tone
// and a gap, so that beeps in a row stay distinct; a worker thread plays
// them, so the game never waits. Beeps asked for together form a group, and
// groups are kept apart by a longer gap. With no server the beeper says so
// once on standard error; beeps are then dropped, and a server that comes
// later is tried again at the first beep after a few seconds.
class PulseBeeper {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kRate = 44100;
  static constexpr Clock::duration kRetryAfter = std::chrono::seconds(3);
  // The longest the destructor waits for the worker, whatever the server
  // does; a worker stuck in the sound library is left to end on its own.
  static constexpr Clock::duration kStopWithin = std::chrono::milliseconds(20);

  explicit PulseBeeper(Clock::duration retry_after = kRetryAfter);
  // Beeps not yet played are dropped and what the server holds is cut off.
  ~PulseBeeper();
  PulseBeeper(const PulseBeeper&) = delete;
  PulseBeeper& operator=(const PulseBeeper&) = delete;

  void Beep();
  // Until every beep asked for has been played or given up; for tests.
  void WaitUntilIdle();

  // One beep as played: mono signed 16-bit samples at kRate, tone then gap.
  static std::vector<std::int16_t> BeepSamples();

 private:
  // What the beeper and its worker share; the worker keeps it alive when it
  // outlives the beeper.
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::condition_variable finished;
    std::deque<Clock::time_point> queue;
    bool playing = false;
    bool stop = false;
    bool done = false;
  };

  static void Run(const std::shared_ptr<Shared>& shared, Clock::duration retry_after);

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace vorta
