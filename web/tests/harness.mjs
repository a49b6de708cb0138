// The page's tests' harness: the site served on 127.0.0.1, the browsers
// from Debian's packages driven by puppeteer-core, the console game run
// on the same keys at the same frozen second, and the text that each
// shows.
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { createGzip } from "node:zlib";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";

// The dialogue's texts that the tests expect, from their one spelling.
const szovegek = () =>
  JSON.parse(readFileSync(new URL("../../tests/harness/texts.json", import.meta.url), "utf8"));
export const SZOVEGEK = szovegek();
// The menu's last line: the game waits for a key there.
export const MENU_VEGE = SZOVEGEK.menuszoveg.trimEnd().split("\n").at(-1);

// The clock that the tests start from, the first second of 2026 in UTC,
// and how far a search for a deal goes from it.
export const ORAK = { ujev: 1767225600, keres: 400 };

export const SITE = process.env.HUSZONEGY_SITE;
export const CONSOLE_GAME = process.env.HUSZONEGY_CONSOLE_GAME;
export const FAKETIME = process.env.HUSZONEGY_FAKETIME;

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml",
  ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// The policy that the page carries, and that a host is told to send too:
// read from the staged page, where web/index.html spells it.
export const SZIGORU = SITE === undefined ? undefined
  : readFileSync(join(SITE, "index.html"), "utf8")
    .match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/)[1];

// Serves a folder on 127.0.0.1 at a port of the system's choice: the site,
// or the one that `dir` names later (a next release at the same origin).
// `kapott` lists the paths asked for. Options: `fejlecek`, headers sent
// with every file instead of no-cache (a host's caching, a policy), with
// each file's Last-Modified; `hianyzik`, paths answered 404; `visszatart`,
// a promise that every script waits for before it is answered; `tomorit`,
// gzip for a browser that takes it, as a host that compresses sends it.
export async function kiszolgal(dir = SITE, { fejlecek, hianyzik = [], visszatart,
                                              tomorit = false } = {}) {
  const kapott = [];
  const srv = { dir, kapott };
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    if (visszatart !== undefined && path.endsWith(".js")) await visszatart;
    kapott.push(path);
    let file = normalize(join(srv.dir, path));
    if (!file.startsWith(normalize(srv.dir))) { res.writeHead(403).end(); return; }
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, "index.html");
    if (!existsSync(file) || hianyzik.includes(path)) { res.writeHead(404).end(); return; }
    const fejlec = fejlecek === undefined ? { "Cache-Control": "no-cache" }
      : { ...fejlecek, "Last-Modified": statSync(file).mtime.toUTCString() };
    const tipus = { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" };
    if (tomorit && /\bgzip\b/.test(req.headers["accept-encoding"] ?? "")) {
      res.writeHead(200, { ...tipus, ...fejlec, "Content-Encoding": "gzip", Vary: "Accept-Encoding" });
      createReadStream(file).pipe(createGzip()).pipe(res);
      return;
    }
    res.writeHead(200, { ...tipus, ...fejlec });
    createReadStream(file).pipe(res);
  });
  server.keepAliveTimeout = 1;
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  // Node 18 runs no `after` when a `before` fails: a server left open then
  // must not keep the tests' process alive.
  server.unref();
  srv.url = `http://127.0.0.1:${server.address().port}/`;
  srv.close = () => new Promise((r) => { server.closeAllConnections(); server.close(r); });
  return srv;
}

// Debian's Chromium over CDP, or Firefox ESR over WebDriver BiDi, headless;
// nothing downloaded: the browsers that the build found, or Debian's.
// Chromium will not start as root without --no-sandbox.
const UTVONAL = { chromium: process.env.HUSZONEGY_CHROMIUM || "/usr/bin/chromium",
                  firefox: process.env.HUSZONEGY_FIREFOX || "/usr/bin/firefox-esr" };
export async function bongeszo(nev) {
  if (nev === "chromium") {
    const args = ["--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update",
                  "--disable-sync"];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    return puppeteer.launch({ browser: "chrome", executablePath: UTVONAL.chromium,
                              headless: true, args });
  }
  // Firefox's own file origin policy, which puppeteer's profile loosens.
  return puppeteer.launch({ browser: "firefox", executablePath: UTVONAL.firefox,
                            headless: true, protocol: "webDriverBiDi",
                            extraPrefsFirefox: { "security.fileuri.strict_origin_policy": true } });
}

// A suite's site server and browser, for its tests to read as `k.srv` and
// `k.b`: started before them, closed after them; where the browser cannot
// start, the server is closed at once, since Node 18 then runs no `after`.
export function lakohely(nev) {
  const k = {};
  before(async () => {
    k.srv = await kiszolgal();
    try {
      k.b = await bongeszo(nev);
    } catch (e) {
      await k.srv.close();
      throw e;
    }
  });
  after(async () => {
    await k.b?.close();
    await k.srv?.close();
  });
  return k;
}

// A page of the browser whose clock stands at `mp` (seconds since 1970),
// as faketime holds the console game's, and which records what it asks
// for and every error it reports.
export async function oldal(b, mp, meret = { width: 1600, height: 900 }) {
  const p = await b.newPage();
  await p.setViewport(meret);
  p.hibak = [];
  p.keresek = [];
  p.on("console", (m) => { if (m.type() === "error") p.hibak.push(m.text()); });
  p.on("pageerror", (e) => p.hibak.push(String(e)));
  p.on("request", (r) => p.keresek.push(r.url()));
  await p.evaluateOnNewDocument(latottFuggveny);
  // What a security policy refused.
  await p.evaluateOnNewDocument(() => {
    window.__sertesek = [];
    document.addEventListener("securitypolicyviolation",
                              (e) => window.__sertesek.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  if (mp !== undefined) {
    await p.evaluateOnNewDocument((ms) => { Date.now = () => ms; }, mp * 1000);
  }
  return p;
}

// Waits until the site's worker controls the page.
export function vezerelt(p) {
  return p.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r));
    }
  });
}

// Opens the site and waits for the game's first question.
export async function megnyit(p, url) {
  await p.goto(url);
  await var_szovegre(p, MENU_VEGE);
}

// What the page's terminal shows, a line a row, wrapped rows joined, the
// blanks at the ends of lines and of the text left out. Put into the page
// by the test, so that a wait can ask it at every frame.
function latottFuggveny() {
  window.__latott = () => {
    const buf = window.huszonegy.terminal.buffer.active;
    const sorok = [];
    for (let i = 0; i < buf.length; ++i) {
      const sor = buf.getLine(i);
      const szoveg = sor.translateToString(true);
      if (sor.isWrapped && sorok.length > 0) sorok[sorok.length - 1] += szoveg;
      else sorok.push(szoveg);
    }
    return sorok.map((s) => s.trimEnd()).join("\n").trimEnd();
  };
}

// Read once xterm.js has parsed what the game wrote: its writes are
// asynchronous.
export function latott(p) {
  return p.evaluate(async () => {
    await window.huszonegy.kiirta();
    return window.__latott();
  });
}

// Waits until the page shows the text; the page is asked at every frame.
export async function var_szovegre(p, resz, ms = 20000) {
  try {
    await p.waitForFunction((r) => window.huszonegy !== undefined && window.__latott().includes(r),
                            { timeout: ms }, resz);
  } catch (e) {
    throw new Error(`no "${resz}" on the page:\n${await latott(p).catch(() => "")}`);
  }
}

// Waits for the page's game to end.
export async function var_vegere(p) {
  await p.waitForSelector("html[data-allapot=vege]", { timeout: 15000 });
}

// The console game's text for the keys at the second `mp`, as the page
// would show it: the same cleaning of line ends.
export function konzol_szovege(billentyuk, mp) {
  const ido = new Date(mp * 1000).toISOString().replace("T", " ").slice(0, 19);
  let ki;
  try {
    ki = execFileSync(CONSOLE_GAME, [], {
      input: Buffer.from(billentyuk, "utf8"),
      maxBuffer: 1 << 30,  // a long paste's text is megabytes
      env: { LC_ALL: "C.UTF-8", TZ: "UTC", LD_PRELOAD: FAKETIME,
             FAKETIME: `@${ido}`, FAKETIME_DONT_FAKE_MONOTONIC: "1" },
    });
  } catch (e) {
    ki = e.stdout;  // the game's early ends have status 1
  }
  return ki.toString("utf8").split("\n").map((s) => s.trimEnd()).join("\n").trimEnd();
}

// The first second from 2026 on at which the console game, on these keys,
// writes what `jo` looks for: a deal for a case that needs one.
export function ora_keres(billentyuk, jo) {
  for (let mp = ORAK.ujev; mp < ORAK.ujev + ORAK.keres; ++mp) {
    if (jo(konzol_szovege(billentyuk, mp))) return mp;
  }
  throw new Error(`no second of the day's deals for ${JSON.stringify(billentyuk)}`);
}

// Presses the keys as a user types them: a key name (puppeteer's: "k",
// "ArrowUp", "F5", "Control+d") or, for a letter beyond the layout, its text.
export async function gepel(p, billentyuk) {
  for (const b of billentyuk) {
    if (b.startsWith("Control+")) {
      await p.keyboard.down("Control");
      await p.keyboard.press(b.slice("Control+".length));
      await p.keyboard.up("Control");
    } else if ([...b].length > 1 || /^[\x20-\x7e]$/.test(b)) {
      await p.keyboard.press(b);
    } else if (p.browser().protocol === "cdp") {
      // Puppeteer's layout has no such key, and its type() inserts the
      // text with no key event: the key's own events, as a keyboard with
      // the letter sends them.
      const s = await p.createCDPSession();
      await s.send("Input.dispatchKeyEvent", { type: "keyDown", key: b, text: b, unmodifiedText: b });
      await s.send("Input.dispatchKeyEvent", { type: "keyUp", key: b });
      await s.detach();
    } else {
      await p.keyboard.type(b);  // WebDriver BiDi sends it as a key
    }
  }
}
