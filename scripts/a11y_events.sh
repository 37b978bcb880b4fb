#!/usr/bin/env bash
# Counts the accessibility events (and of them ChildrenChanged) a client
# registered for every event (as a screen reader is; atspi_listener.py --all)
# receives from the real program for each of: a typed value (12 and Enter), a retrieve of a running tape of
# 1000 lines, Reset, and a keystroke program's run of 100 lines. Needs xvfb,
# openbox, xdotool, dbus, at-spi2-core and python3-pyatspi; run it after a build:
#   bash scripts/a11y_events.sh [program] [display]
set -euo pipefail
cd "$(dirname "$0")/.."
app=$(realpath "${1:-build/src/app/veltrane}")
display=${2:-:47}
listener=$(realpath scripts/atspi_listener.py)
Xvfb $display -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &

data=$(mktemp -d)
mkdir -p "$data/Draxholm/Veltrane/programs"
python3 - "$data/Draxholm/Veltrane" <<'PY'
import sys
folder = sys.argv[1]
f = ["255\r\n"] + ["    ,\r\n"] * 24 + [" 0 \r\n 0 \r\n 1 \r\n 0 \r\n\r\n"]
vals = ["\r\n"]
for i in range(1000):
    f.append(str(i) + "\r\n"); vals.append(str(i) + "\r\n")
open(folder + "/many", "w", newline="").write("".join(f) + "OSTREL\r\n 0 \r\n" + "".join(vals))
open(folder + "/programs/run.rec", "w").write(
    "# n\nlbl init\nname a go\nend\nlbl go\n" + "".join(f"{i}\n" for i in range(100)) + "end\n")
PY
env DISPLAY=$display QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none XDG_DATA_HOME="$data" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 APP="$app" LISTENER="$listener" HEARD="$data/heard" \
    dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  /usr/bin/python3 "$LISTENER" --all "$HEARD" > "$HEARD.ready" 2>/dev/null & reader=$!
  until grep -q listening "$HEARD.ready" 2>/dev/null; do sleep 0.2; done
  "$APP" >/dev/null 2>&1 & pid=$!
  sleep 4
  heard() { kill -USR1 $reader; sleep 0.5; cat "$HEARD"; }
  # Waits until the program is idle, then prints what the client heard
  # since the last call.
  last=$(heard)
  step() {
    local prev=-1 c i
    for i in $(seq 30); do
      sleep 1
      c=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
      [ "$c" = "$prev" ] && break
      prev=$c
    done
    sleep 2 # the client reads its queue
    local now; now=$(heard)
    echo "$1: $(( ${now% *} - ${last% *} )) events, $(( ${now#* } - ${last#* } )) of them ChildrenChanged"
    last=$now
  }
  # Presses a button by its accessible name, as a screen reader does.
  press() {
    /usr/bin/python3 - "$1" <<PY
import sys, pyatspi
def find(node, name, depth=0):
    if node is None or depth > 12 or node.getRole() == pyatspi.ROLE_LIST:
        return None
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
        return node
    for child in node:
        hit = find(child, name, depth + 1)
        if hit:
            return hit
for app in pyatspi.Registry.getDesktop(0):
    if app and "eltrane" in (app.name or "").lower():
        button = find(app, sys.argv[1])
        if button:
            button.queryAction().doAction(0)
            break
else:
    print("no button named", sys.argv[1])
PY
  }
  xdotool type 12; xdotool key Return; step "a typed value (12, Enter)"
  xdotool type 34; xdotool key Return; step "another typed value (34, Enter)"
  xdotool key ctrl+t; sleep 1.5; xdotool type many; xdotool key Return; sleep 1.5; xdotool key y; step "retrieve of 1000 lines"
  press Reset; step "Reset"
  xdotool key ctrl+g; sleep 1.5; xdotool key ctrl+a; xdotool type run.rec; xdotool key Return; sleep 1.5; xdotool key n; step "program loaded"
  press go; step "program run of 100 lines"
  kill $reader; kill $pid' 2>/dev/null
rm -rf "$data"
