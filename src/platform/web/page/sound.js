// The desktop's beeps through Web Audio, once the player has touched the page
// (browsers start sound only then). The tone is the program's: it configures
// it at start-up.

// `suspensions` tells how often the program has given the thread back: beeps
// asked for between two of these were asked for together.
export function createSound(suspensions) {
  let sound = null;
  let audio = null;
  let lastAsked = -1;
  let playhead = 0;
  // Every beep asked for, for the page's tests.
  const log = [];

  function tone(start) {
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = "sine";
    oscillator.frequency.value = sound.toneHz;
    const end = start + sound.toneSeconds;
    gain.gain.setValueAtTime(0, start);
    gain.gain.linearRampToValueAtTime(sound.amplitude, start + sound.fadeSeconds);
    gain.gain.setValueAtTime(sound.amplitude, end - sound.fadeSeconds);
    gain.gain.linearRampToValueAtTime(0, end);
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(start);
    oscillator.stop(end);
  }

  return {
    configure(settings) {
      sound = settings;
    },
    unlock() {
      if (audio === null) {
        const Context = window.AudioContext || window.webkitAudioContext;
        try {
          audio = Context ? new Context() : false;
        } catch {
          audio = false;
        }
      }
      if (audio && audio.state === "suspended") audio.resume();
    },
    beep() {
      const now = performance.now();
      // Beeps asked for together (the program kept the thread from one to
      // the next; on the desktop, within a few milliseconds) form a group; a
      // new group starts after the group gap, less what the sound has been
      // quiet already.
      const newGroup = suspensions() !== lastAsked;
      lastAsked = suspensions();
      const group = log.length === 0 ? 0 : log[log.length - 1].group + (newGroup ? 1 : 0);
      const entry = { at: now, group: group, played: false };
      log.push(entry);
      if (!audio || audio.state !== "running") return;
      const time = audio.currentTime;
      let start = Math.max(time, playhead);
      if (newGroup) {
        const quiet = time - playhead;
        start += quiet >= sound.groupGapSeconds ? 0 : sound.groupGapSeconds - Math.max(quiet, 0);
      }
      tone(start);
      entry.played = true;
      entry.start = start;
      playhead = start + sound.toneSeconds + sound.gapSeconds;
    },
    log: log,
  };
}
