// The player that web/screen-reader/run.sh starts beside Orca: one game on
// the page in a browser on the X display, its keys typed as X key events
// (which Orca sees first, as it sees a keyboard's), and a table of steps.
// After each step, what Orca spoke (its debug log) and what reached the
// synthesizer (the recording voice's file) must hold the game's answer to
// that step, as the console game writes it for the same keys at the same
// frozen second, once; and the game must have read the key, which a
// screen reader's browse mode would have taken.
// Orca writes its log as it ends: the voice's file is read as the game
// goes, Orca's log once Orca, told to end, has ended, by its times.
// Usage: node player.mjs SITE-DIR BROWSER ORCA-LOG SPOKEN-FILE ORCA-PID
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import puppeteer from "puppeteer-core";

import { ORAK, kiszolgal, konzol_szovege } from "../tests/harness.mjs";

const [site, nev, orcaNaplo, kimondott, orcaPid] = process.argv.slice(2);
const mp = ORAK.ujev;

// What was spoken: the voice's text between two of its bytes, and Orca's
// utterances between two times (milliseconds of the day, as its log's
// times are in UTC).
const olvas = (f) => (existsSync(f) ? readFileSync(f) : Buffer.alloc(0));
const hangMondta = (tol, ig) => olvas(kimondott).subarray(tol, ig).toString("utf8");
function orcaMondta(tol, ig) {
  const napja = (t) => t % 86400000;
  return [...olvas(orcaNaplo).toString("utf8")
    .matchAll(/^(\d\d):(\d\d):(\d\d)\.(\d{3})\d* - SPEECH OUTPUT: '(.*)'\s*\{[^\n]*$/gm)]
    .filter((m) => {
      const t = ((Number(m[1]) * 60 + Number(m[2])) * 60 + Number(m[3])) * 1000 + Number(m[4]);
      return t >= napja(tol) && t < napja(ig);
    }).map((m) => m[5]).join(" ");
}
// Letters and digits alone: the two logs break and punctuate a text each
// their own way.
const tomor = (s) => s.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, "");
const hanyszor = (miben, mit) => tomor(miben).split(tomor(mit)).length - 1;

// Waits for a condition that a poll can ask, for a minute at the most: a
// question that a navigation cut short is asked again.
async function var_ra(mi, miert) {
  const kerdez = () => Promise.resolve().then(mi).catch(() => false);
  for (let i = 0; !(await kerdez()); ++i) {
    if (i === 600) throw new Error(`no ${miert} in a minute`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const xdotool = (...a) => execFileSync("xdotool", a);
const gomb = (kulcs) => xdotool("key", "--delay", "150", ...kulcs);

// The steps: what the player does, the keys that the game has read after
// it, for the console's text, and what must be said. "k" then "n" is a
// stop with one card, which ends the game at the next key whatever the
// deal; Tab five times from the terminal reaches "tovább".
const LEPESEK = [
  { nev: "the start", tesz: async () => {}, bajtok: "" },
  { nev: "the key s", tesz: async () => gomb(["s"]), bajtok: "s" },
  { nev: "a click on the button k", tesz: (p) => p.click('#gombok button[data-key="k"]'),
    bajtok: "sk" },
  { nev: "the key n", tesz: async () => gomb(["n"]), bajtok: "skn" },
  { nev: "Tab to tovább and Enter", tesz: async () => gomb(["Tab", "Tab", "Tab", "Tab", "Tab", "Return"]),
    bajtok: "skn ", vege: "A játék véget ért." },
  { nev: "Enter on Új játék", tesz: async () => gomb(["Return"]), bajtok: "", uj: true },
  { nev: "the new game's key n", tesz: async () => gomb(["n"]), bajtok: "n" },
  { nev: "a last key", tesz: async () => gomb(["x"]), bajtok: "nx", vege: "A játék véget ért." },
];

await var_ra(() => hanyszor(hangMondta(0), "Screen reader on") > 0, "Orca");
const srv = await kiszolgal(site);
const b = await puppeteer.launch(nev === "chromium"
  ? { browser: "chrome", executablePath: process.env.HUSZONEGY_CHROMIUM || "/usr/bin/chromium",
      headless: false, args: ["--force-renderer-accessibility", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--window-position=0,0", "--window-size=1200,900",
        ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])] }
  : { browser: "firefox", executablePath: process.env.HUSZONEGY_FIREFOX || "/usr/bin/firefox-esr",
      headless: false, protocol: "webDriverBiDi" });
let hibak = 0;
try {
  const p = (await b.pages())[0] ?? await b.newPage();
  await p.evaluateOnNewDocument((ms) => { Date.now = () => ms; }, mp * 1000);
  const hol = () => ({ orca: Date.now(), hang: olvas(kimondott).length });
  // Each step's stretch of speech: from its start to the next step's.
  const szakaszok = [];
  let elozo = "";
  let olvasasok = 0;
  // The browser's window has the keyboard, with no window manager to
  // give it: the largest of its windows that are shown.
  const ablakok = execFileSync("xdotool", ["search", "--onlyvisible", "--class",
                                           nev === "chromium" ? "chromium" : "firefox"],
                               { encoding: "utf8" }).split("\n").filter((w) => w !== "");
  const terulet = (w) => {
    const g = execFileSync("xdotool", ["getwindowgeometry", w], { encoding: "utf8" });
    const [x, y] = g.match(/Geometry: (\d+)x(\d+)/).slice(1).map(Number);
    return x * y;
  };
  const ablak = ablakok.sort((a, c) => terulet(c) - terulet(a))[0];
  xdotool("windowmove", ablak, "0", "0");
  xdotool("windowsize", ablak, "1200", "900");
  xdotool("mousemove", "600", "450");
  xdotool("windowfocus", "--sync", ablak);
  for (const [i, l] of LEPESEK.entries()) {
    const tol = hol();
    // Opened as a player opens it, by its address typed into the browser.
    if (i === 0) {
      gomb(["ctrl+l"]);
      xdotool("type", "--delay", "20", srv.url);
      gomb(["Return"]);
      await var_ra(() => p.evaluate(() => location.href).then((u) => u === srv.url), "the page");
    }
    else await l.tesz(p);
    if (l.uj) {
      elozo = "";
      olvasasok = 0;
    }
    const most = konzol_szovege(l.bajtok, mp);
    const valasz = (l.vege ?? most.slice(elozo.length)).trim();
    elozo = most;
    // The game has read the key and asks for the next, or has ended.
    if (l.vege === undefined) {
      ++olvasasok;
      await var_ra(async () => (await p.evaluate(() => window.huszonegy?.olvasasok ?? 0)) >=
                               olvasasok, `key read after ${l.nev}`)
        .catch((e) => { throw new Error(`${e.message}; the voice said: ${hangMondta(tol.hang)}\nall: ${hangMondta(0)}`); });
    } else {
      await var_ra(() => p.evaluate(() => document.documentElement.dataset.allapot === "vege"),
                   `end after ${l.nev}`)
        .catch((e) => { throw new Error(`${e.message}; the voice said: ${hangMondta(tol.hang)}\nall: ${hangMondta(0)}`); });
    }
    szakaszok.push({ l, valasz, tol });
    try {
      await var_ra(() => hanyszor(hangMondta(tol.hang), valasz) > 0, `answer said after ${l.nev}`);
    } catch {
      console.log(`${nev}, ${l.nev}: not said: ${valasz}\n  the voice said: ${hangMondta(tol.hang)}`);
      ++hibak;
      break;
    }
  }
  szakaszok.push({ tol: hol() });
  process.kill(Number(orcaPid), "SIGTERM");
  await var_ra(() => !existsSync(`/proc/${orcaPid}`) ||
                     readFileSync(`/proc/${orcaPid}/stat`, "utf8").split(" ")[2] === "Z", "Orca's end");
  // Said once in its stretch; the last stretch has no end to count to.
  for (const [i, sz] of szakaszok.slice(0, -2).entries()) {
    const ig = szakaszok[i + 1].tol;
    const orcae = orcaMondta(sz.tol.orca, ig.orca);
    const hange = hangMondta(sz.tol.hang, ig.hang);
    const [no, nh] = [hanyszor(orcae, sz.valasz), hanyszor(hange, sz.valasz)];
    console.log(`${nev}, ${sz.l.nev}: said ${no} time(s) by Orca, ${nh} by the voice`);
    if (no !== 1 || nh !== 1) {
      console.log(`  Orca said: ${orcae}`);
      ++hibak;
    }
  }
} finally {
  await b.close();
  await srv.close();
}
assert.equal(hibak, 0, `${nev}: ${hibak} step(s) failed`);
