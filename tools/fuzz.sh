#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, with the sanitizers) and runs each for SECONDS
# (30 by default); the inputs it keeps stay in build/fuzz/corpus for the next run. A finding
# stops the run with the input saved beside the target and its report printed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
"$top/tools/deps.sh"
build=$top/build/fuzz
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSEASHELL_SANITIZE=ON \
  -DSEASHELL_FUZZ=ON -DSEASHELL_TESTS=OFF -DSEASHELL_BENCH=OFF >/dev/null
cmake --build "$build"
for target in "$build"/fuzz/*Fuzz; do
  name=$(basename "$target")
  mkdir -p "$build/corpus/$name" "$build/findings"
  log=$build/$name.log
  # Seeds kept in the tree, and those the build writes with the project's own tools.
  seeds=()
  for dir in "$top/fuzz/seeds/$name" "$build/fuzz/seeds/$name"; do
    if [ -d "$dir" ]; then seeds+=("$dir"); fi
  done
  echo "fuzzing $name for $seconds s"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
    "$build/corpus/$name" "${seeds[@]}" >"$log" 2>&1; then
    tail -n 80 "$log" >&2
    echo "$name found a fault; the input is in $build/findings" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log"
done
