#!/usr/bin/env bash
# Configures the clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# that serves both the sanitizer test run and the libFuzzer targets.
# Usage: BUILD_DIR=build-asan scripts/setup-sanitizer.sh [cmake options]
set -euo pipefail
cd "$(dirname "$0")/.."
# Optimised a little and with line tables only: the tests and the fuzzer run
# faster, and the build is smaller, while reports still name file and line.
CC=clang-14 CXX=clang++-14 BUILD_DIR=${BUILD_DIR:-build-asan} BUILD_TYPE=Debug bash scripts/setup.sh \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DVEL_SANITIZE=ON -DVEL_FUZZ=ON -DVEL_BENCH=OFF "$@"
