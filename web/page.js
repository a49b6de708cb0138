// The page around the game: an xterm.js terminal whose keys the game reads
// and which shows the bytes the game writes, each answer told to screen
// readers, the end of a game and a new one, the key buttons, a start that
// fails told in words, and the offline cache. The site's page.js is this
// file after xterm.js's fit addon (web/stage.cmake), so that its strict
// mode is said inside.
(() => {
  "use strict";
  const doboz = document.getElementById("terminal");
  const vege = document.getElementById("vege");
  const uj = document.getElementById("uj");
  const naplo = document.getElementById("naplo");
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

  // huszonegy.js, loaded first, has begun to compile the game (see
  // web/stage.cmake); it is compiled once a page load, and every game of the page
  // starts from that module, so that a page open across a release never
  // mixes its JS with another release's wasm.
  if (typeof WebAssembly !== "object") {
    doboz.hidden = true;
    document.getElementById("gombok").hidden = true;
    baj("nincswasm");
    return;
  }
  if (!(self.huszonegyModul instanceof Promise) || typeof createHuszonegy !== "function" ||
      typeof Terminal !== "function") {
    baj("hianyzik");
    return;
  }

  // The terminal's columns and rows in its box, reckoned before it opens
  // as xterm.js and its fit addon will reckon them (the glyph measured on a
  // canvas, the box and the screen in whole pixels, the scroll bar's 14
  // pixels kept free), so that the fit after opening finds nothing to change.
  // Where no canvas measures text, a guess, which that fit corrects.
  const BETU = 15;
  function meret() {
    const { width, height } = doboz.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    let szeles = 9;
    let magas = 18;
    try {
      const c = new OffscreenCanvas(1, 1).getContext("2d");
      c.font = `${BETU}px monospace`;
      const m = c.measureText("W");
      if (m.width > 0) {
        szeles = m.width;
        magas = Math.ceil((m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) * dpr) / dpr;
      }
    } catch {
      // the guess stands
    }
    return { cols: Math.max(2, hanyfer(Math.trunc(width) - 14, szeles)),
             rows: Math.max(1, hanyfer(Math.trunc(height), magas)) };
  }
  // How many cells of a size fit in a length, as the fit reckons it from
  // the rows' rounded size.
  function hanyfer(hossz, cella) {
    let n = Math.floor(hossz / cella);
    while (n > 1 && Math.floor(hossz / (Math.round(cella * n) / n)) < n) --n;
    return n;
  }

  // The first text is written, wrapped and shown at the size the terminal
  // opens in; the box's changes are fitted after (see nyit).
  Terminal.strings.promptLabel = "A játék billentyűi";
  term = new Terminal({ convertEol: true, cursorBlink: false, scrollback: 5000,
                        fontSize: BETU, ...meret() });
  const illeszto = new FitAddon.FitAddon();
  term.loadAddon(illeszto);
  // For scripts that read what the page shows: its tests, a user's own.
  // `kiirta` settles once xterm.js has parsed every write handed to it;
  // `olvasasok` counts the game's key reads.
  window.huszonegy = { terminal: term, kiirta: () => new Promise((r) => term.write("", r)),
                       get olvasasok() { return jatek === null ? 0 : jatek.huszonegyReads(); } };

  // Opened once the first text has been parsed, so that the terminal's
  // first frame shows it: opened before, it would show an empty screen
  // first and the text a frame later.
  function nyit() {
    term.open(doboz);
    new ResizeObserver(() => illeszto.fit()).observe(doboz);
  }

  // Tab and Shift+Tab move the focus; F5 and Ctrl+R reload; Ctrl+C or
  // Ctrl+Insert over a selection copies it. None of them is the game's.
  term.attachCustomKeyEventHandler((e) => {
    const ctrl = e.ctrlKey && !e.altKey && !e.metaKey;
    if (e.key === "Tab" || e.key === "F5" || (ctrl && /^r$/i.test(e.key))) return false;
    return !(term.hasSelection() && ctrl && (/^c$/i.test(e.key) || e.key === "Insert"));
  });

  // The keys go to the running game, which reads them one at a time
  // (src/console/platform/page-web.js).
  let jatek = null;
  let fut = false;
  function billentyu(szoveg) {
    if (!fut) return;
    try {
      jatek.huszonegyType(szoveg);
    } catch (e) {
      fut = false;
      baj("leallt", e);
    }
  }
  term.onData(billentyu);
  // A key typed while nothing on the page has the focus, as the page opens
  // or after a click on its text, is the game's too, and the terminal then
  // takes the focus. A focused button keeps its Enter and Space, Tab moves
  // the focus as ever, and a key with Ctrl, Alt or Meta stays the browser's.
  const KODOK = { Enter: "\r", Escape: "\x1b", Backspace: "\x7f" };
  document.addEventListener("keydown", (e) => {
    const hol = document.activeElement;
    if (!fut || (hol !== null && hol !== document.body)) return;
    if (e.ctrlKey || e.altKey || e.metaKey || e.isComposing) return;
    const kod = [...e.key].length === 1 ? e.key : KODOK[e.key];
    if (kod === undefined) return;
    e.preventDefault();
    billentyu(kod);
    term.focus();
  });
  for (const gomb of gombok) {
    // The button takes no focus, which stays where the keyboard was.
    gomb.addEventListener("mousedown", (e) => e.preventDefault());
    gomb.addEventListener("click", () => billentyu(gomb.dataset.key));
  }

  // The text of each answer, as the game wrote it since its last key read,
  // goes to the page's own log, which screen readers announce whatever
  // gave the key; the terminal's rows stay for the eye.
  const dekodolo = new TextDecoder();
  let valasz = "";
  function bejelent() {
    const szoveg = valasz.trim();
    valasz = "";
    if (szoveg === "") return;
    const p = document.createElement("p");
    p.textContent = szoveg;
    naplo.append(p);
    while (naplo.childElementCount > 50) naplo.firstElementChild.remove();
  }

  // Lines broken at spaces before the terminal's last column, so that no
  // word is cut on a narrow screen; where every line fits, the text is the
  // game's own.
  let oszlop = 0;
  function tordel(szoveg) {
    let ki = "";
    for (const resz of szoveg.split(/(\n| )/)) {
      if (resz === "\n") {
        oszlop = 0;
      } else if (resz !== "") {
        const hossz = [...resz].length;
        if (resz !== " " && oszlop > 0 && oszlop + hossz > term.cols) {
          ki += "\n";
          oszlop = 0;
        }
        oszlop = (oszlop + hossz) % term.cols;
      }
      ki += resz;
    }
    return ki;
  }
  function kiir(bajtok) {
    const szoveg = dekodolo.decode(bajtok, { stream: true });
    valasz += szoveg;
    term.write(tordel(szoveg));
  }


  function befejez() {
    if (!fut) return;
    fut = false;
    bejelent();
    valasz = vege.querySelector("p").textContent;
    bejelent();
    term.options.disableStdin = true;
    gombokra(false);
    vege.hidden = false;
    document.documentElement.dataset.allapot = "vege";
    uj.focus();
  }

  function indit(m, elso) {
    fut = true;
    valasz = "";
    oszlop = 0;
    vege.hidden = true;
    naplo.replaceChildren();
    if (!elso) term.reset();
    term.options.disableStdin = false;
    gombokra(true);
    document.documentElement.dataset.allapot = "fut";
    // Focused after the first text is shown, which the focus would delay.
    const kep = term.onRender(() => {
      kep.dispose();
      setTimeout(() => term.focus());
    });
    // The contract with the game: src/console/platform/page-web.js.
    jatek = {
      huszonegyWrite: kiir,
      huszonegyRead: bejelent,
      huszonegyEnd: befejez,
      // The page's module, never a fetch of the runtime's own, and
      // instantiated at once: the game's first text goes out in the same
      // task as the page's start, for the next frame to show.
      instantiateWasm: (importok, kesz) => {
        try {
          const peldany = new WebAssembly.Instance(m, importok);
          kesz(peldany, m);
          return peldany.exports;
        } catch (e) {
          baj("leallt", e);
          throw e;
        }
      },
      print: () => {},
      printErr: (s) => console.error(s),
    };
    createHuszonegy(jatek).catch((e) => {
      if (fut) baj("leallt", e);  // the end's own ExitStatus comes after it
    });
    if (elso) term.write("", nyit);  // after the game's first text
  }

  // Refused by a security policy without 'wasm-unsafe-eval', or by a
  // browser that will not compile it.
  self.huszonegyModul.then((m) => {
    uj.addEventListener("click", () => indit(m, false));
    indit(m, true);
  }, (e) => baj("tiltott", e));

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
