#!/usr/bin/env bash
# Builds every libFuzzer target of fuzz/ with clang in build-fuzz/ and runs each over its seed
# corpus in fuzz/corpus/<target>/ and a short, fixed number of further inputs, so that a target
# that no longer builds, or that fails on its seeds, fails CI. Needs what tools/setup/build.sh
# installs (run that first); installs clang and its sanitizer and fuzzer runtimes when missing.
# GIRDERIX_WERROR=ON in the environment makes any warning fail the build. FUZZ_RUNS (default
# 20000) sets the number of inputs each target runs, its seeds included.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/setup/install_packages.sh clang libclang-rt-14-dev

dir=build-fuzz
# Only the fuzz targets and the core library they link are built: no tests, benchmarks or windows.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIRDERIX_FUZZ=ON \
  -DGIRDERIX_TESTS=OFF -DGIRDERIX_BENCH=OFF "-DGIRDERIX_WERROR=${GIRDERIX_WERROR:-OFF}"
cmake --build "$dir" --target fuzz_targets --parallel

# The longest input each target is given: what its reader meets in use, with room to spare.
declare -A max_len=(
  [length_text]=64 [calc_data_files]=4096 [bolt_entries]=4096 [typed_number]=128
  [settings_rules]=64 [calc_keys]=256 [shape_csv]=1024 [instance_message]=512 [ini_text]=1024)

runs=${FUZZ_RUNS:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  target="$dir/fuzz/${name}_fuzz"
  if [ ! -x "$target" ] || [ -z "${max_len[$name]:-}" ]; then
    echo "fuzz: no target ${name}_fuzz for fuzz/corpus/$name" >&2
    failed=$((failed + 1))
    continue
  fi
  # New inputs go to a scratch folder; the seed corpus stays as it is.
  mkdir -p "$work/$name"
  start=$SECONDS
  if "$target" -runs="$runs" -seed=1 -max_len="${max_len[$name]}" -artifact_prefix="$work/$name-" \
    "$work/$name" "$corpus" > "$work/$name.log" 2>&1; then
    echo "fuzz: ${name}_fuzz passed ($(find "$corpus" -type f | wc -l) seeds, then $runs runs in all, $((SECONDS - start)) s)"
    passed=$((passed + 1))
  else
    cat "$work/$name.log" >&2
    echo "fuzz: ${name}_fuzz FAILED" >&2
    failed=$((failed + 1))
  fi
done
for target in "$dir"/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  if [ ! -d "fuzz/corpus/$name" ]; then
    echo "fuzz: ${name}_fuzz has no seed corpus in fuzz/corpus/$name" >&2
    failed=$((failed + 1))
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: $failed of the targets failed" >&2
  exit 1
fi
echo "fuzz: every target ($passed) ran its seeds and $runs runs without a finding"
