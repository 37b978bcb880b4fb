#!/usr/bin/env bash
# Runs the FAT or exFAT tests of the given test program on a small disk image
# mounted with a FUSE driver: FAT with Debian's fusefat (image made by
# mkfs.fat from dosfstools), exFAT with exfat-fuse on a loop device (image
# made by mkfs.exfat from exfatprogs). Where the tools, root, a loop device or
# FUSE are missing the test is skipped with exit code 77 and says why.
set -u
program=${1:?usage: fat_disk.sh TEST_PROGRAM [fat|exfat]}
kind=${2:-fat}

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: mounting a $kind image needs root"
  exit 77
fi
case $kind in
  fat) tools=(mkfs.fat fusefat fusermount) packages="fusefat and dosfstools" ;;
  exfat) tools=(mkfs.exfat mount.exfat-fuse losetup umount) packages="exfat-fuse and exfatprogs" ;;
  *) echo "unknown kind of disk: $kind" >&2; exit 2 ;;
esac
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (Debian packages $packages)"
    exit 77
  fi
done
work=$(mktemp -d)
image=$work/disk.img
mountpoint=$work/mnt
mkdir "$mountpoint"
loop=
cleanup() {
  if mountpoint -q "$mountpoint"; then
    fusermount -u "$mountpoint" 2>/dev/null || umount "$mountpoint"
  fi
  if [ -n "$loop" ]; then losetup -d "$loop"; fi
  rm -rf "$work"
}
trap cleanup EXIT
mounted=false
if truncate -s 16M "$image"; then
  if [ "$kind" = fat ]; then
    mkfs.fat "$image" >/dev/null && fusefat -o rw+ "$image" "$mountpoint" >/dev/null 2>&1 && mounted=true
  else
    # Run as root, the driver takes only a block device.
    mkfs.exfat "$image" >/dev/null 2>&1 && loop=$(losetup --show -f "$image" 2>/dev/null) &&
      mount.exfat-fuse "$loop" "$mountpoint" >/dev/null 2>&1 && mounted=true
  fi
fi
if ! $mounted; then
  echo "SKIPPED: a $kind image cannot be mounted here"
  exit 77
fi

if [ "$kind" = fat ]; then
  VEL_FAT_DIR=$mountpoint QT_QPA_PLATFORM=offscreen "$program" --gtest_filter='FatDiskTest.*'
else
  VEL_EXFAT_DIR=$mountpoint QT_QPA_PLATFORM=offscreen "$program" --gtest_filter='ExfatDiskTest.*'
fi
