#pragma once

#include <chrono>

namespace vorta {

// How a beep sounds, the same through every back end: a short tone and a gap,
// so that beeps in a row stay distinct. Beeps asked for together form a
// group, and groups are kept apart by a longer gap. The sound server's beeper
// takes beeps asked for within the group window as together; the web page
// those asked for while the program kept the thread.
namespace beep_sound {
inline constexpr double kToneHz = 880.0;
inline constexpr double kToneSeconds = 0.08;
inline constexpr double kFadeSeconds = 0.005;  // no click at either end
inline constexpr double kGapSeconds = 0.07;
inline constexpr double kGroupGapSeconds = 0.18;
inline constexpr double kAmplitude = 0.3;
inline constexpr auto kGroupWindow = std::chrono::milliseconds(50);
}  // namespace beep_sound

}  // namespace vorta
