#!/usr/bin/env bash
# The signed release as scripts/package.sh makes it with a certificate of a throwaway authority
# and VELLORA_UIACCESS=1: every program of the zips, the setup and the uninstaller it installs
# carry a signature that chains to that authority; the zips' programs never ask for UI access;
# the setup installs the program with UI access into Program Files only, and under Wine, which
# ignores UI access, it installs, starts and uninstalls.
# Needs both Windows builds (package.sh builds what is missing) and, for the checks under Wine,
# E2E_TOOLS as every end-to-end test does.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/installer_lib.sh
source "$(dirname "$0")/../e2e/installer_lib.sh"

for tool in openssl osslsigncode makensis unzip x86_64-w64-mingw32-objdump; do
  command -v $tool >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done

e2e_begin || exit 1

# make_authority <name>: a self-signed certificate authority, <name>.pem and <name>.key.
make_authority() {
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Vellora test $1" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
    -keyout "$keys/$1.key" -out "$keys/$1.pem" 2>/dev/null
}
# make_signer: a code-signing certificate of the authority "ca", with the chain to it in
# signer-chain.pem and its key in signer.key.
make_signer() {
  printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning >"$keys/signer.ext"
  openssl req -newkey rsa:2048 -nodes -subj "/CN=Vellora test signer" \
    -keyout "$keys/signer.key" -out "$keys/signer.csr" 2>/dev/null &&
    openssl x509 -req -days 2 -in "$keys/signer.csr" -CA "$keys/ca.pem" -CAkey "$keys/ca.key" \
      -CAcreateserial -extfile "$keys/signer.ext" -out "$keys/signer.pem" 2>/dev/null &&
    cat "$keys/signer.pem" "$keys/ca.pem" >"$keys/signer-chain.pem"
}
make_keys() { make_authority ca && make_authority other && make_signer; }
keys=$E2E_TMP/keys
mkdir -p "$keys"
e2e_expect "openssl makes an authority, another one and a code-signing certificate" make_keys

# signed_by <authority> <program>: the program's signature is sound and chains to the authority;
# else says why.
signed_by() {
  local report
  report=$(osslsigncode verify -CAfile "$keys/$1.pem" -in "$2" 2>&1) || {
    tail -n 5 <<<"$report"
    return 1
  }
}
not_signed_by() { ! signed_by "$@" >/dev/null; }
unsigned() { [[ -f $1 ]] && ! osslsigncode verify -in "$1" >/dev/null 2>&1; }
# ui_access_is <true|false> <program>: what the program's manifest asks, and only that (the
# manifest is plain text in the program).
ui_access_is() {
  e2e_equal "uiAccess=\"$1\"" "$(grep -ao 'uiAccess="[a-z]*"' "$2" | sort -u)"
}
# same_program <program> <other>: the two hold the same sections of the same sizes, but for the
# resources, whose manifests differ by a word: as much as a resource's alignment of 8 bytes.
section_sizes() { x86_64-w64-mingw32-objdump -h "$1" | awk '/^ *[0-9]+ /{ print $2, $3 }'; }
same_program() {
  local sections others size other_size
  sections=$(section_sizes "$1") others=$(section_sizes "$2")
  e2e_equal "$(grep -v '^.rsrc ' <<<"$others")" "$(grep -v '^.rsrc ' <<<"$sections")" || return 1
  size=$(sed -n 's/^.rsrc //p' <<<"$sections") other_size=$(sed -n 's/^.rsrc //p' <<<"$others")
  [[ -n $size && -n $other_size ]] || { echo "a program without resources"; return 1; }
  ((16#$size - 16#$other_size <= 8 && 16#$other_size - 16#$size <= 8)) ||
    { echo "resources of $size and $other_size bytes (hexadecimal)"; return 1; }
}
# zip_program <zip> <folder>: unpacks the zip into the folder and names its Vellora.exe.
zip_program() { unzip -q "$1" -d "$2" && find "$2" -name Vellora.exe | head -1; }
# package_ok <exit code> <log>: package.sh succeeded; else the end of what it said.
package_ok() { [[ $1 == 0 ]] || { tail -n 30 "$2"; return 1; }; }

# The keys and the release folder given relative to the folder package.sh starts in, as a user
# would give them.
release=$E2E_TMP/release
(cd "$E2E_TMP" && VELLORA_SIGN_CERT=keys/signer-chain.pem VELLORA_SIGN_KEY=keys/signer.key \
  VELLORA_UIACCESS=1 VELLORA_RELEASE_DIR=release "$E2E_ROOT/scripts/package.sh") \
  >"$E2E_TMP/package.log" 2>&1
e2e_expect "package.sh signs a release with UI access" package_ok "$?" "$E2E_TMP/package.log"
setup=$(find "$release" -maxdepth 1 -name 'Vellora-*-setup.exe' | head -1)
e2e_expect "the release has its setup" test -f "$setup"

for preset in win64 win32; do
  zip=$(find "$release" -maxdepth 1 -name "Vellora-*-$preset.zip" | head -1)
  program=$(zip_program "$zip" "$E2E_TMP/$preset")
  e2e_expect "$preset zip: Vellora.exe is signed by the authority" signed_by ca "$program"
  e2e_expect "$preset zip: Vellora.exe does not ask for UI access" ui_access_is false "$program"
done
e2e_expect "the setup is signed by the authority" signed_by ca "$setup"
e2e_expect "another authority refuses the setup's signature" not_signed_by other "$setup"
e2e_expect "the build's own program stays unsigned" \
  unsigned "$E2E_ROOT/build/win64/dist/Vellora.exe"

# Without a certificate: UI access is refused before anything is built, and a release is made
# unsigned, which one line says.
# package_unsigned <log> <release folder> <VAR=value>...: package.sh without the signing keys.
package_unsigned() {
  env -u VELLORA_SIGN_CERT -u VELLORA_SIGN_KEY -u VELLORA_UIACCESS VELLORA_RELEASE_DIR="$2" \
    "${@:3}" "$E2E_ROOT/scripts/package.sh" >"$1" 2>&1
}
refused() {
  if package_unsigned "$E2E_TMP/refused.log" "$E2E_TMP/refused" VELLORA_UIACCESS=1 ||
    ! grep -q 'VELLORA_UIACCESS=1 needs VELLORA_SIGN_CERT' "$E2E_TMP/refused.log" ||
    [[ -e $E2E_TMP/refused ]]; then
    cat "$E2E_TMP/refused.log"
    return 1
  fi
}
e2e_expect "without a certificate, VELLORA_UIACCESS=1 is refused at once" refused
unsigned_release=$E2E_TMP/plain
package_unsigned "$E2E_TMP/plain.log" "$unsigned_release"
e2e_expect "without a certificate, package.sh makes the release" package_ok "$?" "$E2E_TMP/plain.log"
e2e_expect "and says in one line that it is unsigned" e2e_equal \
  "package: no VELLORA_SIGN_CERT and VELLORA_SIGN_KEY: the programs and the setup are unsigned" \
  "$(grep -i unsigned "$E2E_TMP/plain.log")"
e2e_expect "its setup is unsigned" unsigned "$(find "$unsigned_release" -name '*-setup.exe')"
e2e_expect "its win64 zip's program is unsigned" \
  unsigned "$(zip_program "$unsigned_release"/*-win64.zip "$E2E_TMP/plain-win64")"

# Into Program Files, as a silent install goes by default: the program with UI access, started
# and uninstalled.
e2e_copy_prefix "$E2E_TMP/prefix-default"
installed=$(unix_path 'C:\Program Files\Vellora')
timeout 120 "$E2E_WINE" "$setup" /S
e2e_expect "Program Files: the silent install ends with code 0" e2e_equal 0 "$?"
e2e_expect "Program Files: Vellora.exe asks for UI access" ui_access_is true "$installed/Vellora.exe"
e2e_expect "Program Files: Vellora.exe is signed" signed_by ca "$installed/Vellora.exe"
e2e_expect "Program Files: Vellora.exe is the zip's but for its manifest" \
  same_program "$installed/Vellora.exe" "$(find "$E2E_TMP/win64" -name Vellora.exe)"
e2e_expect "Program Files: the uninstaller is signed" signed_by ca "$installed/Uninstall.exe"

e2e_settings "$installed/Profiles/Current.ini" CheckBoxShowGlassAtStart_Checked=TRUE
(cd "$E2E_TMP" && timeout 60 "$E2E_WINE" start "$INSTALLER_SHORTCUT")
e2e_expect "Program Files: Vellora started from the shortcut shows its glass" \
  e2e_wait_for 20 e2e_glass_shown
e2e_probe close TFormMain Vellora.exe >/dev/null
e2e_expect "Program Files: Vellora ends when its glass closes" e2e_wait_for 20 vellora_gone

timeout 60 "$E2E_WINE" "$installed/Uninstall.exe" /S
e2e_expect "Program Files: the signed uninstaller uninstalls" \
  e2e_wait_for 60 uninstalled "$installed"
e2e_expect "Program Files: the program is gone" e2e_wait_for 10 test ! -e "$installed/Vellora.exe"
stop_wine

# Folders chosen with /D=, each a fresh install over the last in one prefix: the program with UI
# access goes only where Windows would start it.
e2e_copy_prefix "$E2E_TMP/prefix-chosen"
while IFS='|' read -r folder lands ui_access <&3; do
  run_command_line "\"$(e2e_winpath "$setup")\" /S /D=$folder"
  e2e_expect "/D=$folder: the install ends with code 0" e2e_equal 0 "$?"
  e2e_expect "/D=$folder: Vellora.exe has uiAccess=\"$ui_access\"" \
    ui_access_is "$ui_access" "$(unix_path "$lands")/Vellora.exe"
  e2e_expect "/D=$folder: Vellora.exe is signed" signed_by ca "$(unix_path "$lands")/Vellora.exe"
done 3<<'EOF_FOLDERS'
C:\Tools\Screen Glass|C:\Tools\Screen Glass|false
C:\Program Files Extra\Vellora|C:\Program Files Extra\Vellora|false
C:\Program Files\..\Vellora|C:\Vellora|false
c:\PROGRAM FILES\Vellora Beta|C:\Program Files\Vellora Beta|true
C:\Program Files\Tools\Vellora\|C:\Program Files\Tools\Vellora|true
EOF_FOLDERS
stop_wine

e2e_summary
