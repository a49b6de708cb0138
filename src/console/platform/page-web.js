// The page's half of the game's keys and text in a browser, run at the
// start of every game (linked with --pre-js); io-web.cpp is the game's
// half. This is the one contract between the game and a page (web/page.js).
//
// A page starts a game with createHuszonegy(options), where options holds:
//   huszonegyWrite(bytes)  the game's text, a Uint8Array a write, in order
//   huszonegyRead()        called as the game waits for its next key: what
//                          it wrote since the last call is one answer
//   huszonegyEnd()         called once, when the game has ended
//   instantiateWasm, printErr, print  as Emscripten's runtime takes them
// and types into it with options.huszonegyType(text): the text's UTF-8
// bytes are keys, read one at a time as the console reads piped input, so
// that a paste of any length is read whole; an empty text is no key, and
// a game that has ended takes none. options.huszonegyReads() counts the key
// reads so far.
//
// How the read waits: built with Asyncify, the key read hands over a
// wake-up and unwinds the game's stack; the next key calls the wake-up,
// and the game runs on inside that call until its next key read. The game
// ends by exit(), which the runtime throws out of that call as an
// ExitStatus, or by returning from main, which leaves it with no key read
// asked for: either is the end.
(() => {
  const kodolo = new TextEncoder();
  let sor = [];  // the keys typed and not yet read, from `fej` on
  let fej = 0;
  let varo = null;  // the wake-up of a key read that waits
  let olvasasok = 0;
  let vege = false;

  const varakozik = () => sor.length - fej;
  function kovetkezobajt() {
    const b = sor[fej++];
    if (fej > 4096 && fej * 2 > sor.length) {
      sor = sor.slice(fej);
      fej = 0;
    }
    return b;
  }
  function befejez() {
    if (vege) return;
    vege = true;
    Module.huszonegyEnd();
  }
  const kilepes = (e) => e && e.name === "ExitStatus";
  function ad(ebreszt, bajt) {
    const elotte = olvasasok;
    try {
      ebreszt(bajt);
    } catch (e) {
      if (!kilepes(e)) throw e;
    }
    if (olvasasok === elotte) befejez();
  }

  Module.huszonegyType = (szoveg) => {
    const bajtok = kodolo.encode(szoveg);
    if (vege || bajtok.length === 0) return;
    for (const b of bajtok) sor.push(b);
    if (varo !== null) {
      const ebreszt = varo;
      varo = null;
      ad(ebreszt, kovetkezobajt());
    }
  };
  Module.huszonegyReads = () => olvasasok;
  // What io-web.cpp calls.
  Module.huszonegyKey = (ebreszt) => {
    ++olvasasok;
    Module.huszonegyRead();
    if (varakozik() > 0) ebreszt(kovetkezobajt());  // no game code runs in it yet
    else varo = ebreszt;
  };
  Module.huszonegyWaiting = varakozik;
  Module.onExit = befejez;
})();
