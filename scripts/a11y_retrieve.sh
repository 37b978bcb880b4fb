#!/usr/bin/env bash
# Retrieves a running tape of many lines (1 000 000 unless told) from the File menu of the real
# program, with assistive technology off, on (an AT-SPI bus on a private session bus), and on
# with a client listening for object:children-changed as screen readers do
# (atspi_listener.py), and prints the processor time and the resident memory the retrieve
# added, and the children-changed events the client heard. Needs xvfb, openbox, xdotool, dbus,
# at-spi2-core and python3-pyatspi; run it after a build:
#   bash scripts/a11y_retrieve.sh [program] [rounds] [lines] [display]
set -euo pipefail
cd "$(dirname "$0")/.."
app=$(realpath "${1:-build/src/app/veltrane}")
rounds=${2:-2}
lines=${3:-1000000}
listener=$(realpath scripts/atspi_listener.py)
display=${4:-:47}
Xvfb $display -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
# A window manager, so that the prompts take the keyboard as they do for a user.
DISPLAY=$display openbox >/dev/null 2>&1 &

tape() { # the file such a tape is saved as: registers, lines, then their values
  python3 - "$1" "$lines" <<'PY'
import sys
f = ["255\r\n"] + ["    ,\r\n"] * 24 + [" 0 \r\n 0 \r\n 1 \r\n 0 \r\n\r\n"]
vals = ["\r\n"]
for i in range(int(sys.argv[2])):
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

measure() { # $1: off, on or reader
  local data switch=QT_ACCESSIBILITY=0
  [ "$1" != off ] && switch=QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  data=$(mktemp -d)
  mkdir -p "$data/Draxholm/Veltrane"
  tape "$data/Draxholm/Veltrane/many"
  env DISPLAY=$display QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none XDG_DATA_HOME="$data" \
      "$switch" APP="$app" READER="$1" LISTENER="$listener" HEARD="$data/heard" \
      dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    if [ "$READER" = reader ]; then
      /usr/bin/python3 "$LISTENER" "$HEARD" > "$HEARD.ready" 2>/dev/null & reader=$!
      until grep -q listening "$HEARD.ready" 2>/dev/null; do sleep 0.2; done
    fi
    "$APP" >/dev/null 2>&1 & pid=$!
    sleep 4
    cpu() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    rss() { awk "/VmRSS/ {print \$2}" /proc/$pid/status; }
    c0=$(cpu); r0=$(rss)
    xdotool key ctrl+t; sleep 1.5; xdotool type many; xdotool key Return; sleep 1.5; xdotool key y
    prev=-1
    while :; do sleep 1; c=$(cpu); [ "$c" = "$prev" ] && break; prev=$c; done
    c1=$(cpu); r1=$(rss)
    heard=
    if [ "$READER" = reader ]; then
      # The client may still be reading its queue: stop it once it is idle
      # (less than a tenth of a second of processor time in a second).
      prev=-100
      while :; do sleep 1; c=$(awk "{print \$14 + \$15}" /proc/$reader/stat); [ $((c - prev)) -lt 10 ] && break; prev=$c; done
      kill $reader; wait $reader; heard=", $(cat "$HEARD") ChildrenChanged messages sent"
    fi
    awk -v c="$((c1 - c0))" -v r="$((r1 - r0))" -v h="$heard" "BEGIN {printf \"%.2f s processor time, +%d MB resident%s\n\", c / 100, r / 1024, h}"
    kill $pid' 2>/dev/null
  rm -rf "$data"
}

for ((i = 1; i <= rounds; i++)); do
  echo "accessibility off: $(measure off)"
  echo "accessibility on:  $(measure on)"
  echo "on, with a reader: $(measure reader)"
done
