#!/usr/bin/env bash
# The options window as a user works it: Ctrl+Alt+Win+O opens it, every page of its tree shows (a
# screenshot of each is kept in build/screenshots), the zoom typed into its editor reaches the
# glass, the tray menu's Help and About open their pages, the hotkey editor refuses a taken
# combination, Restore defaults reaches every editor, the Profiles page's buttons, and Ctrl+Alt+Win+O
# brings the window in front of another program's.
#
# The glass is the fixed glass of lib.sh: its pixel (700, 500) shows the backdrop at
# (200 + floor(100.5 / zoom), same) with the nearest-pixel quality.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
shots=$E2E_ROOT/build/screenshots

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1
# Keys reach Wine while the pointer is over one of its windows: the backdrop, beside the glass.
e2e_move_pointer 1100 900

shows_zoom() {
  local at=$((200 + 201 / (2 * $1)))
  e2e_equal "$(e2e_backdrop_colour "$at" "$at")" "$(e2e_screen_colour 700 500)"
}

option() { e2e_child TFormOptions "$@"; }
option_shown() { option "$@" | jq -e .visible >/dev/null; }
# option_checked <child-class> <text> <true|false>: that check box is ticked, or not.
option_checked() { option "$1" "$2" | jq -e --argjson checked "$3" '.checked == $checked' >/dev/null; }
# type_into <child-class> <text> <new text>: replaces what an edit box of the options window
# shows by typing, as a user does.
type_into() {
  e2e_click_child TFormOptions "$1" "$2" && e2e_key End shift+Home BackSpace &&
    xdotool type --delay 50 "$3"
}
# information_is <text>: the Profiles page's information line.
information_is() { option Static "$1" >/dev/null; }
select_node() { e2e_probe select-node TFormOptions Vellora.exe "$1" >/dev/null; }

# start_with_options <case> <key=value>...: the fixed glass with those settings, and the
# options window opened by its hotkey and moved below the glass, off the glass's source, where
# it neither hides the glass nor is hidden by it.
start_with_options() {
  local rect
  e2e_start_case "$1" "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0 "${@:2}"
  e2e_hotkey o
  e2e_expect "$1: Ctrl+Alt+Win+O opens the options window" e2e_wait_for 20 e2e_window_shown TFormOptions
  rect=$(e2e_window_rect TFormOptions)
  IFS=, read -r left top right bottom <<<"$rect"
  e2e_probe move TFormOptions Vellora.exe 300 710 $((right - left)) $((bottom - top)) >/dev/null
}

# page_shown <text>: a button or a static text of the options window that says so is shown.
page_shown() { option_shown Button "$1" || option_shown Static "$1"; }

# shoot_pages <case> <screenshot-prefix>: shows every page of the tree and keeps a screenshot of
# each, the window where it shows whole.
shoot_pages() {
  local pages=("0 settings Toggle glass (open)" "1 general Take snapshot"
    "2 glass Under cursor" "3 effects Enable Grayscale" "4 screenshots BMP"
    "5 hotkeys edit glass" "6 profiles New" "7 assistance Smooth zoom"
    "8 visibility Show crosshairs through the followed point" "9 navigation Fullscreen mode"
    "10 help Read the documentation" "11 about Vellora version 1.3")
  local page node name text rect left top right bottom
  mkdir -p "$shots"
  rect=$(e2e_window_rect TFormOptions)
  IFS=, read -r left top right bottom <<<"$rect"
  for page in "${pages[@]}"; do
    read -r node name text <<<"$page"
    select_node "$node"
    e2e_expect "$1: node $node shows the $name page" e2e_wait_for 10 page_shown "$text"
    e2e_screenshot_settled "$shots/$2-$node-$name.png" \
      "$((right - left))x$((bottom - top))+$left+$top"
  done
}

scenario_pages() {
  start_with_options pages
  # The glass hidden, the whole window can show at the screen's corner.
  e2e_hotkey g
  e2e_expect "pages: Ctrl+Alt+Win+G hides the glass" e2e_wait_for 10 e2e_glass_hidden
  e2e_probe move TFormOptions Vellora.exe 0 0 $((right - left)) $((bottom - top)) >/dev/null
  shoot_pages pages options
  # Wine never keeps a window out of the screen copy: the Glass page says what follows in a line
  # of its own, and no message box stops the program.
  select_node 2
  e2e_expect "pages: the Glass page warns that the glass shows itself over its source" \
    e2e_wait_for 10 page_shown "The glass shows itself over its own source."
  e2e_expect "pages: no message box told it" e2e_wait_for 10 e2e_no_message
  e2e_stop_vellora
}

# options_width_at_least <pixels>: the options window is that wide or wider.
options_width_at_least() { e2e_window TFormOptions | jq -e ".rect.right - .rect.left >= $1" >/dev/null; }

# A screen at 150%: the window, centred where it opens, makes its fonts, pictures and layout for
# it. Last, as the density stays with the prefix.
scenario_pages_at_150_percent() {
  "$E2E_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
    </dev/null >/dev/null 2>&1
  "$E2E_WINE" reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d 144 /f \
    </dev/null >/dev/null 2>&1
  e2e_start_case dense "${E2E_FIXED_GLASS[@]}"
  e2e_hotkey g
  e2e_expect "dense: Ctrl+Alt+Win+G hides the glass" e2e_wait_for 10 e2e_glass_hidden
  e2e_hotkey o
  e2e_expect "dense: Ctrl+Alt+Win+O opens the options window" e2e_wait_for 20 e2e_window_shown TFormOptions
  # 665 pixels of client area at 96 pixels per inch.
  e2e_expect "dense: the options window is one and a half times as wide" \
    e2e_wait_for 10 options_width_at_least 997
  shoot_pages dense options-150
  e2e_stop_vellora
}

scenario_zoom_editor() {
  start_with_options zoom
  select_node 2
  type_into Edit 2.0 4
  e2e_expect "zoom: 4 typed into the zoom editor gives the glass a zoom of 4" \
    e2e_wait_for 10 shows_zoom 4
  e2e_stop_vellora
}

tray_menu() {
  e2e_tray_event context
  e2e_wait_for 10 e2e_window_shown '#32768'
}

scenario_tray_pages() {
  e2e_start_case tray "${E2E_FIXED_GLASS[@]}"
  tray_menu
  # From the bottom: "Exit", "About", "Help".
  e2e_key Up Up Up Return
  e2e_expect "tray: Help opens the Help page" e2e_wait_for 10 option_shown Button \
    "Read the documentation"
  tray_menu
  e2e_key Up Up Return
  e2e_expect "tray: About opens the About page" e2e_wait_for 10 option_shown Static \
    "Vellora version 1.3"
  e2e_stop_vellora
}

# editor_stays_open: once the program is at rest without a message box, the hotkey editor still
# shows.
editor_stays_open() { e2e_wait_for 10 e2e_no_message && e2e_window_shown TFormEditSelectedHotkey; }

scenario_hotkey_editor() {
  start_with_options hotkey
  select_node 5
  e2e_click_child TFormOptions Button "edit cursor"
  e2e_expect "hotkey: the edit link opens the editor" e2e_wait_for 10 e2e_window_shown \
    TFormEditSelectedHotkey
  # The editor opens with its modifier list focused. Toggle cursor is SHIFT+C: the key list to
  # G makes Toggle glass's SHIFT+G; Enter confirms.
  e2e_key Tab g Return
  e2e_expect "hotkey: SHIFT+G is refused as Toggle glass's" e2e_wait_for 10 e2e_message_shown \
    "Hotkey combination is already assigned"
  e2e_probe answer Vellora.exe >/dev/null
  e2e_expect "hotkey: the editor stays open" editor_stays_open
  # The key list has the focus again.
  e2e_key c Return
  e2e_expect "hotkey: its own SHIFT+C is accepted and the editor closes" e2e_wait_for 10 \
    e2e_window_hidden TFormEditSelectedHotkey
  e2e_expect "hotkey: no message" e2e_wait_for 10 e2e_no_message
  e2e_stop_vellora
}

default_folder_shown() {
  e2e_children TFormOptions | jq -e 'any(.[]; .text | test("Output.*Screenshots$"))' >/dev/null
}

scenario_restore_defaults() {
  start_with_options defaults JvSpinEditZoomFactor_Value=5.5 JvSpinEditGlassWidth_Value=420.0 \
    ComboBoxQuality_ItemIndex=6 CheckBoxEnableNegative_Checked=TRUE
  select_node 2
  e2e_expect "defaults: the editors show the stored values first" e2e_wait_for 10 option Edit 5.5
  select_node 3
  e2e_expect "defaults: Negative is ticked first" \
    e2e_wait_for 10 option_checked Button "Enable Negative" true
  select_node 1
  e2e_probe click TFormOptions Vellora.exe "Restore defaults" >/dev/null
  e2e_expect "defaults: the zoom editor shows 2.5" e2e_wait_for 10 option Edit 2.5
  e2e_expect "defaults: the width editor shows 400" e2e_wait_for 10 option Edit 400
  e2e_expect "defaults: the quality list shows Draft" e2e_wait_for 10 option ComboBox Draft
  e2e_expect "defaults: the magnified cursor copies the original" e2e_wait_for 10 option ComboBox \
    "Copy original cursor"
  e2e_expect "defaults: the snapshot folder is under the current directory" \
    e2e_wait_for 10 default_folder_shown
  e2e_expect "defaults: Negative is cleared" \
    e2e_wait_for 10 option_checked Button "Enable Negative" false
  e2e_stop_vellora
}

scenario_profiles() {
  start_with_options profiles
  local folder=$E2E_TMP/profiles/Profiles
  select_node 6
  type_into Edit "New profile name" work
  e2e_probe click TFormOptions Vellora.exe New >/dev/null
  e2e_expect "profiles: New saves the profile" e2e_wait_for 10 information_is \
    'Profile "work" saved.'
  e2e_expect "profiles: its file exists" e2e_wait_for 10 test -f "$folder/work.ini"
  e2e_expect "profiles: the list selects it" e2e_wait_for 10 option ComboBox work
  e2e_hotkey F1 F1
  e2e_probe click TFormOptions Vellora.exe Load >/dev/null
  e2e_expect "profiles: Load loads it" e2e_wait_for 10 information_is 'Profile "work" loaded.'
  e2e_expect "profiles: the glass is back at zoom 2" e2e_wait_for 10 shows_zoom 2
  e2e_expect "profiles: the current profile is Work" e2e_wait_for 10 option Static work
  e2e_probe click TFormOptions Vellora.exe Update >/dev/null
  e2e_expect "profiles: Update saves it" e2e_wait_for 10 information_is 'Profile "work" updated.'
  e2e_probe click TFormOptions Vellora.exe Remove >/dev/null
  e2e_expect "profiles: Remove deletes it" e2e_wait_for 10 information_is 'Profile removed'
  e2e_expect "profiles: its file is gone" e2e_wait_for 10 test ! -e "$folder/work.ini"
  e2e_expect "profiles: Current is selected again" e2e_wait_for 10 option ComboBox Current
  e2e_stop_vellora
}

# options_in_front <true|false>: the options window is the foreground window, or not.
options_in_front() {
  e2e_window TFormOptions | jq -e --argjson front "$1" '.foreground == $front' >/dev/null
}

scenario_options_to_front() {
  start_with_options front
  e2e_expect "front: the options window opened by Ctrl+Alt+Win+O is in front" \
    e2e_wait_for 10 options_in_front true
  # The backdrop is another program's window: a click on it takes the foreground.
  e2e_click 1150 200
  e2e_expect "front: a click on another program's window puts it behind" \
    e2e_wait_for 10 options_in_front false
  e2e_hotkey o
  e2e_expect "front: Ctrl+Alt+Win+O brings it to the foreground again" \
    e2e_wait_for 10 options_in_front true
  e2e_move_pointer 1100 900
  e2e_stop_vellora
}

scenario_pages
scenario_options_to_front
scenario_zoom_editor
scenario_tray_pages
scenario_hotkey_editor
scenario_restore_defaults
scenario_profiles
scenario_pages_at_150_percent
e2e_summary
