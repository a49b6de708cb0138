// The first screen, in Chromium and Firefox: the menu that the page's HTML
// shows before any script has run, the keys typed or pasted meanwhile,
// the terminal's takeover in the same place and with no layout shift, and
// the menu met no more often by a screen reader once the game runs.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { ORAK, MENU_VEGE, lakohely, gepel, kiszolgal, konzol_szovege, latott, oldal,
         var_vegere } from "./harness.mjs";

const { ujev } = ORAK;

// Opens the site with every script held back by its server until
// `enged()`: the page has only its HTML until then.
async function visszatartva(b, meret) {
  let enged;
  const srv = await kiszolgal(undefined, { visszatart: new Promise((r) => { enged = r; }) });
  const p = await oldal(b, ujev, meret);
  const betoltve = p.goto(srv.url);
  betoltve.catch(() => {});  // a test that fails closes the page before its load
  await p.waitForFunction(() => document.getElementById("elso")?.checkVisibility(),
                          { polling: "raf" });
  return { p, engedve: async () => {
    enged();
    await betoltve;
    await p.waitForFunction(() => document.getElementById("elso").hidden);
  }, zar: async () => { await p.close(); await srv.close(); } };
}

// The text that the page's copy shows, its blanks at line ends left out as
// the console's text is read.
const masolat = (p) => p.$eval("#elso", (e) => e.textContent.split("\n")
  .map((s) => s.trimEnd()).join("\n").trimEnd());

// Where each line of the menu's text is drawn: the box of its text, in
// the page's copy or in the terminal's rows.
function sorok_helye(p, hol) {
  return p.evaluate((h) => {
    const dobozok = [];
    for (const e of h === "masolat" ? [document.getElementById("elso")]
      : document.querySelectorAll(".xterm-rows > div")) {
      const bejaro = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
      for (let n = bejaro.nextNode(); n !== null; n = bejaro.nextNode()) {
        const r = document.createRange();
        r.selectNodeContents(n);
        for (const d of r.getClientRects()) {
          if (d.width > 0) dobozok.push({ bal: d.left, fent: d.top, jobb: d.right, lent: d.bottom });
        }
      }
    }
    // A row's boxes joined, one a line.
    const egy = new Map();
    for (const d of dobozok) {
      const s = egy.get(Math.round(d.fent)) ?? { ...d };
      s.jobb = Math.max(s.jobb, d.jobb);
      egy.set(Math.round(d.fent), s);
    }
    return [...egy.values()];
  }, hol);
}

// Keys given while the scripts are held, and how: typed as keys, or
// pasted into the page as one text. "s" and "k" then give the rules and a
// round; "n" and "x" end it, whatever the deal (a stop with one card).
const KORAI = [
  { nev: "typed", ad: (p) => gepel(p, ["s", "k"]) },
  // As a paste inserts it into the focused field, with no key events.
  { nev: "pasted", ad: (p) => p.evaluate(() => document.execCommand("insertText", false, "sk")) },
];

// The sizes a page opens at: a window, and a phone.
const MERETEK = [
  { hol: "in a window", meret: { width: 1600, height: 900 } },
  { hol: "on a phone", meret: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                                hasTouch: true } },
];

for (const nev of ["chromium", "firefox"]) {
  describe(nev, () => {
    const hely = lakohely(nev);

    for (const k of KORAI) {
      test(`before any script, the menu is the game's first text; keys ${k.nev} then play`,
           async () => {
        const v = await visszatartva(hely.b);
        assert.equal(await masolat(v.p), konzol_szovege("", ujev));
        assert.equal(await v.p.evaluate(() => window.huszonegy), undefined);
        await k.ad(v.p);
        await v.engedve();
        await v.p.waitForFunction(() => window.huszonegy.olvasasok >= 3);
        await gepel(v.p, ["n", "x"]);
        await var_vegere(v.p);
        assert.equal(await latott(v.p), konzol_szovege("sknx", ujev));
        assert.deepEqual(v.p.hibak, []);
        await v.zar();
      });
    }

    for (const { hol, meret } of MERETEK) {
      test(`${hol}, the terminal draws the menu where the page's copy drew it`, async () => {
        const v = await visszatartva(hely.b, meret);
        const elotte = await sorok_helye(v.p, "masolat");
        await v.engedve();
        const utana = (await sorok_helye(v.p, "terminal")).slice(0, elotte.length);
        assert.equal(elotte.length, konzol_szovege("", ujev).split("\n").length);
        for (const [i, s] of elotte.entries()) {
          for (const o of ["bal", "fent", "jobb", "lent"]) {
            assert.ok(Math.abs(s[o] - utana[i][o]) <= 2,
                      `line ${i}, ${o}: ${JSON.stringify(s)} then ${JSON.stringify(utana[i])}`);
          }
        }
        await v.zar();
      });
    }

    if (nev === "chromium") {
      test("nothing shifts from the start until the game waits at its menu", async () => {
        const p = await oldal(hely.b, ujev);
        await p.evaluateOnNewDocument(() => {
          window.__eltolodas = [];
          new PerformanceObserver((l) => {
            for (const e of l.getEntries()) window.__eltolodas.push(e.value);
          }).observe({ type: "layout-shift", buffered: true });
        });
        await p.goto(hely.srv.url);
        await p.waitForFunction(() => window.huszonegy?.olvasasok === 1 &&
                                      document.getElementById("elso").hidden);
        // Whatever shift the takeover's frame made has been reported by
        // the next frame.
        await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        assert.deepEqual(await p.evaluate(() => window.__eltolodas), []);
        await p.close();
      });

      // The accessibility tree's texts that hold the menu's last line.
      async function menuk(p) {
        const cdp = await p.createCDPSession();
        const { nodes } = await cdp.send("Accessibility.getFullAXTree");
        await cdp.detach();
        return nodes.filter((n) => !n.ignored && n.role?.value !== "InlineTextBox" &&
                                   String(n.name?.value ?? "").includes(MENU_VEGE)).length;
      }

      test("once the game waits, the menu is in the accessibility tree as often as before",
           async () => {
        const v = await visszatartva(hely.b);
        const korai = await menuk(v.p);
        await v.engedve();
        await v.p.waitForFunction(() => window.huszonegy.olvasasok === 1);
        const kesobb = await menuk(v.p);
        assert.ok(korai >= 1, `${korai} before the scripts`);
        assert.ok(kesobb <= korai, `${kesobb} once the game waits, ${korai} before`);
        await v.zar();
      });
    }
  });
}
