#!/usr/bin/env bash
# Builds the Windows programs and makes the release in build/release/:
#   Vellora-<version>-win64.zip   the 64-bit dist folder, ready to run, in a folder Vellora-<version>
#   Vellora-<version>-win32.zip   the same of the 32-bit build
#   Vellora-<version>-setup.exe   the installer of the 64-bit program (resources/installer)
# The version is the project's, project(Vellora VERSION ...) in CMakeLists.txt, as CMake writes it
# into the build's generated/VelloraVersion.h.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
release=$root/build/release

scripts/setup.sh

for preset in win64 win32; do
  echo "package: building $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build "build/$preset" -j"$(nproc)"
done

version=$(sed -n 's/^#define VELLORA_VERSION_TEXT "\(.*\)"$/\1/p' build/win64/generated/VelloraVersion.h)
[ -n "$version" ] || { echo "package: no version in build/win64/generated/VelloraVersion.h" >&2; exit 1; }
top=Vellora-$version

mkdir -p "$release"
stage=$(mktemp -d "$release/stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT

for preset in win64 win32; do
  zip=$release/$top-$preset.zip
  echo "package: ${zip#"$root"/}"
  rm -rf "${stage:?}/$top" "$zip"
  cp -a "build/$preset/dist" "$stage/$top"
  (cd "$stage" && zip -qrX "$zip" "$top")
done

setup=$release/$top-setup.exe
echo "package: ${setup#"$root"/}"
rm -f "$setup"
makensis -V2 -DBUILD_DIR="$root/build/win64" -DOUTFILE="$setup" resources/installer/Vellora.nsi

ls -l "$release/$top-win64.zip" "$release/$top-win32.zip" "$setup"
