#!/bin/bash
# Plays a game on the page with GNOME's Orca reading it, in Firefox and in
# Chromium, on a virtual X display with its own session bus, AT-SPI and a
# speech-dispatcher whose only voice writes what it is given to a file
# (no sound): web/screen-reader/player.mjs plays and checks. A missing
# piece fails, naming its package.
# The console game that gives each step's answer, and faketime's library
# that fixes its clock, come as the page's tests take them:
# HUSZONEGY_CONSOLE_GAME and HUSZONEGY_FAKETIME.
# Usage: bash web/screen-reader/run.sh SITE-DIR [BROWSER...]   (firefox chromium)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "$1" && pwd)
shift
browsers=("$@")
[ ${#browsers[@]} -gt 0 ] || browsers=(firefox chromium)
if [ ! -x "${HUSZONEGY_CONSOLE_GAME:-}" ] || [ ! -f "${HUSZONEGY_FAKETIME:-}" ]; then
  echo "screen reader: HUSZONEGY_CONSOLE_GAME and HUSZONEGY_FAKETIME must name" \
       "the console game and faketime's library" >&2
  exit 1
fi
for pair in Xvfb:xvfb dbus-launch:dbus-x11 orca:orca xdotool:xdotool \
            /usr/libexec/at-spi-bus-launcher:at-spi2-core \
            /usr/lib/speech-dispatcher-modules/sd_generic:speech-dispatcher; do
  command -v "${pair%%:*}" >/dev/null ||
    { echo "screen reader: needs the package ${pair#*:}" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "screen reader: needs the package python3-pyatspi" >&2; exit 1; }

work=$(mktemp -d)
pids=()
stop() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -z "${DBUS_SESSION_BUS_PID:-}" ] || kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT

# A home of its own: the voice, Orca's first-run defaults, no sound.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run TZ=UTC
mkdir -p "$HOME/.config/speech-dispatcher/modules" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
spoken=$work/spoken.txt
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<CONF
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
AudioOutputMethod "libao"
CONF
cat >"$HOME/.config/speech-dispatcher/modules/recorder.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
AddVoice "en" "male1" "en"
AddVoice "hu" "male1" "hu"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "hu" "hu" "utf-8"
CONF
echo "default_driver=null" >"$HOME/.libao"

# The display: the first free number from 90, and a wait for it to answer.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp &
pids+=($!)
until xdotool getmouselocation >/dev/null 2>&1; do
  kill -0 "${pids[0]}" || { echo "screen reader: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
eval "$(dbus-launch --sh-syntax)"
export GNOME_ACCESSIBILITY=1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

# Orca afresh for each browser; the player ends it, for its log.
for b in "${browsers[@]}"; do
  : >"$spoken"
  orca --replace --debug-file="$work/orca-$b.log" >"$work/orca-$b.out" 2>&1 &
  orca_pid=$!
  node "$here/player.mjs" "$site" "$b" "$work/orca-$b.log" "$spoken" "$orca_pid" || {
    kill "$orca_pid" 2>/dev/null || true
    exit 1
  }
  wait "$orca_pid" 2>/dev/null || true
done
