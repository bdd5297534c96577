#!/usr/bin/env bash
# Builds Girderix with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ and runs
# every test there. Any memory error, leak or undefined behaviour fails the test that meets it.
# Needs what tools/setup/build.sh installs (the sanitizer runtimes come with g++); run that first.
# GIRDERIX_WERROR=ON in the environment (as CI sets it) makes any compiler warning fail the build.
set -euo pipefail
cd "$(dirname "$0")/../.."

dir=build-sanitize
# -O1 keeps the sanitized tests quick to run, line tables alone (-g1) quick to build, and the
# reports still name file and line; the benchmarks are not needed here.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  -DGIRDERIX_SANITIZE=ON -DGIRDERIX_BENCH=OFF "-DGIRDERIX_WERROR=${GIRDERIX_WERROR:-OFF}"
cmake --build "$dir" --parallel

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
