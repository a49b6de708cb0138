// The page for every player, in Chromium and Firefox: the answers told to
// a screen reader whatever gave the key, Tab, keys after a click, paste
// and copy, whole words on a phone, disabled buttons, and the manifest.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { ORAK, MENU_VEGE, lakohely, gepel, konzol_szovege, latott, megnyit, oldal,
         var_vegere } from "./harness.mjs";

const { ujev } = ORAK;
const szavak = (t) => t.split(/\s+/).filter((s) => s !== "");
const tomor = (t) => t.replace(/\s+/g, "");

// The page's log of answers, a paragraph an answer.
const naplo = (p) => p.$$eval("#naplo p", (ps) => ps.map((e) => e.textContent));

// A paste as the browser delivers one, of the text or of nothing but an
// image.
function beilleszt(p, szoveg) {
  return p.evaluate((s) => {
    const adat = new DataTransfer();
    if (s === null) adat.items.add(new File([new Uint8Array(8)], "kep.png", { type: "image/png" }));
    else adat.setData("text/plain", s);
    document.querySelector("#terminal textarea")
      .dispatchEvent(new ClipboardEvent("paste", { clipboardData: adat, bubbles: true,
                                                   cancelable: true }));
  }, szoveg);
}

// The sizes a page opens at: a window, and a phone of three device pixels
// to the CSS pixel.
const MERETEK = [
  { hol: "in a window", meret: { width: 1600, height: 900 } },
  { hol: "on a phone", meret: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                                hasTouch: true } },
];

// Put into the page before its scripts: counts the terminal's resizes
// from its start, from when the page hands it out, before it is opened.
function szamolja_a_meretezest() {
  window.__meretezesek = 0;
  let kiadott;
  Object.defineProperty(window, "huszonegy", {
    configurable: true,
    get: () => kiadott,
    set: (k) => {
      kiadott = k;
      k.terminal.onResize(() => ++window.__meretezesek);
    },
  });
}

const fut = (p) => p.$eval("html", (h) => h.dataset.allapot);
const aktiv = (p) => p.evaluate(() => {
  const e = document.activeElement;
  return e.closest("#terminal") ? "terminal" : `${e.tagName} ${e.dataset.key ?? e.id}`;
});

// Waits for the page to give the terminal the focus, as it does once the
// first text shows.
const terminalon = (p) =>
  p.waitForFunction(() => document.activeElement.closest("#terminal") !== null);

// A player's habit: what they do on the page, and the keys that the game
// must have read, in order, for the console's text.
const SZOKASOK = [
  // "k", "i", Enter (asked again), a stop, then "n" and "x": whatever the
  // deal, the game ends on them.
  { nev: "after a click on a key button, typed keys and Enter reach the game",
    bajtok: "ki\rnnx",
    tesz: async (p) => {
      await p.click('#gombok button[data-key="k"]');
      assert.equal(await aktiv(p), "terminal");
      await gepel(p, ["i", "Enter", "n", "n", "x"]);
    } },
  { nev: "Tab and Shift+Tab move the focus and are no key of the game's", bajtok: "nx",
    tesz: async (p) => {
      const elotte = await latott(p);
      await gepel(p, ["Tab"]);
      assert.match(await aktiv(p), /^BUTTON /);
      await p.keyboard.down("Shift");
      await gepel(p, ["Tab"]);
      await p.keyboard.up("Shift");
      assert.equal(await aktiv(p), "terminal");
      assert.equal(await latott(p), elotte);
      await gepel(p, ["n", "x"]);
    } },
  // As the page opens before the terminal's focus arrives, or after a
  // click on the page's text. "k", "n" and "x": a stop with one card ends
  // the game at the next key, whatever the deal.
  { nev: "a key typed with nothing focused reaches the game, and the terminal takes the focus",
    bajtok: "knx",
    tesz: async (p) => {
      await terminalon(p);
      await p.evaluate(() => document.activeElement.blur());
      assert.equal(await aktiv(p), "BODY ");
      await gepel(p, ["k"]);
      assert.equal(await aktiv(p), "terminal");
      await gepel(p, ["n", "x"]);
    } },
  { nev: "Enter on a focused key button presses it once", bajtok: "knx",
    tesz: async (p) => {
      await terminalon(p);
      await gepel(p, ["Tab"]);
      assert.equal(await aktiv(p), "BUTTON k");
      await gepel(p, ["Enter"]);
      await p.keyboard.down("Shift");
      await gepel(p, ["Tab"]);
      await p.keyboard.up("Shift");
      assert.equal(await aktiv(p), "terminal");
      await gepel(p, ["n", "x"]);
    } },
  { nev: "an empty paste is no key", bajtok: "nx",
    tesz: async (p) => {
      await gepel(p, ["n"]);
      await beilleszt(p, null);
      await beilleszt(p, "");
      assert.equal(await fut(p), "fut");
      await gepel(p, ["x"]);
    } },
  { nev: "Ctrl+C over a selection copies it and leaves the game running", bajtok: "nx",
    tesz: async (p) => {
      await p.evaluate(() => {
        window.__masolt = 0;
        document.addEventListener("copy", () => ++window.__masolt);
        window.huszonegy.terminal.selectAll();
      });
      await gepel(p, ["Control+c"]);
      assert.equal(await p.evaluate(() => window.__masolt), 1);
      assert.equal(await fut(p), "fut");
      await p.evaluate(() => window.huszonegy.terminal.clearSelection());
      await gepel(p, ["n", "x"]);
    } },
];

for (const nev of ["chromium", "firefox"]) {
  describe(nev, () => {
    const hely = lakohely(nev);

    for (const sz of SZOKASOK) {
      test(sz.nev, async () => {
        const p = await oldal(hely.b, ujev);
        await megnyit(p, hely.srv.url);
        await sz.tesz(p);
        await var_vegere(p);
        assert.equal(await latott(p), konzol_szovege(sz.bajtok, ujev));
        assert.deepEqual(p.hibak, []);
        await p.close();
      });
    }

    test("every answer by the buttons, and the end, told in the log; disabled looks so",
         async () => {
      const p = await oldal(hely.b, ujev);
      await megnyit(p, hely.srv.url);
      const gomb = (k) => p.$(`#gombok button[data-key="${k}"]`);
      const szin = (k) => p.$eval(`#gombok button[data-key="${k}"]`,
                                  (g) => getComputedStyle(g).backgroundColor);
      const eloSzin = await szin("k");
      assert.equal(tomor((await naplo(p)).join("")), tomor(konzol_szovege("", ujev)));
      let eddig = "";
      for (const k of ["s", "s", "s", "s", "s", "n", " "]) {
        await (await gomb(k)).click();
        eddig += k;
        await p.evaluate(() => window.huszonegy.kiirta());
        const elotte = konzol_szovege(eddig.slice(0, -1), ujev);
        const most = konzol_szovege(eddig, ujev);
        const utolso = (await naplo(p)).at(-1);
        if (k !== " ") {
          assert.equal(tomor(elotte) + tomor(utolso), tomor(most), `after ${eddig}`);
        }
      }
      await var_vegere(p);
      assert.equal((await naplo(p)).at(-1), "A játék véget ért.");
      assert.equal(await aktiv(p), "BUTTON uj");
      assert.notEqual(await szin("k"), eloSzin);
      await p.close();
    });

    for (const { hol, meret } of MERETEK) {
      test(`${hol}, the first text is shown at the size that the fit then keeps`, async () => {
        const p = await oldal(hely.b, ujev, meret);
        await p.evaluateOnNewDocument(szamolja_a_meretezest);
        await megnyit(p, hely.srv.url);
        // The page's own observer of the box has reported by the time this
        // one, made after it, does.
        await p.evaluate(() => new Promise((r) => {
          new ResizeObserver(r).observe(document.getElementById("terminal"));
        }));
        assert.equal(await p.evaluate(() => window.__meretezesek), 0);
        await p.close();
      });
    }

    // The log has no name, which a screen reader would say before every
    // answer; a name's punctuation would be said aloud too.
    test("the terminal's input and the page's regions are named in Hungarian", async () => {
      const p = await oldal(hely.b, ujev);
      await megnyit(p, hely.srv.url);
      const nevek = await p.evaluate(() => [
        document.querySelector("#terminal textarea").getAttribute("aria-label"),
        document.getElementById("naplo").getAttribute("aria-label"),
        document.getElementById("terminal").getAttribute("aria-label"),
        document.querySelector('#gombok button[data-key=" "]').getAttribute("aria-label")]);
      assert.deepEqual(nevek, ["A játék billentyűi", null, "A játék szövege",
                               "Egy billentyű, tovább"]);
      await p.close();
    });

    if (nev === "chromium") {
      test("a paste of 150,000 keys is read whole, key by key", async () => {
        const p = await oldal(hely.b, ujev);
        await megnyit(p, hely.srv.url);
        const bajtok = `${"x".repeat(149998)}nx`;
        await beilleszt(p, bajtok);
        await var_vegere(p);
        assert.equal(await p.evaluate(() => window.huszonegy.olvasasok), bajtok.length);
        const vege = (t) => t.split("\n").slice(-30).join("\n");
        assert.equal(vege(await latott(p)), vege(konzol_szovege(bajtok, ujev)));
        assert.deepEqual(p.hibak, []);
        await p.close();
      });

      test("on a phone no word of the rules is broken across lines", async () => {
        const p = await oldal(hely.b, ujev, { width: 390, height: 844, isMobile: true,
                                         hasTouch: true });
        await megnyit(p, hely.srv.url);
        await (await p.$('#gombok button[data-key="s"]')).tap();
        await p.evaluate(() => window.huszonegy.kiirta());
        const kep = await p.evaluate(() => {
          const t = window.huszonegy.terminal;
          const buf = t.buffer.active;
          const torott = [];
          for (let i = 1; i < buf.length; ++i) {
            const sor = buf.getLine(i);
            const elozo = buf.getLine(i - 1).translateToString(false);
            const szoveg = sor.translateToString(false);
            if (sor.isWrapped && /\S$/.test(elozo) && /^\S/.test(szoveg)) {
              torott.push(`${elozo}|${szoveg}`);
            }
          }
          return { torott, oszlopok: t.cols, betu: t.options.fontSize };
        });
        assert.deepEqual(kep.torott, []);
        assert.ok(kep.oszlopok <= 45, `${kep.oszlopok} columns`);
        assert.ok(kep.betu >= 12);
        assert.deepEqual(szavak(await latott(p)), szavak(konzol_szovege("s", ujev)));
        await p.close();
      });

      test("the manifest's icons and id, and no installability error", async () => {
        const p = await oldal(hely.b, ujev);
        await megnyit(p, hely.srv.url);
        const m = await p.evaluate(async () => {
          const jegyzek = await (await fetch("manifest.webmanifest")).json();
          const ikonok = [];
          for (const i of jegyzek.icons.filter((x) => x.type === "image/png")) {
            const kep = await createImageBitmap(await (await fetch(i.src)).blob());
            ikonok.push(`${i.sizes} ${kep.width}x${kep.height} ${i.purpose ?? "any"}`);
          }
          const apple = document.querySelector("link[rel=apple-touch-icon]")?.href;
          return { id: jegyzek.id, ikonok, apple: apple && (await fetch(apple)).ok };
        });
        assert.equal(m.id, "./");
        for (const i of ["192x192 192x192 any", "512x512 512x512 any",
                         "512x512 512x512 maskable"]) {
          assert.ok(m.ikonok.includes(i), `${i} not in ${m.ikonok}`);
        }
        assert.equal(m.apple, true);
        await p.evaluate(() => navigator.serviceWorker.ready);
        const cdp = await p.createCDPSession();
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        await cdp.detach();
        await p.close();
      });
    }
  });
}
