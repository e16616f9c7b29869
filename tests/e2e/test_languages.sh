#!/usr/bin/env bash
# The languages as a user meets them: a stored French setting starts Vellora in French, picking
# English brings every English text back, each language's General and Glass pages are kept as
# screenshots in build/screenshots (to look at for clipped text), and "Start on Windows startup"
# makes and deletes the shortcut in the user's Startup folder, to the program wherever it was
# started from.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
shots=$E2E_ROOT/build/screenshots

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1
e2e_move_pointer 1100 900

# translation <code> <English text>: the text in that language's catalogue.
translation() {
  msggrep --no-wrap -K -F -e "$2" "$E2E_ROOT/resources/locale/$1.po" |
    awk -v id="msgid \"$2\"" '$0 == id { found = 1; next } found && /^msgstr / {
      sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit }'
}

options_caption_is() { e2e_equal "$1" "$(e2e_window TFormOptions | jq -r .caption)"; }
option() { e2e_child TFormOptions "$@"; }

# start_in <case> <language index>: Vellora with the options window shown at start, its glass
# hidden, in that language; the window moved to the screen's corner. It is started from another
# folder, as the Run box or a console starts it: its settings are those beside it.
start_in() {
  local rect
  mkdir -p "$E2E_TMP/elsewhere"
  e2e_lay_out "$1" CheckBoxShowWindowOptionsOnProgramStart_Checked=TRUE \
    "JvImageComboBoxLanguages_ItemIndex=$2" && e2e_start_vellora "$E2E_TMP/$1" "$E2E_TMP/elsewhere"
  e2e_expect "$1: the options window shows at start" e2e_wait_for 20 e2e_window_shown TFormOptions
  rect=$(e2e_window_rect TFormOptions)
  IFS=, read -r left top right bottom <<<"$rect"
  width=$((right - left)) height=$((bottom - top))
  e2e_probe move TFormOptions Vellora.exe 0 0 "$width" "$height" >/dev/null
}

# keep_pages <code>: screenshots of the General and Glass pages.
keep_pages() {
  local node page
  mkdir -p "$shots"
  for node in 1 2; do
    page=$([[ $node == 1 ]] && echo general || echo glass)
    e2e_probe select-node TFormOptions Vellora.exe "$node" >/dev/null
    e2e_screenshot_settled "$shots/options-$1-$page.png" "${width}x${height}+0+0"
  done
  e2e_probe select-node TFormOptions Vellora.exe 1 >/dev/null
}

scenario_french_and_back() {
  start_in french 1
  e2e_expect "french: the caption is French" e2e_wait_for 10 options_caption_is \
    "$(translation fr "Vellora 1.3 - The screen magnifier")"
  e2e_expect "french: the General page's check boxes are French" \
    e2e_wait_for 10 option Button "$(translation fr "Start on Windows startup")"
  e2e_expect "french: the toggle button tells what it will do, in French" \
    e2e_wait_for 10 option Button "$(translation fr "Toggle glass (open)")"
  e2e_expect "french: the language list shows French in French" \
    e2e_wait_for 10 option ComboBox "$(translation fr "French")"
  keep_pages fr
  e2e_tray_event context
  e2e_wait_for 10 e2e_window_shown '#32768' && e2e_screenshot_settled "$shots/tray-fr.png"
  e2e_key Escape

  e2e_click_child TFormOptions ComboBox "$(translation fr "French")" && e2e_key Home Return
  e2e_expect "english: picking English restores the caption" e2e_wait_for 10 options_caption_is \
    "Vellora 1.3 - The screen magnifier"
  e2e_expect "english: and the check boxes" e2e_wait_for 10 option Button "Start on Windows startup"
  e2e_expect "english: and the toggle button" e2e_wait_for 10 option Button "Toggle glass (open)"
  e2e_expect "english: and the language list's entries" e2e_wait_for 10 option ComboBox "English"
  keep_pages en
  e2e_stop_vellora
}

scenario_greek_and_italian() {
  local code index=2
  for code in el it; do
    start_in "$code" "$index"
    e2e_expect "$code: the General page is translated" e2e_wait_for 10 \
      option Button "$(translation "$code" "Show glass on Vellora start")"
    keep_pages "$code"
    e2e_stop_vellora
    index=$((index + 1))
  done
}

shortcut_exists() { test -f "$startup/Vellora.lnk"; }
shortcut_gone() { ! shortcut_exists; }
# shortcut_holds <windows-path>: the shortcut names the path, in the code page or in UTF-16.
shortcut_holds() {
  local texts
  texts=$(strings -a "$startup/Vellora.lnk" && strings -a -el "$startup/Vellora.lnk")
  grep -qiF "$1" <<<"$texts" || { echo "the shortcut holds: ${texts//$'\n'/ | }"; return 1; }
}

# Started from another folder, as a start at logon often is, the program makes the shortcut to
# itself, to be started in its own folder.
scenario_start_with_windows() {
  local profile
  profile=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
  startup="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/StartUp"
  # Windows leads the profile's "Start Menu\Programs\startup" to the Startup folder.
  mkdir -p "$startup" "$profile/Start Menu/Programs" &&
    ln -sfn "$startup" "$profile/Start Menu/Programs/startup"
  e2e_lay_out startup CheckBoxShowWindowOptionsOnProgramStart_Checked=TRUE &&
    e2e_start_vellora "$E2E_TMP/startup" "$E2E_TMP"
  e2e_expect "startup: the options window shows at start" \
    e2e_wait_for 20 e2e_window_shown TFormOptions
  e2e_probe click TFormOptions Vellora.exe "Start on Windows startup" >/dev/null
  e2e_expect "startup: the option makes the shortcut in the Startup folder" \
    e2e_wait_for 10 shortcut_exists
  e2e_expect "startup: the profile's path to the folder leads to it" \
    test -f "$profile/Start Menu/Programs/startup/Vellora.lnk"
  # The shortcut file exists before the shell has written all of it.
  e2e_expect "startup: the shortcut starts the program, not one in the current directory" \
    e2e_wait_for 10 shortcut_holds "$(e2e_winpath "$E2E_TMP/startup/Vellora.exe")"
  e2e_expect "startup: in the program's own folder" \
    e2e_wait_for 10 shortcut_holds "$(e2e_winpath "$E2E_TMP/startup")"
  e2e_probe click TFormOptions Vellora.exe "Start on Windows startup" >/dev/null
  e2e_expect "startup: turned off, the shortcut is deleted" e2e_wait_for 10 shortcut_gone
  e2e_stop_vellora
}

scenario_french_and_back
scenario_greek_and_italian
scenario_start_with_windows
e2e_summary
