#!/usr/bin/env bash
# Measures start-up against the floor of any Qt program, an empty Qt window
# (bench/emptywindow): the time from launch to a mapped window and the
# resident memory once it has settled, under Xvfb without OpenGL, as the
# median of several alternating runs; and the shared libraries each loads.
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
display=:97
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
data=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
export DISPLAY=$display QT_XCB_GL_INTEGRATION=none XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data

# One launch: prints "milliseconds kilobytes libraries" and leaves the list
# of libraries in $data/libs-<name>.
launch() {
  local bin=$1 name=$2 start shown pid
  start=$(date +%s%N)
  $bin >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.005; done
  shown=$(date +%s%N)
  sleep 0.5
  awk '$6 ~ /\.so/ {print $6}' /proc/$pid/maps | sort -u > "$data/libs-$name"
  xdotool getwindowgeometry "$(xdotool search --onlyvisible --pid "$pid" | head -1)" |
    awk '/Geometry/ {sub("x", " ", $2); print $2}' > "$data/size"
  echo "$(( (shown - start) / 1000000 )) $(awk '/VmRSS/ {print $2}' /proc/$pid/status) $(wc -l < "$data/libs-$name")"
  kill $pid
  wait $pid 2>/dev/null || true
}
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
  read -r ms kb libs <<<"$(cut -d' ' -f1 "$data/$n" | median) $(cut -d' ' -f2 "$data/$n" | median) $(cut -d' ' -f3 "$data/$n" | median)"
  eval "${n}_ms=$ms ${n}_kb=$kb ${n}_libs=$libs"
done
printf 'empty Qt window of the same size (%s): ' "$size"
printf 'shown after %4d ms, resident %6d kB, %3d libraries (median of %d)\n' "$empty_ms" "$empty_kb" "$empty_libs" "$runs"
printf 'Veltrane:        shown after %4d ms, resident %6d kB, %3d libraries\n' "$ours_ms" "$ours_kb" "$ours_libs"
printf 'ratio of window times %s (at most 1.2), resident memory %+d kB (at most +4096)\n' \
  "$(awk -v a="$ours_ms" -v b="$empty_ms" 'BEGIN {printf "%.2f", a / b}')" $((ours_kb - empty_kb))
echo "libraries Veltrane loads that the empty window does not:"
comm -13 "$data/libs-empty" "$data/libs-ours" | sed 's|.*/|  |'
