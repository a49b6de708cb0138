// The page around the game: an xterm.js terminal whose keys the game reads
// and which shows the bytes the game writes, taking over from the page's
// own copy of the first text, with the keys typed before it ran; each
// answer told to screen readers, the end of a game and a new one, the key
// buttons, a start that fails told in words, and the offline cache. The
// site's page.js is this file bundled with xterm.js and its fit addon
// (web/stage.cmake), one classic script, which a page opened from a file
// runs too.
import { FitAddon } from "@xterm/addon-fit";
import { Terminal } from "@xterm/xterm";

(() => {
  "use strict";
  const doboz = document.getElementById("terminal");
  const vege = document.getElementById("vege");
  const uj = document.getElementById("uj");
  const naplo = document.getElementById("naplo");
  const gombok = document.querySelectorAll("#gombok button");
  const gombokra = (lehet) => { for (const g of gombok) g.disabled = !lehet; };
  // The game's first text as the page's HTML shows it before any script
  // has run, and the field that keeps the keys typed meanwhile.
  const masolat = document.getElementById("elso");
  const korai = document.getElementById("korai");

  // A start that fails says why, and what the player can do, outside the
  // terminal; no key is live then.
  const UZENETEK = {
    nincswasm: "Ez a böngésző nem tudja futtatni a játékot, mert nincs benne " +
      "WebAssembly. Próbálja meg egy újabb böngészővel!",
    tiltott: "A játék nem indult el, mert a böngésző vagy a webhely biztonsági " +
      "szabálya nem engedi a WebAssemblyt. Próbálja meg egy újabb böngészővel, " +
      "vagy szóljon a webhely gazdájának!",
    leallt: "A játék hibával leállt. Töltse újra az oldalt!",
    // Kept in the page for web/loader.js, which says it too.
    hianyzik: document.getElementById("hiba").dataset.hianyzik,
  };
  let term = null;
  let allapot = "indul";  // then "fut", "vege", or "hiba" for good
  function baj(miert, e) {
    allapot = "hiba";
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
  if (!(self.huszonegyModul instanceof Promise) || typeof createHuszonegy !== "function") {
    baj("hianyzik");
    return;
  }

  // The terminal draws its text where and as the page's copy does: in the
  // copy's font, its size and its line height, which the page's style
  // gives. xterm.js makes a row the glyph's height in whole device pixels
  // times its lineHeight, rounded down: the factor that gives the copy's
  // line height, and none below 1, which xterm.js refuses (a font taller
  // than the line, where the rows are a little apart from the copy's).
  const betu = getComputedStyle(masolat);
  const BETU = parseFloat(betu.fontSize);
  const SOR = parseFloat(betu.lineHeight);
  const CSALAD = betu.fontFamily;
  // The terminal's columns and rows in its box, and its line height,
  // reckoned before it opens as xterm.js and its fit addon will reckon
  // them (the glyph measured on a canvas, the box and the screen in whole
  // pixels, the scroll bar's 14 pixels kept free), so that the fit after
  // opening finds nothing to change. Where no canvas measures text, a
  // guess, which that fit corrects.
  function meret() {
    const { width, height } = doboz.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    let szeles = 9;
    let betumagas = Math.floor(SOR * dpr);
    try {
      const c = new OffscreenCanvas(1, 1).getContext("2d");
      c.font = `${BETU}px ${CSALAD}`;
      const m = c.measureText("W");
      if (m.width > 0) {
        szeles = m.width;
        betumagas = Math.ceil((m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) * dpr);
      }
    } catch {
      // the guess stands
    }
    // A hair over the quotient, so that the product's rounding down lands
    // on the line and not a pixel short of it.
    const lineHeight = Math.max(1, (Math.floor(SOR * dpr) + 1e-3) / betumagas);
    const magas = Math.floor(betumagas * lineHeight) / dpr;
    return { cols: Math.max(2, hanyfer(Math.trunc(width) - 14, szeles)),
             rows: Math.max(1, hanyfer(Math.trunc(height), magas)), lineHeight };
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
                        fontSize: BETU, fontFamily: CSALAD, ...meret() });
  const illeszto = new FitAddon();
  term.loadAddon(illeszto);
  // For scripts that read what the page shows: its tests, a user's own.
  // `kiirta` settles once xterm.js has parsed every write handed to it;
  // `olvasasok` counts the game's key reads.
  window.huszonegy = { terminal: term, kiirta: () => new Promise((r) => term.write("", r)),
                       get olvasasok() { return jatek === null ? 0 : jatek.huszonegyReads(); } };

  // Opened once the first text has been parsed, so that the terminal's
  // first frame shows it: opened before, it would show an empty screen
  // first and the text a frame later.
  // The keys typed meanwhile go to the terminal from its opening, every
  // key as it sends them: the early field takes text, not arrows.
  function nyit() {
    term.open(doboz);
    new ResizeObserver(() => illeszto.fit()).observe(doboz);
    term.focus();
    korai.remove();
  }

  // Tab and Shift+Tab move the focus; F5 and Ctrl+R reload; Ctrl+C or
  // Ctrl+Insert over a selection copies it. None of them is the game's.
  term.attachCustomKeyEventHandler((e) => {
    const ctrl = e.ctrlKey && !e.altKey && !e.metaKey;
    if (e.key === "Tab" || e.key === "F5" || (ctrl && /^r$/i.test(e.key))) return false;
    return !(term.hasSelection() && ctrl && (/^c$/i.test(e.key) || e.key === "Insert"));
  });

  // The keys go to the running game, which reads them one at a time
  // (src/console/platform/page-web.js); those given before the first game
  // runs wait for it, in order.
  let jatek = null;
  let elore = "";
  function billentyu(szoveg) {
    if (allapot === "indul") elore += szoveg;
    if (allapot !== "fut") return;
    try {
      jatek.huszonegyType(szoveg);
    } catch (e) {
      baj("leallt", e);
    }
  }
  term.onData(billentyu);
  // What was typed or pasted into the page's early field, before this
  // script ran and until the terminal has the focus: the game's keys, an
  // Enter as the terminal sends it. A composition gives its text at its
  // end.
  function korabbi() {
    const szoveg = korai.value.replace(/\r?\n/g, "\r");
    korai.value = "";
    if (szoveg !== "") billentyu(szoveg);
  }
  korai.addEventListener("input", (e) => { if (!e.isComposing) korabbi(); });
  korai.addEventListener("compositionend", korabbi);
  korabbi();
  // A key typed while nothing on the page has the focus, as the page opens
  // or after a click on its text, is the game's too, and the terminal then
  // takes the focus. A focused button keeps its Enter and Space, Tab moves
  // the focus as ever, and a key with Ctrl, Alt or Meta stays the browser's.
  const KODOK = { Enter: "\r", Escape: "\x1b", Backspace: "\x7f" };
  document.addEventListener("keydown", (e) => {
    const hol = document.activeElement;
    if (allapot === "vege" || allapot === "hiba" || (hol !== null && hol !== document.body)) return;
    if (e.ctrlKey || e.altKey || e.metaKey || e.isComposing) return;
    const kod = [...e.key].length === 1 ? e.key : KODOK[e.key];
    if (kod === undefined) return;
    e.preventDefault();
    billentyu(kod);
    if (term.element === undefined) korai.focus();  // not opened yet
    else term.focus();
  });
  for (const gomb of gombok) {
    // The button takes no focus, which stays where the keyboard was.
    gomb.addEventListener("mousedown", (e) => e.preventDefault());
    gomb.addEventListener("click", () => billentyu(gomb.dataset.key));
  }
  gombokra(true);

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
    if (allapot !== "fut") return;
    allapot = "vege";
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
    allapot = "fut";
    valasz = "";
    oszlop = 0;
    if (!elso) {
      // The keyboard goes to the terminal before the end's box, which had
      // it, is hidden: a focus lost with its element leaves a screen
      // reader in its browse mode, where the game's keys are its own.
      // Firefox tells a screen reader of a focus at its next frame, after
      // a hiding of the same frame: the box goes the frame after.
      term.focus();
      requestAnimationFrame(() => requestAnimationFrame(() => { vege.hidden = true; }));
    }
    naplo.replaceChildren();
    if (!elso) term.reset();
    term.options.disableStdin = false;
    gombokra(true);
    document.documentElement.dataset.allapot = "fut";
    // The page's copy, painted before this script ran (web/loader.js),
    // steps aside once the terminal has drawn the same text under it.
    if (elso) {
      const kep = term.onRender(() => {
        kep.dispose();
        masolat.hidden = true;
      });
    }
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
      if (allapot === "fut") baj("leallt", e);  // the end's own ExitStatus comes after it
    });
    if (!elso) return;
    billentyu(elore);
    elore = "";
    term.write("", nyit);  // after the game's first text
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
