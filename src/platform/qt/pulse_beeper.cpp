#include "platform/qt/pulse_beeper.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/beep_sound.h"

namespace vorta {
namespace {

using namespace beep_sound;

int Samples(double seconds) { return static_cast<int>(seconds * PulseBeeper::kRate); }

pa_simple* Connect() {
  const pa_sample_spec spec{PA_SAMPLE_S16LE, PulseBeeper::kRate, 1};
  // About one beep of buffer: playback starts as soon as the first beep is
  // written, and a busy machine that leaves the thread waiting a while does
  // not break a tone in two.
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  buffer.tlength = static_cast<std::uint32_t>(Samples(kToneSeconds + kGapSeconds) * 2);
  buffer.prebuf = static_cast<std::uint32_t>(-1);
  buffer.minreq = static_cast<std::uint32_t>(-1);
  buffer.fragsize = static_cast<std::uint32_t>(-1);
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "Vorta", PA_STREAM_PLAYBACK, nullptr, "beep", &spec,
                                    nullptr, &buffer, &error);
  if (stream == nullptr) {
    std::fprintf(stderr, "vorta: no sound server (%s); beeps stay silent\n", pa_strerror(error));
  }
  return stream;
}

}  // namespace

std::vector<std::int16_t> PulseBeeper::BeepSamples() {
  const int tone = Samples(kToneSeconds);
  const int fade = Samples(kFadeSeconds);
  std::vector<std::int16_t> samples(tone + Samples(kGapSeconds), 0);
  for (int i = 0; i < tone; ++i) {
    double envelope = 1.0;
    const int from_edge = std::min(i, tone - 1 - i);
    if (from_edge < fade) {
      envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * from_edge / fade);
    }
    const double phase = 2 * std::numbers::pi * kToneHz * i / kRate;
    samples[i] =
        static_cast<std::int16_t>(std::lround(32767 * kAmplitude * envelope * std::sin(phase)));
  }
  return samples;
}

PulseBeeper::PulseBeeper() : worker_([this] { Run(); }) {}

PulseBeeper::~PulseBeeper() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  worker_.join();
}

void PulseBeeper::Beep() {
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(Clock::now());
  }
  wake_.notify_all();
}

void PulseBeeper::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stop_ || (queue_.empty() && !playing_); });
}

void PulseBeeper::Run() {
  const std::vector<std::int16_t> beep = BeepSamples();
  const std::vector<std::int16_t> silence(Samples(kGroupGapSeconds), 0);
  pa_simple* stream = nullptr;
  bool given_up = false;
  Clock::time_point last_asked{};
  Clock::time_point ran_dry{};  // when the last beep had been played

  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) break;
    playing_ = true;
    if (given_up) {
      queue_.clear();
    } else {
      lock.unlock();
      // Connected only while there is something to play: an idle stream
      // would keep the sound card awake.
      if (stream == nullptr) stream = Connect();
      lock.lock();
      if (stream == nullptr) {
        given_up = true;
        queue_.clear();
      }
    }
    bool first = true;
    while (!queue_.empty() && !stop_) {
      const Clock::time_point asked = queue_.front();
      queue_.pop_front();
      // A new group starts after the group gap; a batch that follows a
      // played-out stream has had part of it already.
      std::size_t gap = 0;
      if (asked - last_asked > kGroupWindow) {
        gap = silence.size();
        if (first) {
          const double quiet = std::chrono::duration<double>(Clock::now() - ran_dry).count();
          gap = quiet >= kGroupGapSeconds ? 0 : gap - Samples(quiet);
        }
      }
      last_asked = asked;
      first = false;
      lock.unlock();
      int error = 0;
      if (gap > 0) pa_simple_write(stream, silence.data(), gap * 2, &error);
      pa_simple_write(stream, beep.data(), beep.size() * 2, &error);
      lock.lock();
    }
    if (stream != nullptr) {
      lock.unlock();
      int error = 0;
      pa_simple_drain(stream, &error);
      ran_dry = Clock::now();
      lock.lock();
      if (queue_.empty() || stop_) {
        lock.unlock();
        pa_simple_free(stream);
        stream = nullptr;
        lock.lock();
      }
    }
    if (queue_.empty()) {
      playing_ = false;
      idle_.notify_all();
    }
  }
  playing_ = false;
  idle_.notify_all();
  lock.unlock();
  if (stream != nullptr) pa_simple_free(stream);
}

}  // namespace vorta
