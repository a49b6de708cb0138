// Prints the game's first text, from its welcome to the menu's last line,
// for the page's HTML to show before any script has run (web/stage.cmake):
// the built WebAssembly game, run here under node as a page runs it,
// until it first waits for a key. That text is the same for every deal
// and every clock.
// Usage: node web/first-text.mjs GAME-DIR   (huszonegy.js, huszonegy.wasm)
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { runInNewContext } from "node:vm";

const dir = process.argv[2];
const modul = new WebAssembly.Module(readFileSync(join(dir, "huszonegy.wasm")));
// The runtime is built for a page: its window is this context.
const ablak = { WebAssembly, TextEncoder, TextDecoder, console, performance, Date,
                setTimeout, clearTimeout, location: { href: "file:///" } };
ablak.self = ablak;
ablak.window = ablak;
runInNewContext(`${readFileSync(join(dir, "huszonegy.js"), "utf8")}
self.createHuszonegy = createHuszonegy;`, ablak);

const irasok = [];
ablak.createHuszonegy({
  huszonegyWrite: (b) => irasok.push(Buffer.from(b)),
  huszonegyRead: () => {
    process.stdout.write(Buffer.concat(irasok), () => process.exit(0));
  },
  huszonegyEnd: () => {
    console.error("the game ended before it asked for a key");
    process.exit(1);
  },
  instantiateWasm: (importok, kesz) => {
    const peldany = new WebAssembly.Instance(modul, importok);
    kesz(peldany, modul);
    return peldany.exports;
  },
  print: () => {},
  printErr: (s) => console.error(s),
}).catch((e) => {
  console.error(e);
  process.exit(1);
});
