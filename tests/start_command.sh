#!/usr/bin/env bash
# The README's start command must give the whole program: whatever it builds
# must build the modules the program loads at run time (printing, sound),
# which nothing links, and leave them where the program looks for them.
# Usage: start_command.sh SOURCE_DIR BUILD_DIR PROGRAM
set -euo pipefail
src=$1 build=$2 program=$3

# The first command the README shows is the one that starts the calculator.
start=$(sed -n 's/^    \(bash scripts\/[a-z_-]*\.sh\)$/\1/p' "$src/README.md" | head -n1)
[ -n "$start" ] || { echo "no start command at the top of the README"; exit 1; }
script=$src/${start#bash }
targets=$(grep -o -- '--target [A-Za-z_]*' "$script" | awk '{print $2}' | sort -u)
[ -n "$targets" ] || { echo "$start builds every target"; exit 0; }
command -v ninja >/dev/null || { echo "ninja is not installed"; exit 77; }

commands=$(ninja -C "$build" -t commands $targets)
status=0
for module in veltrane_print veltrane_sound; do
  if ! grep -q -- "-o [^ ]*lib$module\.so" <<<"$commands"; then
    echo "'$start' (target: $targets) does not build lib$module.so"
    status=1
  fi
done

# The modules sit beside the program and export what the program resolves.
dir=$(dirname "$program")
for entry in veltrane_print:vel_open_printer veltrane_print:vel_printer_failed veltrane_sound:vel_play_wave; do
  module=${entry%%:*} function=${entry#*:}
  if ! nm -D --defined-only "$dir/lib$module.so" 2>/dev/null | grep -qw "$function"; then
    echo "lib$module.so beside the program does not export $function"
    status=1
  fi
done
exit $status
