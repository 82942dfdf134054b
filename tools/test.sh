#!/usr/bin/env bash
# Builds everything with the sanitizers and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
cmake -S "$top" -B "$top/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSEASHELL_SANITIZE=ON >/dev/null
cmake --build "$top/build/test"
cd "$top/build/test"
exec ctest --output-on-failure -j "$(nproc)" "$@"
