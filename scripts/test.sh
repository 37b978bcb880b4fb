#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build with its tests and one
# brief run of each benchmark; then one clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer that runs the same tests and the libFuzzer
# targets. Prints the time of each stage at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
stages=()
passed=0
failed=0
stage() {
  local name=$1 t0=$SECONDS
  shift
  "$@"
  stages+=("$(printf '%-26s %5ds' "$name" $((SECONDS - t0)))")
}
report() {
  echo
  echo "Stage times ($jobs cores):"
  printf '  %s\n' "${stages[@]}"
  echo "  total $SECONDS s"
}
trap report EXIT
# Runs ctest in a build folder, counting its results for the closing line.
run_ctest() {
  local dir=$1
  shift
  (cd "$dir" && env "$@" ctest --output-on-failure -j"$jobs") | tee "$dir"/ctest.log
  local total
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$dir"/ctest.log)
  passed=$((passed + ${total:-0}))
}

# Line tables are all the debug information a test failure needs, and cost
# a fraction of full debug information to compile and link.
stage "setup and configure" bash scripts/setup.sh -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
stage "build" cmake --build build -j"$jobs"
stage "tests and benchmarks" run_ctest build QT_QPA_PLATFORM=offscreen

if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  stage "configure sanitizer build" env BUILD_DIR=build-asan bash scripts/setup-sanitizer.sh
  stage "build with sanitizers" cmake --build build-asan -j"$jobs"
  stage "tests with sanitizers" run_ctest build-asan QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  if [ "${SKIP_FUZZ:-0}" != 1 ]; then
    stage "fuzzing" env FUZZ_BUILD=build-asan bash scripts/fuzz.sh
  fi
fi
trap - EXIT
report
echo "all tests: $passed passed, $failed failed"
