// What the page keeps in the browser: the player's own words, in IndexedDB
// through Emscripten's IDBFS mounted where the program keeps them. They are
// loaded before the program starts and saved whenever the program says it
// has written them. It writes them whole and at once, never across a yield,
// so a save, which runs while the program waits, always sees a whole file.

const kFolder = "/own";
const kOwnWordsFile = kFolder + "/vorta/words.txt";

export function createStorage() {
  let fs = null;
  let saving = false;
  let again = false;
  let unsaved = false;

  function save() {
    if (!fs) return;
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    unsaved = false;
    fs.syncfs(false, (error) => {
      saving = false;
      if (error) {
        unsaved = true;
        console.warn("own words: not saved:", error);
      }
      if (again) {
        again = false;
        save();
      }
    });
  }

  // A save that failed gets another chance when the page is left.
  window.addEventListener("pagehide", () => {
    if (unsaved) save();
  });

  return {
    // Before the program starts, with its file system.
    load(module) {
      return new Promise((resolve) => {
        try {
          module.FS.mkdir(kFolder);
          module.FS.mount(module.FS.filesystems.IDBFS, {}, kFolder);
        } catch (error) {
          console.warn("own words: no storage:", error);
          resolve();
          return;
        }
        fs = module.FS;
        fs.syncfs(true, (error) => {
          if (error) console.warn("own words: not loaded:", error);
          resolve();
        });
      });
    },
    ownWordsFile() {
      return kOwnWordsFile;
    },
    // The program has written its own words.
    written() {
      unsaved = true;
      save();
    },
    // For the page's tests: the file as stored, and whether a change waits
    // to be saved.
    ownWordsText() {
      try {
        return fs ? fs.readFile(kOwnWordsFile, { encoding: "utf8" }) : null;
      } catch {
        return null;
      }
    },
    pending() {
      return saving || unsaved;
    },
  };
}
