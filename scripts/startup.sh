#!/usr/bin/env bash
# Measures start-up against the floor of a Qt program with a menu bar, an empty
# Qt window with the calculator's menu bar (bench/emptywindow): the time from
# launch to a mapped window and the resident memory once it has settled, under
# Xvfb without OpenGL, as the median of several alternating runs; and the shared
# libraries each loads.
# Usage: scripts/startup.sh [runs]   (needs a built ./build; VELTRANE names another program)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
ours=${VELTRANE:-./build/src/app/veltrane}
empty=./build/bench/bench_emptywindow
command -v xdotool >/dev/null || {
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq xdotool >/dev/null
}
data=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
# A display of our own, on a free number the server tells once it is ready.
start_x() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -f "$data/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$data/display" >/dev/null 2>&1 &
  xvfb=$!
  until [ -s "$data/display" ]; do sleep 0.05; done
  export DISPLAY=:$(cat "$data/display")
}
start_x
export QT_XCB_GL_INTEGRATION=none XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data

# One launch: prints "milliseconds kilobytes libraries cpu-milliseconds" (the
# processor time of start-up, which the machine's load changes less than the
# wall time; of every thread, ended ones too, so to the clock tick) and leaves
# the list of libraries in $data/libs-<name>.
launch() {
  local bin=$1 name=$2 start shown pid
  start=$(date +%s%N)
  $bin >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      # The display went away under us (another program ended the server): again on a new one.
      echo "$bin ended before showing a window; trying again" >&2
      ((++failures < 5)) || exit 1
      start_x
      launch "$@"
      return
    fi
    sleep 0.005
  done
  shown=$(date +%s%N)
  sleep 0.5
  awk '$6 ~ /\.so/ {print $6}' /proc/$pid/maps | sort -u > "$data/libs-$name"
  xdotool getwindowgeometry "$(xdotool search --onlyvisible --pid "$pid" | head -1)" |
    awk '/Geometry/ {sub("x", " ", $2); print $2}' > "$data/size"
  echo "$(( (shown - start) / 1000000 )) $(awk '/VmRSS/ {print $2}' /proc/$pid/status) $(wc -l < "$data/libs-$name")" \
    "$(awk -v tick="$(getconf CLK_TCK)" '{sub(/.*\) /, ""); print int(($12 + $13) * 1000 / tick)}' /proc/$pid/stat)"
  kill $pid
  wait $pid 2>/dev/null || true
}
failures=0
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The first runs warm the file cache; the empty window takes our window's size.
launch "$ours" ours >/dev/null
size=$(cat "$data/size")
empty="$empty $size"
launch "$empty" empty >/dev/null
: > "$data/empty" ; : > "$data/ours"
for i in $(seq "$runs"); do
  launch "$empty" empty >> "$data/empty"
  launch "$ours" ours >> "$data/ours"
done
for n in empty ours; do
  read -r ms kb libs cpu <<<"$(for f in 1 2 3 4; do cut -d' ' -f$f "$data/$n" | median; done | tr '\n' ' ')"
  eval "${n}_ms=$ms ${n}_kb=$kb ${n}_libs=$libs ${n}_cpu=$cpu"
done
printf 'empty Qt window of the same size (%s): ' "$size"
printf 'shown after %4d ms (%3d ms of processor), resident %6d kB, %3d libraries (median of %d)\n' \
  "$empty_ms" "$empty_cpu" "$empty_kb" "$empty_libs" "$runs"
printf 'Veltrane: shown after %4d ms (%3d ms of processor), resident %6d kB, %3d libraries\n' \
  "$ours_ms" "$ours_cpu" "$ours_kb" "$ours_libs"
printf 'ratio of window times %s (at most 1.2; of processor times %s), resident memory %+d kB (at most +4096)\n' \
  "$(awk -v a="$ours_ms" -v b="$empty_ms" 'BEGIN {printf "%.2f", a / b}')" \
  "$(awk -v a="$ours_cpu" -v b="$empty_cpu" 'BEGIN {printf "%.2f", a / b}')" $((ours_kb - empty_kb))
echo "libraries Veltrane loads that the empty window does not:"
comm -13 "$data/libs-empty" "$data/libs-ours" | sed 's|.*/|  |'
