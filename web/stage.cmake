# Stages the static site in SITE and zips it as ZIP: the page, with the
# game's first text in its HTML; the game (from GAME_DIR) in one script,
# its wasm as base64 before its JS, which a page opened from a file can
# load where it could fetch no wasm; the page's script bundled with
# xterm.js and its fit addon (from node_modules) by esbuild; the icons,
# the licences (the game's and xterm.js's, whose notice goes with every
# copy), and the offline cache's worker, whose cache name follows the
# version and the files' contents. The ZIP's entries, at its top so that a
# host unpacks it into its web root, are sorted and carry the release's
# time and modes, so that a second build gives the same bytes.
# -DSOURCE=<tree> -DGAME_DIR=<dir> -DSITE=<dir> -DZIP=<file> -DVERSION=<v>
# -DEPOCH=<seconds> -DZIP_PROGRAM=<zip> -DNODE=<node>
set(web ${SOURCE}/web)
set(xterm ${web}/node_modules/@xterm)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
file(COPY ${web}/index.html ${web}/manifest.webmanifest ${web}/loader.js DESTINATION ${SITE})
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
# The game's first text, as the game itself writes it, in the page's copy.
set(copy "<pre id=\"elso\"></pre>")
string(FIND "${page_html}" "${copy}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "index.html has no ${copy} to put the game's first text in")
endif()
execute_process(COMMAND ${NODE} ${web}/first-text.mjs ${GAME_DIR} OUTPUT_VARIABLE first_text
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "&" "&amp;" first_text "${first_text}")
string(REPLACE "<" "&lt;" first_text "${first_text}")
string(REPLACE ">" "&gt;" first_text "${first_text}")
string(REPLACE "${copy}" "<pre id=\"elso\">${first_text}</pre>" page_html "${page_html}")
file(WRITE ${SITE}/index.html "${page_html}")
file(COPY_FILE ${SOURCE}/data/org.example.huszonegy.svg ${SITE}/icons/huszonegy.svg)
file(COPY_FILE ${SOURCE}/LICENSE ${SITE}/LICENSE.txt)
file(COPY_FILE ${xterm}/xterm/LICENSE ${SITE}/LICENSE-xterm.txt)
file(COPY_FILE ${xterm}/addon-fit/LICENSE ${SITE}/LICENSE-xterm-addon-fit.txt)

# Fewer scripts, for a browser's worker serves each apart: two, as
# web/loader.js loads them. Each part keeps its own strict mode or none, so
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
# One classic script, not modules, which a page opened from a file would
# not load; the licences' own comments kept at its end.
execute_process(COMMAND ${web}/node_modules/.bin/esbuild ${web}/page.js --bundle --format=iife
                        --minify --legal-comments=eof --log-level=warning
                        --outfile=${SITE}/page.js
                COMMAND_ERROR_IS_FATAL ANY)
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
