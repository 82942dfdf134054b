#!/usr/bin/env bash
# Installs the Debian packages the build needs; installs only what is missing, so it is cheap to call every time.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libluajit-5.1-dev lua-lpeg-dev lua-socket-dev
  libasio-dev libzip-dev libminizip-dev zlib1g-dev libbz2-dev libssl-dev libcurl4-openssl-dev
  libicu-dev nlohmann-json3-dev libglm-dev libprotobuf-dev protobuf-compiler robin-map-dev
  locales
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  zip unzip
  ca-certificates
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Number parsing is tested under a locale whose decimal separator is a comma.
if ! locale -a | grep -qix 'de_DE.utf8'; then
  echo "generating locale de_DE.UTF-8" >&2
  echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen
fi
