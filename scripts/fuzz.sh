#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a fixed
# time (FUZZ_SECONDS, default 30) from its seed corpus. A crash, a hang or a
# sanitizer report fails the run; its input is left in build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
dpkg -s clang-14 libclang-rt-14-dev >/dev/null 2>&1 || {
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DVEL_FUZZ=ON -DVEL_BENCH=OFF -DVEL_WERROR=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# name:corpus folder:largest input
targets=(numberReaders:numbers:256 entryKeys:entrykeys:1200 settingsReader:settings:4096 tapeFileReader:tapefiles:4096 programRunner:programs:4096)
names=()
for t in "${targets[@]}"; do names+=("fuzz_${t%%:*}"); done
cmake --build build-fuzz -j"$(nproc)" --target "${names[@]}" 
mkdir -p build-fuzz/artifacts
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
for t in "${targets[@]}"; do
  IFS=: read -r name corpus maxlen <<<"$t"
  work=build-fuzz/corpus-$corpus
  mkdir -p "$work"
  echo "fuzzing $name for ${seconds}s"
  status=0
  ./build-fuzz/fuzz/fuzz_"$name" -max_total_time="$seconds" -seed="${FUZZ_SEED:-1}" -timeout=10 -max_len="$maxlen" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/"$name"- "$work" fuzz/corpus/"$corpus" > build-fuzz/"$name".log 2>&1 || status=$?
  grep -E '^(Done|==|SUMMARY)' build-fuzz/"$name".log || true
  if [ "$status" -ne 0 ]; then
    tail -40 build-fuzz/"$name".log
    exit "$status"
  fi
done
