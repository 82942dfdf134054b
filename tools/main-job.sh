#!/usr/bin/env bash
# The shell's main job on the sample content of a build folder: the player starts in the
# main scene, which runs the sample scripts.
set -euo pipefail
build=$1
shift
sample=$build/sample
exec "$build/App/seashell" --platform windows --app "$sample/app" --persistent "$sample/persistent" \
  --scene 2 --frames 75 "$@"
