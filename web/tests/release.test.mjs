// The page's releases and failures in Chromium and Firefox, as players and
// hosts meet them: the next release under a host's caching, a tab left
// open across it, another app's cache on the origin, a start that fails,
// a strict security policy, and the unzipped site opened as a file.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { ORAK, MENU_VEGE, SITE, SZIGORU, bongeszo, gepel, kiszolgal, konzol_szovege, latott,
         megnyit, oldal, var_szovegre, var_vegere, vezerelt } from "./harness.mjs";

const { ujev } = ORAK;
const ZIP = process.env.HUSZONEGY_ZIP;
// A game whose text no deal changes: the rules, quit, a key.
const BILLENTYUK = ["s", "n", "x"];
const KOVETKEZO_CIM = "Huszonegy (következő)";

// The next release, staged from this one: another cache name in its
// worker, another title on its page.
function kovetkezo_kiadas() {
  const dir = mkdtempSync(join(tmpdir(), "huszonegy-next-"));
  cpSync(SITE, dir, { recursive: true });
  const sw = readFileSync(join(dir, "sw.js"), "utf8");
  const uj_sw = sw.replace(/(const CACHE = [^;]*)([`"]);/, "$1-next$2;");
  assert.notEqual(uj_sw, sw, "sw.js names no CACHE");
  writeFileSync(join(dir, "sw.js"), uj_sw);
  const lap = readFileSync(join(dir, "index.html"), "utf8");
  writeFileSync(join(dir, "index.html"),
                lap.replace("<title>Huszonegy</title>", `<title>${KOVETKEZO_CIM}</title>`));
  return dir;
}

// Plays the game on the page and compares its text with the console's.
async function jatszik(p) {
  await gepel(p, BILLENTYUK);
  await var_vegere(p);
  assert.equal(await latott(p), konzol_szovege(BILLENTYUK.join(""), ujev));
}

// Waits until the game's caches are the next release's alone.
function csak_a_kovetkezo(p) {
  return p.waitForFunction(async () => {
    const nevek = (await caches.keys()).filter((n) => n.startsWith("huszonegy"));
    return nevek.length === 1 && nevek[0].endsWith("-next");
  }, { polling: 100, timeout: 20000 });
}

// What a host may send: a long max-age with Last-Modified, or
// Last-Modified alone, as python3 -m http.server does.
const GAZDAK = [
  { nev: "max-age and Last-Modified", fejlecek: { "Cache-Control": "max-age=86400" } },
  { nev: "Last-Modified alone", fejlecek: {} },
];

// A start that fails: a message in Hungarian outside the terminal, and no
// live key.
const KUDARCOK = [
  { nev: "the game not found", beallitas: { hianyzik: ["/huszonegy.js"] },
    minta: /nem érhetők el/ },
  { nev: "the page's script not found", beallitas: { hianyzik: ["/page.js"] },
    minta: /nem érhetők el/ },
  { nev: "a policy without 'wasm-unsafe-eval'",
    beallitas: { fejlecek: { "Content-Security-Policy":
                             SZIGORU.replace(" 'wasm-unsafe-eval'", "") } },
    minta: /biztonsági szabálya/ },
];

for (const nev of ["chromium", "firefox"]) {
  describe(nev, () => {
    let b;
    before(async () => { b = await bongeszo(nev); });
    after(async () => { await b?.close(); });

    for (const g of GAZDAK) {
      test(`a release served with ${g.nev}: shown by the third visit, offline after it; ` +
           "an open tab's next game plays, and another app's cache stays", async () => {
        const kovetkezo = kovetkezo_kiadas();
        const srv = await kiszolgal(SITE, { fejlecek: g.fejlecek });
        const nyitott = await oldal(b, ujev);
        await megnyit(nyitott, srv.url);
        await vezerelt(nyitott);
        await nyitott.evaluate(async () => {
          await (await caches.open("masik-alkalmazas")).put("/masik", new Response("x"));
        });
        srv.dir = kovetkezo;
        // The second visit brings the release, the third shows it.
        const cimek = [];
        for (const latogatas of [2, 3]) {
          const p = await oldal(b, ujev);
          await megnyit(p, srv.url);
          if (latogatas === 2) await csak_a_kovetkezo(p);
          cimek.push(await p.title());
          await p.close();
        }
        assert.equal(cimek[1], KOVETKEZO_CIM, cimek.join(", "));
        await srv.close();
        const offline = await oldal(b, ujev);
        await megnyit(offline, srv.url);
        assert.equal(await offline.title(), KOVETKEZO_CIM);
        await jatszik(offline);
        await offline.close();
        // The open tab plays on with its own release, and fetches nothing.
        const elotte = nyitott.keresek.length;
        await jatszik(nyitott);
        await nyitott.click("#uj");
        await var_szovegre(nyitott, MENU_VEGE);
        await jatszik(nyitott);
        assert.deepEqual(nyitott.keresek.slice(elotte), []);
        assert.equal(await nyitott.evaluate(() => caches.has("masik-alkalmazas")), true);
        assert.deepEqual(nyitott.hibak, []);
        await nyitott.close();
        rmSync(kovetkezo, { recursive: true });
      });
    }

    for (const k of KUDARCOK) {
      test(`${k.nev}: a message, and no live key`, async () => {
        const srv = await kiszolgal(SITE, k.beallitas);
        const p = await oldal(b, ujev);
        await p.goto(srv.url);
        await p.waitForSelector("html[data-allapot=hiba]", { timeout: 15000 });
        const hiba = await p.$eval("#hiba", (e) => (e.hidden ? "" : e.innerText));
        assert.match(hiba, k.minta);
        const elo = await p.$$eval("#gombok button", (gs) => gs.filter((g) => !g.disabled).length);
        assert.equal(elo, 0);
        await p.close();
        await srv.close();
      });
    }

    test("under the strict policy a game plays and nothing is refused", async () => {
      const srv = await kiszolgal(SITE, { fejlecek: { "Cache-Control": "no-cache",
                                                     "Content-Security-Policy": SZIGORU } });
      const p = await oldal(b, ujev);
      await megnyit(p, srv.url);
      await jatszik(p);
      assert.deepEqual(await p.evaluate(() => window.__sertesek), []);
      assert.deepEqual(p.hibak, []);
      await p.close();
      await srv.close();
    });

    test("the unzipped ZIP plays from a file, its licences beside it", async () => {
      const fajlok = execFileSync("unzip", ["-Z1", ZIP], { encoding: "utf8" }).split("\n");
      for (const f of ["index.html", "LICENSE.txt", "LICENSE-xterm.txt",
                       "LICENSE-xterm-addon-fit.txt"]) {
        assert.ok(fajlok.includes(f), `${f} is not at the ZIP's top`);
      }
      const dir = mkdtempSync(join(tmpdir(), "huszonegy-zip-"));
      execFileSync("unzip", ["-q", ZIP, "-d", dir]);
      const p = await oldal(b, ujev);
      await megnyit(p, pathToFileURL(join(dir, "index.html")).href);
      await jatszik(p);
      await p.close();
      rmSync(dir, { recursive: true });
    });
  });
}
