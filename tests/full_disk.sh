#!/usr/bin/env bash
# Runs the full-disk and read-only-disk tests of the given test program, each
# on a real, small tmpfs. Mounting needs root (or the right to mount); where
# that is not allowed the tests are skipped with exit code 77 and say why.
set -u
program=${1:?usage: full_disk.sh TEST_PROGRAM}

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: mounting a tmpfs needs root"
  exit 77
fi
full=$(mktemp -d)
readonly=$(mktemp -d)
if ! mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  rmdir "$full" "$readonly"
  echo "SKIPPED: a tmpfs cannot be mounted here"
  exit 77
fi
cleanup() {
  umount "$full"
  if mountpoint -q "$readonly"; then umount "$readonly"; fi
  rmdir "$full" "$readonly"
}
trap cleanup EXIT

VEL_FULL_DISK_DIR=$full QT_QPA_PLATFORM=offscreen \
  "$program" --gtest_filter='FullDiskTest.*'
status=$?
if ! mount -t tmpfs -o size=1m tmpfs "$readonly" 2>/dev/null; then
  echo "a second tmpfs cannot be mounted" >&2
  exit 1
fi
VEL_READ_ONLY_DIR=$readonly QT_QPA_PLATFORM=offscreen \
  "$program" --gtest_filter='ReadOnlyDiskTest.*' || status=1
exit $status
