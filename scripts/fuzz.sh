#!/usr/bin/env bash
# Runs each libFuzzer target from its seed corpus and a fixed seed, and prints
# its rate. The targets come from the sanitizer build that the test command
# makes (build-asan, clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's coverage); it is configured here when missing.
# FUZZ_SECONDS (default 30) is the mean time a target gets: the targets that
# drive the main window are slower per input and get a larger share.
# FUZZ_BUILD names another build folder; FUZZ_SANITIZE=OFF configures one
# without sanitizers (to measure the bare rates). A crash, a hang or a
# sanitizer report fails the run; its input is left in <build>/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
build=${FUZZ_BUILD:-build-asan}
dpkg -s clang-14 libclang-rt-14-dev >/dev/null 2>&1 || {
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
}
if [ ! -f "$build/CMakeCache.txt" ]; then
  BUILD_DIR=$build bash scripts/setup-sanitizer.sh -DVEL_SANITIZE="${FUZZ_SANITIZE:-ON}"
fi
# name:corpus folder:largest input:share of the time (in tenths of the mean):
# entropic scheduling (its bookkeeping costs the window targets a third of
# their rate, for the many features each of their inputs reaches). The seeds
# of the key targets are sessions of hundreds to thousands of keys
# (scripts/fuzz_seeds.py), and inputs may take the largest length at once.
targets=(numberReaders:numbers:256:4:1 entryKeys:entrykeys:6144:11:0 settingsReader:settings:4096:10:0
         tapeFileReader:tapefiles:8192:10:0 saveRoundTrip:roundtrip:4096:15:0
         programRunner:programs:4096:10:0 windows:windows:1024:12:0)
names=()
for t in "${targets[@]}"; do names+=("fuzz_${t%%:*}"); done
cmake --build "$build" -j"$(nproc)" --target "${names[@]}"
mkdir -p "$build"/artifacts
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
# FUZZ_TIMEOUT (default 60) is the seconds one input may take: the slowest
# seed (an 800-key session of base numbers) takes about 1 s on a quiet core,
# an input of the largest length some 2.5 times that, and a loaded two-core
# runner has run them ten times slower. A hang runs past any limit, so a
# generous one costs only the wait before a real hang is reported.
limit=${FUZZ_TIMEOUT:-60}
rates=()
for t in "${targets[@]}"; do
  IFS=: read -r name corpus maxlen share entropic <<<"$t"
  # A tenth of the share goes to the closing leak check.
  time=$(( seconds * share * 9 / 100 ))
  work=$build/corpus-$corpus
  mkdir -p "$work"
  echo "fuzzing $name for ${time}s"
  status=0
  # The leak scan after every input would cost the window targets most of
  # their rate: it runs once, at the end, over every input the run kept.
  ./"$build"/fuzz/fuzz_"$name" -max_total_time="$time" -seed="${FUZZ_SEED:-1}" -timeout="$limit" -max_len="$maxlen" \
    -len_control=0 -detect_leaks=0 -entropic="$entropic" -print_final_stats=1 \
    -artifact_prefix="$build"/artifacts/"$name"- "$work" fuzz/corpus/"$corpus" > "$build"/"$name".log 2>&1 || status=$?
  grep -E '^(Done|==|SUMMARY)' "$build"/"$name".log || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$build"/"$name".log
    exit "$status"
  fi
  leak_start=$SECONDS
  find "$work" fuzz/corpus/"$corpus" -type f -print0 |
    xargs -0 ./"$build"/fuzz/fuzz_"$name" -detect_leaks=1 -timeout="$limit" -max_len="$maxlen" \
      > "$build"/"$name"-leaks.log 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    grep -E '^(==|SUMMARY)' "$build"/"$name"-leaks.log || true
    tail -40 "$build"/"$name"-leaks.log
    exit "$status"
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$build"/"$name".log)
  rate=$(awk '/stat::average_exec_per_sec/ {print $2}' "$build"/"$name".log)
  longest=$(find "$work" fuzz/corpus/"$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  rates+=("$(printf '%-16s %4ss %9s inputs %7s inputs/s %6s in corpus, longest %6s bytes, leak check %3ss' \
             "$name" "$time" "$runs" "$rate" "$(find "$work" -type f | wc -l)" "$longest" $((SECONDS - leak_start)))")
done
echo "Fuzz rates ($build):"
printf '  %s\n' "${rates[@]}"
