# Stages the static site in SITE and zips it as ZIP: the page; the game
# (from GAME_DIR) in one script, its wasm as base64 before its JS, which a
# page opened from a file can load where it could fetch no wasm; the
# page's script after xterm.js's fit addon; xterm.js (from node_modules),
# the icons, the licences (the game's and xterm.js's, whose notice goes
# with every copy), and the offline cache's worker, whose cache name
# follows the version and the files' contents. The ZIP's
# entries, at its top so that a host unpacks it into its web root, are
# sorted and carry the release's time and modes, so that a second build
# gives the same bytes.
# -DSOURCE=<tree> -DGAME_DIR=<dir> -DSITE=<dir> -DZIP=<file> -DVERSION=<v>
# -DEPOCH=<seconds> -DZIP_PROGRAM=<zip>
set(web ${SOURCE}/web)
set(xterm ${web}/node_modules/@xterm)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
file(COPY ${web}/index.html ${web}/manifest.webmanifest ${xterm}/xterm/lib/xterm.js
     DESTINATION ${SITE})
# xterm.js's style written into the page in place of its link, as the
# page's own is: a worker serves each file apart.
file(READ ${xterm}/xterm/css/xterm.css xterm_style)
file(READ ${SITE}/index.html page_html)
set(xterm_link "<link rel=\"stylesheet\" href=\"xterm.css\">")
string(FIND "${page_html}" "${xterm_link}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "index.html has no ${xterm_link} to put xterm.js's style in")
endif()
string(REPLACE "${xterm_link}" "<style>\n${xterm_style}</style>" page_html "${page_html}")
file(WRITE ${SITE}/index.html "${page_html}")
file(COPY_FILE ${SOURCE}/data/org.example.huszonegy.svg ${SITE}/icons/huszonegy.svg)
file(COPY_FILE ${SOURCE}/LICENSE ${SITE}/LICENSE.txt)
file(COPY_FILE ${xterm}/xterm/LICENSE ${SITE}/LICENSE-xterm.txt)
file(COPY_FILE ${xterm}/addon-fit/LICENSE ${SITE}/LICENSE-xterm-addon-fit.txt)

# Fewer scripts, for a browser's worker serves each apart: three, as
# index.html loads them. Each part keeps its own strict mode or none, so
# none starts with a directive for the whole file.
execute_process(COMMAND base64 -w0 ${GAME_DIR}/huszonegy.wasm OUTPUT_VARIABLE wasm
                COMMAND_ERROR_IS_FATAL ANY)
file(READ ${GAME_DIR}/huszonegy.js runtime)
file(WRITE ${SITE}/huszonegy.js
     "// The game's WebAssembly as base64 (see page.js), compiled as soon as\n"
     "// this loads, while the page's other scripts load and run.\n"
     "self.huszonegyModul = (() => {\n"
     "  \"use strict\";\n"
     "  if (typeof WebAssembly !== \"object\") return null;\n"
     "  const s = atob(\"${wasm}\");\n"
     "  const b = new Uint8Array(s.length);\n"
     "  for (let i = 0; i < s.length; ++i) b[i] = s.charCodeAt(i);\n"
     "  return WebAssembly.compile(b);\n"
     "})();\n"
     "self.huszonegyModul?.catch(() => {});  // the page tells a refusal\n"
     "// The game's JS, as Emscripten wrote it.\n"
     "${runtime}")
file(READ ${xterm}/addon-fit/lib/addon-fit.js fit)
string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*\n?$" "\n" fit "${fit}")  # no map here
file(READ ${web}/page.js page)
file(WRITE ${SITE}/page.js
     "// xterm.js's fit addon (LICENSE-xterm-addon-fit.txt), then the page.\n"
     "${fit}${page}")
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
configure_file(${web}/sw.js.in ${SITE}/sw.js @ONLY)
list(APPEND files sw.js)
list(SORT files)
include(${SOURCE}/cmake/zip.cmake)
reproducible_zip(${ZIP_PROGRAM} ${ZIP} ${SITE} ${EPOCH} ${files})
