# Stages the static site in SITE and zips it as ZIP: the page, the game's
# JS and its wasm (from GAME_DIR) as base64 in a script, which a page opened
# from a file can load where it could fetch no wasm; xterm.js (from
# node_modules), the icons, the licences (the game's and xterm.js's, whose
# notice goes with every copy), and the offline cache's worker, whose
# cache name follows the version and the files' contents. The ZIP's
# entries, at its top so that a host unpacks it into its web root, are
# sorted and carry the release's time and modes, so that a second build
# gives the same bytes.
# -DSOURCE=<tree> -DGAME_DIR=<dir> -DSITE=<dir> -DZIP=<file> -DVERSION=<v>
# -DEPOCH=<seconds> -DZIP_PROGRAM=<zip>
set(web ${SOURCE}/web)
set(xterm ${web}/node_modules/@xterm)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
file(COPY ${web}/index.html ${web}/page.js ${web}/style.css
          ${web}/manifest.webmanifest ${GAME_DIR}/huszonegy.js ${xterm}/xterm/lib/xterm.js
          ${xterm}/xterm/css/xterm.css ${xterm}/addon-fit/lib/addon-fit.js
     DESTINATION ${SITE})
file(COPY_FILE ${SOURCE}/data/org.example.huszonegy.svg ${SITE}/icons/huszonegy.svg)
file(COPY_FILE ${SOURCE}/LICENSE ${SITE}/LICENSE.txt)
file(COPY_FILE ${xterm}/xterm/LICENSE ${SITE}/LICENSE-xterm.txt)
file(COPY_FILE ${xterm}/addon-fit/LICENSE ${SITE}/LICENSE-xterm-addon-fit.txt)
execute_process(COMMAND base64 -w0 ${GAME_DIR}/huszonegy.wasm OUTPUT_VARIABLE wasm
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${SITE}/huszonegy-wasm.js
     "// The game's WebAssembly as base64 (see page.js), compiled as soon as\n"
     "// this loads, while the page's other scripts load and run.\n"
     "\"use strict\";\n"
     "self.huszonegyModul = (() => {\n"
     "  if (typeof WebAssembly !== \"object\") return null;\n"
     "  const s = atob(\"${wasm}\");\n"
     "  const b = new Uint8Array(s.length);\n"
     "  for (let i = 0; i < s.length; ++i) b[i] = s.charCodeAt(i);\n"
     "  return WebAssembly.compile(b);\n"
     "})();\n"
     "self.huszonegyModul?.catch(() => {});  // the page tells a refusal\n")
foreach(size 128 256)
  file(COPY_FILE ${SOURCE}/data/icons/${size}x${size}/org.example.huszonegy.png
       ${SITE}/icons/huszonegy-${size}.png)
endforeach()
file(GLOB web_icons ${SOURCE}/data/icons/web/*.png)
file(COPY ${web_icons} DESTINATION ${SITE}/icons)

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(hashes "")
set(site_files "\"./\"")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} h)
  string(APPEND hashes "${h} ${f}\n")
  string(APPEND site_files ", \"${f}\"")
endforeach()
string(SHA256 site_hash "${hashes}")
string(SUBSTRING ${site_hash} 0 12 site_hash)
set(huszonegy_version ${VERSION})
configure_file(${web}/sw.js.in ${SITE}/sw.js @ONLY)
list(APPEND files sw.js)
list(SORT files)
include(${SOURCE}/cmake/zip.cmake)
reproducible_zip(${ZIP_PROGRAM} ${ZIP} ${SITE} ${EPOCH} ${files})
