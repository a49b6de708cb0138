// The page's figures, printed, not checked: the time from navigation to
// the first text, against a bare page that only loads xterm.js and writes
// the same menu (the targets: at most 1.2 times its median on a first
// visit, 1.1 on a later one); the time from
// a key press to the game's answer; the site's size, gzipped (the target:
// under 200 KiB in all, the game's own wasm and JS under 48 KiB).
// Usage: node web/bench.mjs SITE-DIR [RUNS [BROWSER...]]
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync,
         writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

import { MENU_VEGE, SZOVEGEK, bongeszo, kiszolgal, oldal, vezerelt } from "./tests/harness.mjs";

const site = process.argv[2];
const runs = Number(process.argv[3] ?? 31);
const menu = SZOVEGEK.udvozlet + SZOVEGEK.menuszoveg;

// The bare page: xterm.js and the menu, nothing else.
const bare = mkdtempSync(join(tmpdir(), "huszonegy-bare-"));
copyFileSync(join(site, "xterm.js"), join(bare, "xterm.js"));
copyFileSync(new URL("node_modules/@xterm/xterm/css/xterm.css", import.meta.url),
             join(bare, "xterm.css"));
writeFileSync(join(bare, "index.html"), `<!doctype html><html lang="hu"><head><meta charset="utf-8">
<link rel="stylesheet" href="xterm.css"><title>bare</title></head><body><div id="t"></div>
<script src="xterm.js"></script><script>const t = new Terminal({ convertEol: true });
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

// Waits for what the figure needs, however long the machine takes: each
// event comes, and a limit short enough to matter could cut a slow run.
const varja = (p, mi) => p.waitForFunction(mi, { timeout: 0 });

// A visit: a first one in a context of its own, with no cache and no
// service worker, or a later one in the browser's default context.
async function ido(b, url, elso) {
  const k = elso ? await b.createBrowserContext() : b;
  const p = await oldal(k, undefined);
  await p.evaluateOnNewDocument(elsoSzoveg, MENU_VEGE);
  await p.goto(url);
  await varja(p, () => window.__elso !== undefined);
  const ms = await p.evaluate(() => window.__elso);
  await (elso ? k.close() : p.close());
  return ms;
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
    sorok.push(`${elso ? "first visit" : "later visit"}: ${median(g).toFixed(0)} ms against ` +
               `${median(c).toFixed(0)} ms, ratio ${(median(g) / median(c)).toFixed(2)}`);
  }
  const p = await oldal(b, undefined);
  await p.goto(jatek.url);
  // Where the cursor stands, in lines from the top: the answer moves it.
  const hol = () => { const a = window.huszonegy.terminal.buffer.active; return a.baseY + a.cursorY; };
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
  console.log(`${nev}, navigation to the first text against the bare page (targets: ratio ` +
              `at most 1.2 first, 1.1 later): ${sorok.join("; ")}; a key to the answer: ` +
              `${median(valasz).toFixed(0)} ms, the driver's round trip included`);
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
