#!/usr/bin/env bash
# The Windows installer as a user meets it: made with makensis from the win64 dist folder,
# installed silently into Program Files, Vellora started from its Start-menu shortcut, and
# uninstalled silently, which keeps the profiles the program wrote and the snapshots; and an
# install into a folder of the user's choice (/D=), which the uninstaller leaves without a trace.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=installer_lib.sh
source "$(dirname "$0")/installer_lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
# Absolute: makensis works in the script's folder.
build=$(cd "$(dirname "$E2E_DIST")" && pwd)
script=$E2E_ROOT/resources/installer/Vellora.nsi

command -v makensis >/dev/null || { echo "makensis is missing: run scripts/setup.sh" >&2; exit 1; }
[[ -f $E2E_DIST/Vellora.exe ]] || { echo "no $E2E_DIST/Vellora.exe: build the win64 preset" >&2; exit 1; }
version=$(sed -n 's/^#define VELLORA_VERSION_TEXT "\(.*\)"$/\1/p' \
  "$build/generated/VelloraVersion.h")

e2e_begin || exit 1
setup=$E2E_TMP/Vellora-setup.exe
e2e_expect "makensis makes the installer from the dist folder" \
  makensis -V2 -DBUILD_DIR="$build" -DOUTFILE="$setup" "$script"
[[ -f $setup ]] || { e2e_summary; exit 1; }

options_caption_is() { e2e_equal "$1" "$(e2e_window TFormOptions | jq -r .caption)"; }
# The shortcut's strings: its target, icon and working folder among them (UTF-16 in the file).
shortcut_strings() { strings -el "$(unix_path "$INSTALLER_SHORTCUT")"; }
# folder_holds <folder> <name>...: the folder holds those files and folders, and nothing else.
folder_holds() { e2e_equal "$(printf '%s\n' "${@:2}")" "$(ls "$1")"; }
french_caption() {
  awk '$0 == "msgid \"Vellora 1.3 - The screen magnifier\"" { found = 1; next }
    found && /^msgstr / { sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit }' \
    "$E2E_ROOT/resources/locale/fr.po"
}

scenario_program_files() {
  e2e_copy_prefix "$E2E_TMP/prefix-default" || return 1
  local folder='C:\Program Files\Vellora'
  local installed
  installed=$(unix_path "$folder")
  timeout 120 "$E2E_WINE" "$setup" /S
  e2e_expect "the silent install ends with code 0" e2e_equal 0 "$?"
  e2e_expect "the dist folder is installed in Program Files, as built" \
    diff -r -x Uninstall.exe -x Output "$E2E_DIST" "$installed"
  e2e_expect "the snapshots' default folder is made" test -d "$installed/Output/Screenshots"
  e2e_expect "the uninstaller is installed" test -f "$installed/Uninstall.exe"

  local name expected
  while IFS='|' read -r name expected; do
    e2e_expect "Add/Remove Programs: $name" e2e_equal "$expected" "$(registry_value "$name")"
  done <<EOF
DisplayName|Vellora
DisplayVersion|$version
Publisher|Vellora
InstallLocation|$folder
DisplayIcon|$folder\\Vellora.exe,0
UninstallString|"$folder\\Uninstall.exe"
QuietUninstallString|"$folder\\Uninstall.exe" /S
EOF

  e2e_expect "the Start-menu shortcut starts Vellora.exe in the install folder" \
    grep -qxF "$folder" <<<"$(shortcut_strings)"

  # Started from its shortcut: Vellora reads its profile and French catalogue in the install
  # folder, and shows the glass and the options window. (Wine's start runs a shortcut's program
  # in the program's folder whatever the shortcut says: its working folder is checked above.)
  e2e_settings "$installed/Profiles/Current.ini" CheckBoxShowGlassAtStart_Checked=TRUE \
    CheckBoxShowWindowOptionsOnProgramStart_Checked=TRUE JvImageComboBoxLanguages_ItemIndex=1
  (cd "$E2E_TMP" && timeout 60 "$E2E_WINE" start "$INSTALLER_SHORTCUT")
  e2e_expect "Vellora started from the shortcut shows its glass" e2e_wait_for 20 e2e_glass_shown
  e2e_expect "and its options window, in French" e2e_wait_for 20 options_caption_is \
    "$(french_caption)"
  e2e_probe close TFormMain Vellora.exe >/dev/null
  e2e_expect "Vellora ends when its glass closes" e2e_wait_for 20 vellora_gone
  e2e_expect "at its end Vellora writes its profile list beside itself" \
    test -s "$installed/Profiles/ProfilesList.ini"

  local kept profile user_startup legacy_startup
  : >"$installed/Output/Screenshots/Screenshot_2026-01-02-03-04-05.bmp"
  kept=$(cd "$installed" && md5sum Profiles/*.ini Output/Screenshots/*)
  profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
  user_startup="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/StartUp"
  # Where earlier versions made it: on Windows the same folder, here a folder of its own.
  legacy_startup="$profile/Start Menu/Programs/startup"
  mkdir -p "$user_startup" "$legacy_startup" &&
    : >"$user_startup/Vellora.lnk" && : >"$legacy_startup/Vellora.lnk"

  timeout 60 "$E2E_WINE" "$installed/Uninstall.exe" /S
  e2e_expect "the silent uninstall finishes" e2e_wait_for 60 uninstalled "$installed"
  # The uninstaller runs on from a copy of itself: each check waits for its part of the work.
  e2e_expect "the program and its catalogues are gone" \
    e2e_wait_for 10 test ! -e "$installed/Vellora.exe" -a ! -e "$installed/locale"
  e2e_expect "the Start-menu shortcut is gone" \
    e2e_wait_for 10 test ! -e "$(unix_path "$INSTALLER_SHORTCUT")"
  e2e_expect "the shortcut of \"Start with Windows\" is gone" \
    e2e_wait_for 10 test ! -e "$user_startup/Vellora.lnk" -a ! -e "$legacy_startup/Vellora.lnk"
  e2e_expect "the user's profiles and snapshots are kept, unchanged" \
    e2e_equal "$kept" "$(cd "$installed" && md5sum Profiles/*.ini Output/Screenshots/*)"
  e2e_expect "nothing else is left in the install folder" \
    e2e_wait_for 10 folder_holds "$installed" Output Profiles
  stop_wine
}

scenario_chosen_folder() {
  e2e_copy_prefix "$E2E_TMP/prefix-chosen" || return 1
  local folder='C:\Tools\Screen Glass'
  local installed
  installed=$(unix_path "$folder")
  run_command_line "\"$(e2e_winpath "$setup")\" /S /D=$folder"
  e2e_expect "/D: the install ends with code 0" e2e_equal 0 "$?"
  e2e_expect "/D: the program is installed in the chosen folder" \
    test -f "$installed/Vellora.exe" -a -d "$installed/Profiles"
  e2e_expect "/D: nothing goes to Program Files" \
    test ! -e "$(unix_path 'C:\Program Files\Vellora')"
  e2e_expect "/D: Add/Remove Programs knows the folder" \
    e2e_equal "$folder" "$(registry_value InstallLocation)"
  e2e_expect "/D: the shortcut starts Vellora.exe in that folder" \
    grep -qxF "$folder" <<<"$(shortcut_strings)"

  # The way Windows uninstalls silently: the command line of the entry's QuietUninstallString.
  run_command_line "$(registry_value QuietUninstallString)"
  e2e_expect "/D: QuietUninstallString uninstalls" e2e_wait_for 60 uninstalled "$installed"
  e2e_expect "/D: without profiles, the install folder goes too" \
    e2e_wait_for 10 test ! -e "$installed"
  stop_wine
}

scenario_program_files
scenario_chosen_folder
e2e_summary
