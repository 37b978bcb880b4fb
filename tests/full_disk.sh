#!/usr/bin/env bash
# Runs the full-disk test of the given test program on a real, small tmpfs.
# Mounting needs root (or the right to mount); where that is not allowed the
# test is skipped with exit code 77 and says why.
set -u
program=${1:?usage: full_disk.sh TEST_PROGRAM}

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: mounting a tmpfs needs root"
  exit 77
fi
mountpoint=$(mktemp -d)
if ! mount -t tmpfs -o size=64k tmpfs "$mountpoint" 2>/dev/null; then
  rmdir "$mountpoint"
  echo "SKIPPED: a tmpfs cannot be mounted here"
  exit 77
fi
trap 'umount "$mountpoint"; rmdir "$mountpoint"' EXIT

VEL_FULL_DISK_DIR=$mountpoint QT_QPA_PLATFORM=offscreen \
  "$program" --gtest_filter='FullDiskTest.*'
