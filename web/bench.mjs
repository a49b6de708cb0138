// The page's figures, printed, not checked. Against a bare page that only
// loads xterm.js's module and writes the same menu: the time from
// navigation to the visible menu (the targets: at most 0.5 times the
// bare page's median on a first visit, 0.4 on a later one) and to the
// terminal's own first text (at most 1.2 and 1.1). The time from a key
// press to the game's answer. Lighthouse's mobile performance score, the
// median of three first visits, with the site served uncompressed (the
// target: 95 or more) and gzipped (100). The site's size, gzipped (the
// target: under 200 KiB in all, the game's own wasm and JS under 48 KiB).
// Usage: node web/bench.mjs SITE-DIR [RUNS [BROWSER...]]
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync,
         writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import lighthouse from "lighthouse";

import { MENU_VEGE, SZOVEGEK, bongeszo, kiszolgal, oldal, vezerelt } from "./tests/harness.mjs";

const site = process.argv[2];
const runs = Number(process.argv[3] ?? 31);
const menu = SZOVEGEK.udvozlet + SZOVEGEK.menuszoveg;

// The bare page: xterm.js's module and the menu, nothing else.
const bare = mkdtempSync(join(tmpdir(), "huszonegy-bare-"));
for (const f of ["lib/xterm.mjs", "css/xterm.css"]) {
  copyFileSync(new URL(`node_modules/@xterm/xterm/${f}`, import.meta.url),
               join(bare, f.split("/")[1]));
}
writeFileSync(join(bare, "index.html"), `<!doctype html><html lang="hu"><head><meta charset="utf-8">
<link rel="stylesheet" href="xterm.css"><title>bare</title></head><body><div id="t"></div>
<script type="module">import { Terminal } from "./xterm.mjs";
const t = new Terminal({ convertEol: true });
t.open(document.getElementById("t")); t.write(${JSON.stringify(menu)});</script></body></html>`);

// When the first text shows: the rows of the terminal hold the menu.
function elsoSzoveg(vege) {
  new MutationObserver((_, o) => {
    const sorok = document.querySelector(".xterm-rows");
    if (sorok && sorok.textContent.includes(vege)) {
      window.__elso = performance.now();
      o.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

// When the menu is first seen: the first frame in which the page's copy
// of it, or the terminal's rows, show it.
function latszik(vege) {
  const nez = () => {
    const e = [document.getElementById("elso"), document.querySelector(".xterm-rows")]
      .find((x) => x?.checkVisibility() && x.textContent.includes(vege));
    if (e === undefined) requestAnimationFrame(nez);
    else window.__latszik = performance.now();
  };
  requestAnimationFrame(nez);
}

// Waits for what the figure needs, however long the machine takes: each
// event comes, and a limit short enough to matter could cut a slow run.
const varja = (p, mi) => p.waitForFunction(mi, { timeout: 0 });

// A visit: a first one in a context of its own, with no cache and no
// service worker, or a later one in the browser's default context.
async function ido(b, url, elso) {
  const k = elso ? await b.createBrowserContext() : b;
  const p = await oldal(k, undefined);
  await p.evaluateOnNewDocument(elsoSzoveg, MENU_VEGE);
  await p.evaluateOnNewDocument(latszik, MENU_VEGE);
  await p.goto(url);
  await varja(p, () => window.__elso !== undefined && window.__latszik !== undefined);
  const ms = await p.evaluate(() => ({ szoveg: window.__elso, menu: window.__latszik }));
  await (elso ? k.close() : p.close());
  return ms;
}

// Lighthouse's mobile performance score of a first visit, and when it
// saw the largest paint, in a browser of its own.
async function lighthouse_pontja(url) {
  const b = await bongeszo("chromium");
  try {
    const { lhr } = await lighthouse(url, { port: Number(new URL(b.wsEndpoint()).port),
                                            onlyCategories: ["performance"], logLevel: "error" });
    return { pont: Math.round(lhr.categories.performance.score * 100),
             lcp: lhr.audits["largest-contentful-paint"].numericValue };
  } finally {
    await b.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const jatek = await kiszolgal(site);
const csupasz = await kiszolgal(bare);
const nevek = process.argv.length > 4 ? process.argv.slice(4) : ["chromium", "firefox"];
for (const nev of nevek) {
  const b = await bongeszo(nev);
  const sorok = [];
  for (const elso of [true, false]) {
    const g = [];
    const c = [];
    if (!elso) {  // later visits are the worker's: it controls the page first
      const p = await oldal(b, undefined);
      await p.goto(jatek.url);
      await vezerelt(p);
      await p.close();
    }
    for (let i = 0; i < runs; ++i) {  // alternating, so that drift hits both
      g.push(await ido(b, jatek.url, elso));
      c.push(await ido(b, csupasz.url, elso));
    }
    const mi = (xs, m) => median(xs.map((x) => x[m]));
    const arany = (m) => `${mi(g, m).toFixed(0)} ms against ${mi(c, m).toFixed(0)} ms, ratio ` +
      `${(mi(g, m) / mi(c, m)).toFixed(2)}`;
    sorok.push(`${elso ? "first visit" : "later visit"}: the menu seen ${arany("menu")}; ` +
               `the terminal's text ${arany("szoveg")}`);
  }
  const p = await oldal(b, undefined);
  await p.goto(jatek.url);
  // Where the cursor stands, in lines from the top: the answer moves it.
  // None before the page's script has run.
  const hol = () => {
    const a = window.huszonegy?.terminal.buffer.active;
    return a === undefined ? -1 : a.baseY + a.cursorY;
  };
  await varja(p, `(${hol})() >= 5`);
  const valasz = [];
  for (let i = 0; i < runs; ++i) {
    const elotte = await p.evaluate(hol);
    const t0 = performance.now();
    await p.keyboard.press("s");
    await varja(p, `(${hol})() > ${elotte}`);
    valasz.push(performance.now() - t0);
  }
  await b.close();
  console.log(`${nev}, from navigation against the bare page (targets: the menu seen at most ` +
              `0.5 first, 0.4 later; the terminal's text 1.2 first, 1.1 later): ` +
              `${sorok.join("; ")}; a key to the answer: ` +
              `${median(valasz).toFixed(0)} ms, the driver's round trip included`);
}
if (nevek.includes("chromium")) {
  for (const tomorit of [false, true]) {
    const srv = await kiszolgal(site, { tomorit });
    const futasok = [];
    for (let i = 0; i < 3; ++i) futasok.push(await lighthouse_pontja(srv.url));
    await srv.close();
    console.log(`Lighthouse, mobile, the site served ${tomorit ? "gzipped" : "uncompressed"} ` +
                `(target ${tomorit ? 100 : 95}): performance ${median(futasok.map((f) => f.pont))}, ` +
                `the largest paint at ${median(futasok.map((f) => f.lcp)).toFixed(0)} ms ` +
                `(runs: ${futasok.map((f) => f.pont).join(", ")})`);
  }
}
await jatek.close();
await csupasz.close();
rmSync(bare, { recursive: true });

let osszes = 0;
let sajat = 0;
const fajlok = (d) => readdirSync(d).flatMap((f) => (statSync(join(d, f)).isDirectory()
  ? fajlok(join(d, f)).map((g) => join(f, g)) : [f]));
for (const f of fajlok(site)) {
  const n = gzipSync(readFileSync(join(site, f)), { level: 9 }).length;
  osszes += n;
  if (f.startsWith("huszonegy")) sajat += n;
}
console.log(`site gzipped: ${(osszes / 1024).toFixed(1)} KiB (target under 200); ` +
            `the game's wasm and JS: ${(sajat / 1024).toFixed(1)} KiB (target under 48)`);
