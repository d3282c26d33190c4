#include "platform/qt/pulse_beeper.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/beep_sound.h"

namespace vorta {
namespace {

using namespace beep_sound;

// The stream is kept this long after it should have played out, in case the
// server is a little late.
constexpr auto kDryMargin = std::chrono::milliseconds(100);
constexpr auto kLongAfter = std::chrono::hours(1);

int Samples(double seconds) { return static_cast<int>(seconds * PulseBeeper::kRate); }

pa_simple* Connect(int& error) {
  const pa_sample_spec sample_format{PA_SAMPLE_S16LE, PulseBeeper::kRate, 1};
  // About one beep of buffer: playback starts as soon as the first beep is
  // written, and a busy machine that leaves the thread waiting a while does
  // not break a tone in two.
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<std::uint32_t>(-1);
  buffer.tlength = static_cast<std::uint32_t>(Samples(kToneSeconds + kGapSeconds) * 2);
  buffer.prebuf = static_cast<std::uint32_t>(-1);
  buffer.minreq = static_cast<std::uint32_t>(-1);
  buffer.fragsize = static_cast<std::uint32_t>(-1);
  return pa_simple_new(nullptr, "Vorta", PA_STREAM_PLAYBACK, nullptr, "beep", &sample_format,
                       nullptr, &buffer, &error);
}

// Samples are written a short piece at a time, so that a stop is seen within
// one piece however full the server's buffer is; into a new stream, whose
// buffer holds a beep, the first beep goes whole and playback starts with it
// complete. False when stopped or when the server fails.
bool Write(std::mutex& mutex, const bool& stop, pa_simple* stream, const std::int16_t* samples,
           std::size_t count, bool fresh = false) {
  const std::size_t piece = fresh ? count : PulseBeeper::kRate / 100;
  for (std::size_t at = 0; at < count; at += piece) {
    {
      const std::lock_guard lock(mutex);
      if (stop) return false;
    }
    int error = 0;
    if (pa_simple_write(stream, samples + at, std::min(piece, count - at) * 2, &error) < 0) {
      return false;
    }
  }
  return true;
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

PulseBeeper::PulseBeeper(Clock::duration retry_after)
    : shared_(std::make_shared<Shared>()),
      worker_([shared = shared_, retry_after] { Run(shared, retry_after); }) {}

PulseBeeper::~PulseBeeper() {
  std::unique_lock lock(shared_->mutex);
  shared_->stop = true;
  shared_->queue.clear();
  shared_->wake.notify_all();
  const bool done = shared_->finished.wait_for(lock, kStopWithin, [this] { return shared_->done; });
  lock.unlock();
  if (done) {
    worker_.join();
  } else {
    worker_.detach();
  }
}

void PulseBeeper::Beep() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->queue.push_back(Clock::now());
  }
  shared_->wake.notify_all();
}

void PulseBeeper::WaitUntilIdle() {
  std::unique_lock lock(shared_->mutex);
  shared_->idle.wait(
      lock, [this] { return shared_->stop || (shared_->queue.empty() && !shared_->playing); });
}

void PulseBeeper::Run(const std::shared_ptr<Shared>& shared, Clock::duration retry_after) {
  Shared& s = *shared;
  const std::vector<std::int16_t> beep = BeepSamples();
  const std::vector<std::int16_t> silence(Samples(kGroupGapSeconds), 0);
  pa_simple* stream = nullptr;
  bool told = false;
  bool fresh = false;
  Clock::time_point next_try{};  // no server: not asked again before this
  Clock::time_point last_asked{};
  Clock::time_point dry_at{};  // when all that was written has been played
  const auto more = [&s] { return s.stop || !s.queue.empty(); };
  const auto close = [&stream] {
    pa_simple_free(stream);
    stream = nullptr;
  };

  std::unique_lock lock(s.mutex);
  while (!s.stop) {
    if (s.queue.empty()) {
      // Connected only while there is something to play: an idle stream
      // would keep the sound card awake. No drain: the wait is cut short by
      // a stop or by the next beep.
      if (stream != nullptr) {
        if (s.wake.wait_until(lock, dry_at + kDryMargin, more)) continue;
        lock.unlock();
        close();
        lock.lock();
        continue;
      }
      s.playing = false;
      s.idle.notify_all();
      s.wake.wait(lock, more);
      continue;
    }
    s.playing = true;
    if (stream == nullptr) {
      if (Clock::now() < next_try) {
        s.queue.clear();
        continue;
      }
      lock.unlock();
      int error = 0;
      stream = Connect(error);
      fresh = true;
      lock.lock();
      // Once stopped, nobody is left to hear of it.
      if (s.stop) break;
      if (stream == nullptr && !told) {
        std::fprintf(stderr, "vorta: no sound server (%s); beeps stay silent\n",
                     pa_strerror(error));
        told = true;
      }
      if (stream == nullptr) {
        next_try = Clock::now() + retry_after;
        s.queue.clear();
        continue;
      }
    }

    const Clock::time_point asked = s.queue.front();
    s.queue.pop_front();
    // A new group starts after the group gap; quiet since the stream played
    // out counts towards it.
    std::size_t gap = 0;
    if (asked - last_asked > kGroupWindow) {
      gap = silence.size();
      const double quiet = std::chrono::duration<double>(Clock::now() - dry_at).count();
      if (quiet > 0) gap = quiet >= kGroupGapSeconds ? 0 : gap - Samples(quiet);
    }
    last_asked = asked;
    lock.unlock();
    const bool written = Write(s.mutex, s.stop, stream, silence.data(), gap) &&
                         Write(s.mutex, s.stop, stream, beep.data(), beep.size(), fresh);
    fresh = false;
    lock.lock();
    if (written && !s.queue.empty()) {
      // Still playing when the next beep is written: nothing is asked of the
      // server between beeps, so that none comes late.
      dry_at = Clock::now() + kLongAfter;
    } else if (written) {
      lock.unlock();
      int error = 0;
      const pa_usec_t latency = pa_simple_get_latency(stream, &error);
      const auto left = latency == static_cast<pa_usec_t>(-1) ? std::chrono::microseconds(0)
                                                              : std::chrono::microseconds(latency);
      dry_at = Clock::now() + left;
      lock.lock();
    }
    if (!written && !s.stop) {
      // The server went away: as if there were none.
      lock.unlock();
      close();
      lock.lock();
      next_try = Clock::now() + retry_after;
      s.queue.clear();
    }
  }
  lock.unlock();
  // What the server still holds is dropped with the stream.
  if (stream != nullptr) close();
  lock.lock();
  s.playing = false;
  s.done = true;
  s.idle.notify_all();
  s.finished.notify_all();
}

}  // namespace vorta
