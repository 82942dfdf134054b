#!/usr/bin/env bash
# Builds everything with the sanitizers and runs the whole test suite, then runs the tests that
# start threads once more in a ThreadSanitizer build of their own.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
cmake -S "$top" -B "$top/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSEASHELL_SANITIZE=ON >/dev/null
cmake --build "$top/build/test"
cmake -S "$top" -B "$top/build/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSEASHELL_TSAN=ON -DSEASHELL_BENCH=OFF >/dev/null
cmake --build "$top/build/tsan" --target thread_tests
(cd "$top/build/test" && ctest --output-on-failure -j "$(nproc)" "$@")
cd "$top/build/tsan"
exec ctest --output-on-failure -j "$(nproc)" "$@"
