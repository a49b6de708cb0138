// The page around the game: an xterm.js terminal whose keys the game reads
// and which shows the bytes the game writes, the end of a game and a new
// one, the key buttons of a touch screen, a start that fails told in
// words, and the offline cache.
"use strict";

(() => {
  const doboz = document.getElementById("terminal");
  const vege = document.getElementById("vege");
  const uj = document.getElementById("uj");
  const gombok = document.querySelectorAll("#gombok button");
  const gombokra = (lehet) => { for (const g of gombok) g.disabled = !lehet; };

  // A start that fails says why, and what the player can do, outside the
  // terminal; no key is live then.
  const UZENETEK = {
    nincswasm: "Ez a böngésző nem tudja futtatni a játékot, mert nincs benne " +
      "WebAssembly. Próbálja meg egy újabb böngészővel!",
    hianyzik: "A játék nem töltődött be, mert a fájljai nem érhetők el. Töltse " +
      "újra az oldalt, és ha így sem megy, szóljon a webhely gazdájának!",
    tiltott: "A játék nem indult el, mert a böngésző vagy a webhely biztonsági " +
      "szabálya nem engedi a WebAssemblyt. Próbálja meg egy újabb böngészővel, " +
      "vagy szóljon a webhely gazdájának!",
    leallt: "A játék hibával leállt. Töltse újra az oldalt!",
  };
  let term = null;
  function baj(miert, e) {
    if (e !== undefined) console.error(e);
    const hiba = document.getElementById("hiba");
    hiba.textContent = UZENETEK[miert];
    hiba.hidden = false;
    gombokra(false);
    if (term !== null) term.options.disableStdin = true;
    document.documentElement.dataset.allapot = "hiba";
  }

  if (typeof WebAssembly !== "object") {
    doboz.hidden = true;
    document.getElementById("gombok").hidden = true;
    baj("nincswasm");
    return;
  }
  // The game's wasm comes as base64 in a script (huszonegy-wasm.js), so
  // that the page plays from a file too and fetches nothing. It is compiled
  // once a page load, and every game of the page starts from that module:
  // a page open across a release never mixes its JS with another wasm.
  if (typeof self.huszonegyWasm !== "string" || typeof createHuszonegy !== "function") {
    baj("hianyzik");
    return;
  }
  const bajtok = Uint8Array.from(atob(self.huszonegyWasm), (c) => c.charCodeAt(0));
  const modul = WebAssembly.compile(bajtok);

  // The game sees a terminal: \n moves to the start of the next line.
  term = new Terminal({ convertEol: true, cursorBlink: false,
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
  for (const gomb of gombok) {
    gomb.addEventListener("click", () => billentyu(gomb.dataset.key));
  }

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
      if (!kilepes(e)) {
        fut = false;
        baj("leallt", e);
        return;
      }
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

  function indit(m) {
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
      huszonegyWrite: (b) => term.write(b),
      // The page's module, never a fetch of the runtime's own.
      instantiateWasm: (importok, kesz) => {
        WebAssembly.instantiate(m, importok).then((p) => kesz(p, m),
                                                  (e) => baj("tiltott", e));
        return {};
      },
      onExit: befejez,
      print: () => {},
      printErr: (s) => console.error(s),
    }).catch((e) => {
      if (kilepes(e)) befejez();
      else baj("leallt", e);
    });
  }

  // Refused by a security policy without 'wasm-unsafe-eval', or by a
  // browser that will not compile it.
  modul.then((m) => {
    uj.addEventListener("click", () => indit(m));
    indit(m);
  }, (e) => baj("tiltott", e));

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
