#!/usr/bin/env bash
# The shell's main job on the sample content of a build folder: the sample game server on
# loopback, then the whole start-up from scene 0 as on a fresh install: the login scene unpacks
# the install archive data.zip into the resource folder, showing its progress, and runs the
# pre-game script, which loads the main scene, whose sample scripts connect, take the session
# key, exchange frames and quit.
set -euo pipefail
build=$1
shift
sample=$build/sample
log=$(mktemp)
"$build/tools/seashell-gameserver" --port 0 --once >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
  grep -q '^listening on ' "$log" && break
  sleep 0.05
done
address=$(sed -n 's/^listening on //p' "$log" | head -n 1)
[[ -n $address ]] || { cat "$log" >&2; echo "the sample server did not start" >&2; exit 1; }
echo "[main job] sample server listening on $address"
mkdir -p "$sample/data"
echo "$address" >"$sample/data/server.txt"
# Every run starts as a first run: no installed resources yet.
rm -rf "$sample/res"
status=0
"$build/App/seashell" --platform windows --app "$sample/app" --persistent "$sample/persistent" \
  --scene 0 --frames 900 "$@" || status=$?
wait $server 2>/dev/null || true
sed 's/^/[server] /' "$log"
exit $status
