// The page around the game: an xterm.js terminal whose keys the game reads
// and which shows the bytes the game writes, the end of a game and a new
// one, the key buttons of a touch screen, and the offline cache.
"use strict";

(() => {
  const doboz = document.getElementById("terminal");
  const vege = document.getElementById("vege");
  const uj = document.getElementById("uj");

  if (typeof WebAssembly !== "object") {
    document.getElementById("hiba").hidden = false;
    doboz.hidden = true;
    document.getElementById("gombok").hidden = true;
    return;
  }

  // The game sees a terminal: \n moves to the start of the next line.
  const term = new Terminal({ convertEol: true, cursorBlink: false,
                              screenReaderMode: true, scrollback: 5000 });
  const illeszto = new FitAddon.FitAddon();
  term.loadAddon(illeszto);
  term.open(doboz);
  // For scripts that read what the page shows: its tests, a user's own.
  // `kiirta` settles once xterm.js has parsed every write handed to it.
  window.huszonegy = { terminal: term, kiirta: () => new Promise((r) => term.write("", r)) };
  illeszto.fit();
  new ResizeObserver(() => illeszto.fit()).observe(doboz);

  // The keys typed and not yet read, as bytes, and the read that waits.
  const kodolo = new TextEncoder();
  let sor = [];
  let varo = null;
  let fut = false;

  function billentyu(szoveg) {
    if (!fut) return;
    sor.push(...kodolo.encode(szoveg));
    if (varo !== null) {
      const ebreszt = varo;
      varo = null;
      ad(ebreszt, sor.shift());
    }
  }
  term.onData(billentyu);
  const gombok = document.querySelectorAll("#gombok button");
  for (const gomb of gombok) {
    gomb.addEventListener("click", () => billentyu(gomb.dataset.key));
  }
  const gombokra = (lehet) => { for (const g of gombok) g.disabled = !lehet; };

  // Gives a waiting key read its key: the game runs on inside this call
  // until its next key read, or to its end. It ends by exit(), which the
  // runtime throws as an ExitStatus, or by returning from main, which
  // leaves this call with no key read asked for.
  const kilepes = (e) => e && e.name === "ExitStatus";
  let olvasasok = 0;
  function ad(ebreszt, bajt) {
    const elotte = olvasasok;
    try {
      ebreszt(bajt);
    } catch (e) {
      if (!kilepes(e)) throw e;
    }
    if (olvasasok === elotte) befejez();
  }

  function befejez() {
    if (!fut) return;
    fut = false;
    term.options.disableStdin = true;
    gombokra(false);
    vege.hidden = false;
    document.documentElement.dataset.allapot = "vege";
    uj.focus();
  }

  function indit() {
    sor = [];
    varo = null;
    fut = true;
    vege.hidden = true;
    term.reset();
    term.options.disableStdin = false;
    gombokra(true);
    document.documentElement.dataset.allapot = "fut";
    term.focus();
    createHuszonegy({
      // The next key for the game's key read: now if one waits, else
      // when one is typed.
      huszonegyKey: (ebreszt) => {
        ++olvasasok;
        if (sor.length > 0) ebreszt(sor.shift());  // no game code runs in it yet
        else varo = ebreszt;
      },
      huszonegyWaiting: () => sor.length,
      huszonegyWrite: (bajtok) => term.write(bajtok),
      onExit: befejez,
      print: () => {},
      printErr: () => {},
    }).catch((e) => { if (!kilepes(e)) throw e; befejez(); });
  }

  uj.addEventListener("click", indit);
  indit();

  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
