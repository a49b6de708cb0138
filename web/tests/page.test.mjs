// The page in Chromium and Firefox: games typed with real key events show
// the console game's text for the same keys at the same frozen second; the
// end and a new game; the buttons of a phone; the page offline; the
// accessibility check; no error reported and no request off the site.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { describe, test } from "node:test";

import { ORAK, MENU_VEGE, SZOVEGEK, lakohely, gepel, kiszolgal, konzol_szovege, latott,
         megnyit, oldal, ora_keres, var_szovegre, var_vegere, vezerelt } from "./harness.mjs";

const { ujev } = ORAK;
const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The keys as the console reads them from a terminal.
const KODOK = { ArrowUp: "\x1b[A", ArrowLeft: "\x1b[D", F2: "\x1bOQ", Delete: "\x1b[3~" };
const bajtjai = (billentyuk) => billentyuk.map((b) => KODOK[b] ?? b).join("");

// A game: the keys typed on the page, and which second's deal it needs
// (`kell`: a test of the console's text for these keys), if any.
const JATEKOK = [
  { nev: "the rules twice, then quit", billentyuk: ["s", "S", "n", "x"] },
  { nev: "rounds, play again and the tally",
    billentyuk: ["k", "i", "i", "n", "i", "i", "i", "n", "n", "x"],
    kell: (t) => t.includes(SZOVEGEK.eredmenyek) &&
                 t.includes(SZOVEGEK.hajra.trimEnd()) },
  { nev: "a bust", billentyuk: ["k", "i", "i", "i", "i", "n", "x"],
    kell: (t) => new RegExp(`${SZOVEGEK.jatekos_ossz}(2[2-9]|[3-9][0-9])`).test(t) },
  { nev: "a stop against the rules", billentyuk: ["k", "n", "x"] },
  { nev: "keys of several codes", billentyuk: ["ArrowUp", "F2", "Delete", "k", "ArrowLeft", "n", "x"] },
  { nev: "Hungarian letters", billentyuk: ["é", "ű", "Ő", "s", "n", "á"] },
];

for (const nev of ["chromium", "firefox"]) {
  describe(nev, () => {
    const hely = lakohely(nev);

    // Every page reports no error and asks nothing of another site.
    async function rendben(p) {
      assert.deepEqual(p.hibak, []);
      assert.deepEqual(p.keresek.filter((u) => !u.startsWith(hely.srv.url)), []);
      await p.close();
    }

    for (const j of JATEKOK) {
      test(`${j.nev}: the console's text`, async () => {
        const bajtok = bajtjai(j.billentyuk);
        const mp = j.kell ? ora_keres(bajtok, j.kell) : ujev;
        const p = await oldal(hely.b, mp);
        await megnyit(p, hely.srv.url);
        await gepel(p, j.billentyuk);
        await var_vegere(p);
        assert.equal(await latott(p), konzol_szovege(bajtok, mp));
        await rendben(p);
      });
    }

    // Ctrl-D is the end of input and Ctrl-C ends the game: the page shows
    // what the console shows when its keys end there.
    for (const [vegso, elotte] of [["Control+d", ["k"]], ["Control+c", ["s"]]]) {
      test(`${vegso} ends the game`, async () => {
        const p = await oldal(hely.b, ujev);
        await megnyit(p, hely.srv.url);
        await gepel(p, [...elotte, vegso]);
        await var_vegere(p);
        assert.equal(await latott(p), konzol_szovege(elotte.join(""), ujev));
        await rendben(p);
      });
    }

    test("the end takes no key, and a new game starts afresh", async () => {
      const p = await oldal(hely.b, ujev);
      await megnyit(p, hely.srv.url);
      await gepel(p, ["n", "x"]);
      await var_vegere(p);
      const vege = await latott(p);
      assert.match(await p.$eval("#vege", (e) => e.innerText), /A játék véget ért\./);
      // Keys typed after the end are no game's: the next game's menu
      // waits undisturbed, and takes its own keys.
      await p.evaluate(() => window.huszonegy.terminal.focus());
      await gepel(p, ["k", "i"]);
      assert.equal(await latott(p), vege);
      assert.equal(await p.$eval('#gombok button[data-key="k"]', (g) => g.disabled), true);
      await p.click("#uj");
      await var_szovegre(p, MENU_VEGE);
      assert.equal(await latott(p), konzol_szovege("", ujev));
      await p.waitForSelector("#vege", { hidden: true });
      await gepel(p, ["n", "x"]);
      await var_vegere(p);
      assert.equal(await latott(p), vege);
      await rendben(p);
    });

    test("on a phone's screen the buttons play as the keys, beside the text", async () => {
      const p = await oldal(hely.b, ujev, { width: 390, height: 844, isMobile: nev === "chromium",
                                       hasTouch: nev === "chromium" });
      await megnyit(p, hely.srv.url);
      for (const k of ["s", "n", " "]) {
        const gomb = await p.$(`#gombok button[data-key="${k}"]`);
        if (nev === "chromium") await gomb.tap();
        else await gomb.click();
      }
      await var_vegere(p);
      // Its lines broken before the last column: the same words.
      const szavak = (t) => t.split(/\s+/);
      assert.deepEqual(szavak(await latott(p)), szavak(konzol_szovege("sn ", ujev)));
      const meretek = await p.evaluate(() => {
        const t = document.getElementById("terminal").getBoundingClientRect();
        const g = document.getElementById("gombok").getBoundingClientRect();
        return { szeles: document.documentElement.scrollWidth, ablak: innerWidth,
                 fedi: g.top < t.bottom && t.top < g.bottom };
      });
      assert.ok(meretek.szeles <= meretek.ablak, JSON.stringify(meretek));
      assert.equal(meretek.fedi, false);
      await rendben(p);
    });

    test("after a first visit the page starts with its server gone", async () => {
      const sajat = await kiszolgal();
      const p = await oldal(hely.b, ujev);
      await megnyit(p, sajat.url);
      await vezerelt(p);
      await sajat.close();
      await p.reload();
      await var_szovegre(p, MENU_VEGE);
      await gepel(p, ["n", "x"]);
      await var_vegere(p);
      assert.equal(await latott(p), konzol_szovege("nx", ujev));
      assert.deepEqual(p.hibak, []);
      await p.close();
    });

    test("the text is text of the page, which find and screen readers reach", async () => {
      const p = await oldal(hely.b, ujev);
      await megnyit(p, hely.srv.url);
      const dom = await p.evaluate(() => ({
        szoveg: document.querySelector("#terminal .xterm-rows").textContent,
        vasznak: document.querySelectorAll("#terminal canvas").length,
      }));
      assert.ok(dom.szoveg.includes(MENU_VEGE), dom.szoveg);
      assert.equal(dom.vasznak, 0);
      await rendben(p);
    });

    test("without WebAssembly the page says so", async () => {
      const p = await oldal(hely.b, ujev);
      await p.evaluateOnNewDocument(() => { delete window.WebAssembly; });
      await p.goto(hely.srv.url);
      await p.waitForSelector("html[data-allapot=hiba]");
      const hiba = await p.$eval("#hiba", (e) => (e.hidden ? "" : e.innerText));
      assert.match(hiba, /WebAssembly/);
      await rendben(p);
    });

    test("axe-core finds no serious or critical violation", async () => {
      const p = await oldal(hely.b, ujev);
      await megnyit(p, hely.srv.url);
      await p.evaluate(axe);
      const sertesek = await p.evaluate(async () => {
        const r = await window.axe.run(document, { resultTypes: ["violations"] });
        return r.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
          .map((v) => `${v.id}: ${v.help}`);
      });
      assert.deepEqual(sertesek, []);
      await rendben(p);
    });
  });
}
