#!/usr/bin/env bash
# Installs the Debian packages Beauty Atelier needs to build, play and test
# (with --fuzz, also clang and libFuzzer for scripts/fuzz.sh).
# As root it installs what is missing with apt-get; otherwise it prints the
# one apt-get line to run and stops.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev libcli11-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  fonts-dejavu-core xvfb xauth
  emscripten chromium
  desktop-file-utils appstream dpkg-dev file
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Beauty Atelier needs these Debian packages. Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
