#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vorta {

// Beeps through the desktop's sound server (PulseAudio, or PipeWire's
// PulseAudio service), on X11 and Wayland alike. Each beep is a short tone
// and a gap, so that beeps in a row stay distinct; a worker thread plays
// them, so the game never waits. Beeps asked for together form a group, and
// groups are kept apart by a longer gap. With no server the beeper says so
// once on standard error and stays silent from then on.
class PulseBeeper {
 public:
  static constexpr int kRate = 44100;

  PulseBeeper();
  // Beeps not yet played are dropped.
  ~PulseBeeper();
  PulseBeeper(const PulseBeeper&) = delete;
  PulseBeeper& operator=(const PulseBeeper&) = delete;

  void Beep();
  // Until every beep asked for has been played or given up; for tests.
  void WaitUntilIdle();

  // One beep as played: mono signed 16-bit samples at kRate, tone then gap.
  static std::vector<std::int16_t> BeepSamples();

 private:
  using Clock = std::chrono::steady_clock;
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Clock::time_point> queue_;
  bool playing_ = false;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace vorta
