#!/usr/bin/env bash
# Builds the Windows programs and makes the release in build/release/ (or VELLORA_RELEASE_DIR):
#   Vellora-<version>-win64.zip   the 64-bit dist folder, ready to run, in a folder Vellora-<version>
#   Vellora-<version>-win32.zip   the same of the 32-bit build
#   Vellora-<version>-setup.exe   the installer of the 64-bit program (resources/installer)
# The version is the project's, project(Vellora VERSION ...) in CMakeLists.txt, as CMake writes it
# into the build's generated/VelloraVersion.h.
#
# With VELLORA_SIGN_CERT (a PEM certificate chain) and VELLORA_SIGN_KEY (its PEM private key),
# both programs, the uninstaller and the setup are signed (scripts/sign.sh; VELLORA_SIGN_TIMESTAMP
# may name a timestamp server). With VELLORA_UIACCESS=1 as well, the setup carries the program
# with UI access too, and installs it when the install folder lies in Program Files.
set -euo pipefail
# Files and folders given relative to where the script is started, as absolute paths for the
# tools that start elsewhere (makensis works in its script's folder).
release=${VELLORA_RELEASE_DIR:+$(realpath -m "$VELLORA_RELEASE_DIR")}
for key in VELLORA_SIGN_CERT VELLORA_SIGN_KEY; do
  [ -z "${!key:-}" ] || export "$key=$(realpath -m "${!key}")"
done
cd "$(dirname "$0")/.."
root=$(pwd)
release=${release:-$root/build/release}

sign=0
if [ -n "${VELLORA_SIGN_CERT:-}${VELLORA_SIGN_KEY:-}" ]; then
  for file in "${VELLORA_SIGN_CERT:-}" "${VELLORA_SIGN_KEY:-}"; do
    [ -f "$file" ] || {
      echo "package: VELLORA_SIGN_CERT and VELLORA_SIGN_KEY must both name PEM files" >&2
      exit 1
    }
  done
  sign=1
fi
case ${VELLORA_UIACCESS:-0} in
  0) uiaccess=0 ;;
  1) uiaccess=1 ;;
  *) echo "package: VELLORA_UIACCESS is 1 or 0, not '$VELLORA_UIACCESS'" >&2; exit 1 ;;
esac
if ((uiaccess && !sign)); then
  echo "package: VELLORA_UIACCESS=1 needs VELLORA_SIGN_CERT and VELLORA_SIGN_KEY:" \
    "Windows starts a program with UI access only when it is signed" >&2
  exit 1
fi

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

if ((!sign)); then
  echo "package: no VELLORA_SIGN_CERT and VELLORA_SIGN_KEY: the programs and the setup are unsigned"
fi

# The programs are signed as copies in the stage; the build's stay as built.
for preset in win64 win32; do
  zip=$release/$top-$preset.zip
  echo "package: ${zip#"$root"/}"
  rm -f "$zip"
  mkdir -p "$stage/$preset"
  cp -a "build/$preset/dist" "$stage/$preset/$top"
  if ((sign)); then scripts/sign.sh "$stage/$preset/$top/Vellora.exe"; fi
  (cd "$stage/$preset" && zip -qrX "$zip" "$top")
done

setup=$release/$top-setup.exe
echo "package: ${setup#"$root"/}"
rm -f "$setup"
nsis=(-DBUILD_DIR="$root/build/win64" -DDIST="$stage/win64/$top" -DOUTFILE="$setup")
if ((sign)); then
  nsis+=(-DSIGN="$root/scripts/sign.sh")
  if ((uiaccess)); then
    mkdir -p "$stage/uiaccess"
    cp -a build/win64/uiaccess/Vellora.exe "$stage/uiaccess/"
    scripts/sign.sh "$stage/uiaccess/Vellora.exe"
    nsis+=(-DUIACCESS_PROGRAM="$stage/uiaccess/Vellora.exe")
  fi
fi
makensis -V2 "${nsis[@]}" resources/installer/Vellora.nsi
if ((sign)); then scripts/sign.sh "$setup"; fi

ls -l "$release/$top-win64.zip" "$release/$top-win32.zip" "$setup"
