/*
 * Hands the beep constants to the page's sound object once, at construction, so that each later
 * beep is a bare call. Ending the program goes to the callback given at construction.
 */
#include "platform/web/web_system.h"

#include <emscripten.h>

#include "platform/beep_sound.h"

namespace vorta {
namespace {

// The constructor calls this at once, so Module["page"].sound must exist before a WebSystem is
// made.
EM_JS(void, vorta_page_set_beep,
      (double tone_hz, double tone_seconds, double fade_seconds, double gap_seconds,
       double group_gap_seconds, double amplitude),
      {
        Module["page"].sound.configure({
          toneHz : tone_hz,
          toneSeconds : tone_seconds,
          fadeSeconds : fade_seconds,
          gapSeconds : gap_seconds,
          groupGapSeconds : group_gap_seconds,
          amplitude : amplitude
        });
      });
EM_JS(void, vorta_page_beep, (), { Module["page"].sound.beep(); });

}  // namespace

WebSystem::WebSystem(std::function<void()> terminate) : terminate_(std::move(terminate)) {
  using namespace beep_sound;
  vorta_page_set_beep(kToneHz, kToneSeconds, kFadeSeconds, kGapSeconds, kGroupGapSeconds,
                      kAmplitude);
}

void WebSystem::Beep() { vorta_page_beep(); }

void WebSystem::Terminate() {
  if (terminate_) {
    terminate_();
  } else {
    // An empty callback falls back to the standard end, since calling an empty std::function would
    // throw.
    StdSystem::Terminate();
  }
}

}  // namespace vorta
