#!/usr/bin/env bash
# Builds everything, benchmarks included, in the Release configuration a user builds, so the
# optimiser's warnings under -Werror are seen before a user meets them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEASHELL_TESTS=ON -DSEASHELL_BENCH=ON >/dev/null
cmake --build "$top/build/release"
