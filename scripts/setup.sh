#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages. Safe to run again:
# when everything is present it only checks and returns.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine64 xvfb xauth xdotool imagemagick x11-utils
  gettext googletest libgtest-dev libbenchmark-dev libjpeg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The posix-thread variants provide std::thread and std::mutex for the Windows targets.
for triple in x86_64-w64-mingw32 i686-w64-mingw32; do
  command -v "$triple-g++-posix" >/dev/null || { echo "setup: $triple-g++-posix missing" >&2; exit 1; }
done
