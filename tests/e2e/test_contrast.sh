#!/usr/bin/env bash
# The options window in a black contrast theme: every page draws in the theme's colours, and none
# of the program's own colours (the header's blues, the links' blue and the hotkeys' red) is left
# on it. Wine cannot turn a contrast theme on, so the system colours are set to one's and the
# program's environment says that the theme is on. A screenshot of each page is kept in
# build/screenshots.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
shots=$E2E_ROOT/build/screenshots

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1
e2e_probe contrast-palette || { echo "e2e: the system colours could not be set"; exit 1; }
export VELLORA_CONTRAST_THEME=1

option_shown() { e2e_child TFormOptions "$@" | jq -e .visible >/dev/null; }
page_shown() { option_shown Button "$1" || option_shown Static "$1"; }
select_node() { e2e_probe select-node TFormOptions Vellora.exe "$1" >/dev/null; }

# own_colours_in <png>: how many pixels of the program's own colours the picture holds.
own_colours_in() {
  convert "$1" -alpha off -depth 8 -format %c histogram:info:- |
    grep -iE " #(DDE8F5|A9C1DE|0000FF|FF0000) " | sed 's/:.*//' | awk '{sum += $1} END {print sum + 0}'
}
no_own_colours() { e2e_equal 0 "$(own_colours_in "$1")"; }

scenario_pages() {
  local page node name text rect left top right bottom
  # A colour list's swatch shows the colour the setting holds, under a contrast theme too: the
  # crosshairs' is one that the program does not draw with.
  e2e_start_case contrast "${E2E_FIXED_GLASS[@]}" CrosshairColour=clLime
  # Keys reach Wine while the pointer is over one of its windows.
  e2e_move_pointer 1100 900
  e2e_hotkey g
  e2e_expect "contrast: Ctrl+Alt+Win+G hides the glass" e2e_wait_for 10 e2e_glass_hidden
  e2e_hotkey o
  e2e_expect "contrast: Ctrl+Alt+Win+O opens the options window" \
    e2e_wait_for 20 e2e_window_shown TFormOptions
  rect=$(e2e_window_rect TFormOptions)
  IFS=, read -r left top right bottom <<<"$rect"
  mkdir -p "$shots"
  for page in "1 general Take snapshot" "2 glass Under cursor" "3 effects Enable Grayscale" \
    "4 screenshots BMP" "5 hotkeys edit glass" "6 profiles New" "7 assistance Smooth zoom" \
    "8 visibility Show crosshairs through the followed point" "9 navigation Fullscreen mode" \
    "10 help Read the documentation" "11 about Vellora version 1.3"; do
    read -r node name text <<<"$page"
    select_node "$node"
    e2e_expect "contrast: node $node shows the $name page" e2e_wait_for 10 page_shown "$text"
    e2e_screenshot_settled "$shots/contrast-$node-$name.png" \
      "$((right - left))x$((bottom - top))+$left+$top"
    e2e_expect "contrast: the $name page keeps none of the program's own colours" \
      no_own_colours "$shots/contrast-$node-$name.png"
  done
  e2e_stop_vellora
}

scenario_pages
e2e_summary
