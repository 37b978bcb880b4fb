#!/usr/bin/env bash
# Measures start-up: the time from launch to a mapped main window and the
# resident memory once it has settled, under Xvfb without OpenGL.
# Usage: scripts/startup.sh [runs]   (needs a built ./build/src/app/veltrane)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
bin=./build/src/app/veltrane
command -v xdotool >/dev/null || {
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq xdotool >/dev/null
}
display=:97
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display QT_XCB_GL_INTEGRATION=none
data=$(mktemp -d)
export XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  $bin >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.01; done
  shown=$(date +%s%N)
  sleep 0.5
  rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
  kill $pid; wait $pid 2>/dev/null || true
  printf 'run %d: window shown after %d ms, resident %d kB\n' "$i" $(( (shown - start) / 1000000 )) "$rss"
done
rm -rf "$data"
