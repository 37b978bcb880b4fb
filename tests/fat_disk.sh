#!/usr/bin/env bash
# Runs the FAT test of the given test program on a small FAT image mounted
# with the FUSE FAT driver (Debian's fusefat, with mkfs.fat from dosfstools).
# Where the tools, root or FUSE are missing the test is skipped with exit
# code 77 and says why.
set -u
program=${1:?usage: fat_disk.sh TEST_PROGRAM}

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: mounting a FAT image needs root"
  exit 77
fi
for tool in mkfs.fat fusefat fusermount; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (Debian packages fusefat and dosfstools)"
    exit 77
  fi
done
work=$(mktemp -d)
image=$work/fat.img
mountpoint=$work/mnt
mkdir "$mountpoint"
if ! truncate -s 16M "$image" || ! mkfs.fat "$image" >/dev/null ||
   ! fusefat -o rw+ "$image" "$mountpoint" >/dev/null 2>&1; then
  rm -rf "$work"
  echo "SKIPPED: a FAT image cannot be mounted here"
  exit 77
fi
trap 'fusermount -u "$mountpoint"; rm -rf "$work"' EXIT

VEL_FAT_DIR=$mountpoint QT_QPA_PLATFORM=offscreen \
  "$program" --gtest_filter='FatDiskTest.*'
