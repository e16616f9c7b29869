#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages. Safe to run again:
# when everything is present it only checks and returns.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine64 fonts-wine fonts-dejavu-core xvfb xauth xdotool imagemagick x11-utils jq
  gettext googletest libgtest-dev libbenchmark-dev libjpeg-dev libpng-dev
  clang libclang-rt-dev
  dpkg-dev nasm fp-utils
  nsis zip unzip osslsigncode openssl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The posix-thread variants provide std::thread and std::mutex for the Windows targets.
for triple in x86_64-w64-mingw32 i686-w64-mingw32; do
  command -v "$triple-g++-posix" >/dev/null || { echo "setup: $triple-g++-posix missing" >&2; exit 1; }
done

# libjpeg for the Windows targets: Debian's libjpeg-turbo source package, cross-compiled into a
# static library per target under build/deps, where the toolchain files find it. Built again
# only when the source version apt offers changes.
root=$(cd "$(dirname "$0")/.." && pwd)
deps=$root/build/deps

# Empty while apt knows no source packages.
jpeg_source_version() {
  { apt-cache showsrc --only-source libjpeg-turbo 2>/dev/null || true; } |
    sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# The machine's own binary package sources as source package sources: each deb822 stanza of
# Types "deb" again with Types "deb-src" (its URIs, suites, components and keyring as they are),
# and each one-line "deb" entry as "deb-src", so that setup uses whatever mirror apt uses.
deb822_sources_as_src() {
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
         out = ""
         n = split($0, lines, "\n")
         for (i = 1; i <= n; i++) {
           if (lines[i] ~ /^#/) continue
           if (lines[i] ~ /^Types:/) lines[i] = "Types: deb-src"
           out = out lines[i] "\n"
         }
         printf "%s\n", out
       }' "$@"
}
one_line_sources_as_src() {
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$@"
}

version=$(jpeg_source_version)
if [ -z "$version" ]; then
  list_dir=/etc/apt/sources.list.d
  deb822=() one_line=()
  for file in /etc/apt/sources.list "$list_dir"/*.list "$list_dir"/*.sources; do
    case $file in */vellora-deb-src.*) continue ;; esac
    [ -f "$file" ] || continue
    case $file in *.sources) deb822+=("$file") ;; *) one_line+=("$file") ;; esac
  done
  stanzas='' lines=''
  [ ${#deb822[@]} -eq 0 ] || stanzas=$(deb822_sources_as_src "${deb822[@]}")
  [ ${#one_line[@]} -eq 0 ] || lines=$(one_line_sources_as_src "${one_line[@]}")
  [ -n "$stanzas$lines" ] || { echo "setup: apt has no package sources to mirror" >&2; exit 1; }
  echo "setup: adding the source packages of apt's own sources ($list_dir/vellora-deb-src.*)"
  [ -z "$stanzas" ] || printf '%s\n' "$stanzas" | $sudo tee "$list_dir/vellora-deb-src.sources" >/dev/null
  [ -z "$lines" ] || printf '%s\n' "$lines" | $sudo tee "$list_dir/vellora-deb-src.list" >/dev/null
  $sudo apt-get update -qq
  version=$(jpeg_source_version)
  [ -n "$version" ] || { echo "setup: apt offers no libjpeg-turbo source package" >&2; exit 1; }
fi

# Runs a step with its output in $log; on failure shows the end of the log and stops.
logged() {
  "$@" >>"$log" 2>&1 || {
    echo "setup: failed: $*" >&2
    tail -n 40 "$log" >&2
    exit 1
  }
}

# The unpacked source of this version in $tree, fetched once for both targets.
unpack_jpeg_source() {
  tree=$deps/src/libjpeg-turbo-${version#*:}
  [ -d "$tree" ] && return
  rm -rf "$deps/src"
  mkdir -p "$deps/src/download"
  (cd "$deps/src/download" && logged apt-get source --download-only "libjpeg-turbo=$version") ||
    exit 1
  logged dpkg-source -x "$deps/src/download"/libjpeg-turbo_*.dsc "$deps/src/unpacking"
  mv "$deps/src/unpacking" "$tree"
  rm -rf "$deps/src/download" "$deps/src"/*.tar.*
}

for target in x86_64-w64-mingw32:mingw-x86_64.cmake i686-w64-mingw32:mingw-i686.cmake; do
  triple=${target%%:*}
  prefix=$deps/$triple
  stamp=$prefix/libjpeg-turbo.version
  if [ -f "$prefix/lib/libjpeg.a" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$version" ]; then
    continue
  fi
  mkdir -p "$deps"
  log=$deps/libjpeg-$triple.log
  : >"$log"
  echo "setup: building libjpeg-turbo $version for $triple (log: ${log#"$root"/})"
  unpack_jpeg_source
  work=$deps/build-$triple
  rm -rf "$work" "$prefix"
  logged cmake -S "$tree" -B "$work" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/${target#*:}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON
  logged cmake --build "$work" -j"$(nproc)"
  logged cmake --install "$work"
  rm -rf "$work"
  echo "$version" >"$stamp"
done
