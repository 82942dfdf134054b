#!/usr/bin/env bash
# Builds the player and runs the shell's main job on the sample content in examples/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
cmake -S "$top" -B "$top/build/player" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEASHELL_TESTS=OFF >/dev/null
cmake --build "$top/build/player" --target seashell sample_content seashell-gameserver
exec "$top/tools/main-job.sh" "$top/build/player" "$@"
