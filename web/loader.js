// The page's first script: it asks for the game's scripts once the page's
// own copy of the first text has been painted, so that the first sight of
// the menu never waits for them, nor does a measure of it that counts what
// was fetched before it (Lighthouse's). A script that cannot be fetched is
// told in words, by the text that index.html holds for it.
(() => {
  "use strict";
  function hianyzik() {
    const hiba = document.getElementById("hiba");
    hiba.textContent = hiba.dataset.hianyzik;
    hiba.hidden = false;
    document.documentElement.dataset.allapot = "hiba";
  }
  function betolt() {
    for (const src of ["huszonegy.js", "page.js"]) {
      const s = document.createElement("script");
      s.src = src;
      s.async = false;  // run in this order
      s.addEventListener("error", hianyzik);
      document.body.append(s);
    }
  }
  // Once the first paint has been shown: when the browser reports it, or
  // when the frame after the next begins, whichever comes first (Firefox
  // reports it sooner, Chromium later). A page in the background paints
  // nothing and waits for none.
  let kert = false;
  function egyszer() {
    if (kert) return;
    kert = true;
    betolt();
  }
  if (document.visibilityState === "hidden") {
    egyszer();
    return;
  }
  requestAnimationFrame(() => requestAnimationFrame(egyszer));
  if (PerformanceObserver.supportedEntryTypes?.includes("paint")) {
    const figyelo = new PerformanceObserver(() => {
      figyelo.disconnect();
      egyszer();
    });
    figyelo.observe({ type: "paint", buffered: true });
  }
})();
