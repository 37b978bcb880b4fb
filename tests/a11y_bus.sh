#!/usr/bin/env bash
# Runs the AccessibilityBus tests of the given test program where Qt tells
# assistive technology anything: on X (Xvfb) with an AT-SPI bus on a private
# session bus, as on a desktop with a screen reader (the offscreen platform
# has assistive technology off, and Qt then delivers no event). Where the
# tools are missing the test is skipped with exit code 77 and says why.
set -u
program=${1:?usage: a11y_bus.sh TEST_PROGRAM}
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session dbus-send "$launcher"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (Debian packages xvfb, dbus and at-spi2-core)"
    exit 77
  fi
done
work=$(mktemp -d)
# Xvfb takes a free display and writes its number: tests run side by side.
Xvfb -displayfd 3 -screen 0 1366x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
  echo "SKIPPED: Xvfb did not start"
  exit 77
fi

# The X and D-Bus libraries keep what they allocate until the program ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
DISPLAY=:$(cat "$work/display") VEL_TEST_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LAUNCHER=$launcher PROGRAM=$program \
  dbus-run-session -- bash -c '
    "$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    # Qt turns assistive technology on when it finds the bus at start-up.
    for _ in $(seq 100); do
      dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
      sleep 0.1
    done
    VEL_A11Y_BUS=1 "$PROGRAM" --gtest_brief=1 --gtest_filter="AccessibilityBus*"
    status=$?
    kill $launcher 2>/dev/null
    exit $status'
