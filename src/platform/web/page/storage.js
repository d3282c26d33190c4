// What the page keeps in the browser.
//
// The player's own words live in IndexedDB, through Emscripten's IDBFS
// mounted where the program keeps them: loaded before the program starts,
// saved whenever the program says it has written them. The program writes
// them whole and at once, so a save, which runs while the program waits,
// sees a whole file. Tabs of the page tell each other their words
// (BroadcastChannel) and each takes in the others', so that words added in
// two tabs at once are both kept: the files only ever grow to the union.
//
// The kept game (the program's text of the whole game) lives in the page's
// local storage, one text written whole in place of the last: two tabs never
// make a mix of their games, the last move of either is kept.

const kFolder = "/own";
const kOwnWordsFile = kFolder + "/vorta/words.txt";
const kGameKey = "vorta.game";
const kSetAsideKey = "vorta.game.unreadable";
const kChannel = "vorta";

function linesOf(text) {
  return text.split(/\r?\n/).filter((line) => line.trim() !== "");
}

// `said(text)` tells the player what the page cannot keep.
export function createStorage(said) {
  let fs = null;
  let saving = false;
  let again = false;
  let unsaved = false;
  let gameUnkept = false;
  const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(kChannel) : null;

  function readWords() {
    try {
      return fs.readFile(kOwnWordsFile, { encoding: "utf8" });
    } catch {
      return "";
    }
  }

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
        said("Ваш словарь не сохранён в браузере: " + error);
      }
      if (again) {
        again = false;
        save();
      }
    });
  }

  function tellTheOtherTabs() {
    if (channel) channel.postMessage({ kind: "own-words", text: readWords() });
  }

  // Another tab's words: any this one lacks are added to the file, which the
  // program reads again when it looks at the words next.
  function takeIn(text) {
    if (!fs) return;
    const mine = readWords();
    const have = new Set(linesOf(mine));
    const missing = linesOf(text).filter((word) => !have.has(word));
    if (missing.length === 0) return;
    const joined = (mine === "" || mine.endsWith("\n") ? mine : mine + "\n") +
                   missing.join("\n") + "\n";
    try {
      fs.mkdirTree(kFolder + "/vorta");
    } catch {
      // There already.
    }
    fs.writeFile(kOwnWordsFile, joined);
    unsaved = true;
    save();
    tellTheOtherTabs();
  }

  if (channel) {
    channel.onmessage = (e) => {
      if (e.data && e.data.kind === "own-words" && typeof e.data.text === "string") takeIn(e.data.text);
    };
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
      tellTheOtherTabs();
    },
    // The kept game's text, empty for none.
    keptGame() {
      try {
        return localStorage.getItem(kGameKey) || "";
      } catch {
        return "";
      }
    },
    keepGame(text) {
      try {
        localStorage.setItem(kGameKey, text);
        gameUnkept = false;
      } catch (error) {
        if (gameUnkept) return;
        gameUnkept = true;
        console.warn("game: not kept:", error);
        said("Игра не сохраняется в этом браузере (" + (error && error.name ? error.name : error) +
             "): после перезагрузки её не будет.");
      }
    },
    // A kept game the program cannot read is put aside, where it can still be
    // looked at, and no longer offered.
    setAsideKeptGame() {
      try {
        const text = localStorage.getItem(kGameKey);
        if (text !== null) localStorage.setItem(kSetAsideKey, text);
        localStorage.removeItem(kGameKey);
      } catch {
        // Nothing to put aside.
      }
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
