#!/usr/bin/env bash
# Retrieves a running tape of 1 000 000 lines from the File menu of the real program, with
# assistive technology off and on (an AT-SPI bus on a private session bus), and prints the
# processor time and the resident memory the retrieve added. Needs xvfb, openbox, xdotool, dbus
# and at-spi2-core; run it after a build:  bash scripts/a11y_retrieve.sh [program] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
app=$(realpath "${1:-build/src/app/veltrane}")
rounds=${2:-2}
display=:47
Xvfb $display -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
# A window manager, so that the prompts take the keyboard as they do for a user.
DISPLAY=$display openbox >/dev/null 2>&1 &

tape() { # the file a million-line tape is saved as: registers, lines, then their values
  python3 - "$1" <<'PY'
import sys
f = ["255\r\n"] + ["    ,\r\n"] * 24 + [" 0 \r\n 0 \r\n 1 \r\n 0 \r\n\r\n"]
vals = ["\r\n"]
for i in range(1000000):
    n = str(10000 + i % 90000)
    if i % 3 == 0:
        f.append(n[:2] + "," + n[2:] + ".00\r\n"); vals.append(n + "\r\n")
    elif i % 3 == 1:
        f.append("Lastx" + " " * 13 + n[:2] + "." + n[2:] + "\r\n"); vals.append(" " + n[:2] + "." + n[2:] + " \r\n")
    else:
        f.append(n[:2] + "." + n[2:5] + "e-03\r\n"); vals.append(" " + n[:2] + "." + n[2:5] + "E-03 \r\n")
open(sys.argv[1], "w", newline="").write("".join(f) + "OSTREL\r\n 0 \r\n" + "".join(vals))
PY
}

measure() { # $1: on or off
  local data switch=QT_ACCESSIBILITY=0
  [ "$1" = on ] && switch=QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  data=$(mktemp -d)
  mkdir -p "$data/Draxholm/Veltrane"
  tape "$data/Draxholm/Veltrane/million"
  env DISPLAY=$display QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none XDG_DATA_HOME="$data" \
      "$switch" APP="$app" \
      dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    "$APP" >/dev/null 2>&1 & pid=$!
    sleep 4
    cpu() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    rss() { awk "/VmRSS/ {print \$2}" /proc/$pid/status; }
    c0=$(cpu); r0=$(rss)
    xdotool key ctrl+t; sleep 1.5; xdotool type million; xdotool key Return; sleep 1.5; xdotool key y
    prev=-1
    while :; do sleep 1; c=$(cpu); [ "$c" = "$prev" ] && break; prev=$c; done
    c1=$(cpu); r1=$(rss)
    awk -v c="$((c1 - c0))" -v r="$((r1 - r0))" "BEGIN {printf \"%.2f s processor time, +%d MB resident\n\", c / 100, r / 1024}"
    kill $pid' 2>/dev/null
  rm -rf "$data"
}

for ((i = 1; i <= rounds; i++)); do
  echo "accessibility off: $(measure off)"
  echo "accessibility on:  $(measure on)"
done
