#!/usr/bin/env bash
# The options window by the keyboard alone: on every page, Tab from the tree reaches each control
# Tab stops at once and comes back to the tree; Enter on a row of the Hotkeys page opens the
# hotkey editor for that row, and the focus comes back to the row when it closes; Ctrl+Tab and
# Ctrl+Shift+Tab change the page; Escape closes the window.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1

option_shown() { e2e_child TFormOptions "$@" | jq -e .visible >/dev/null; }
page_shown() { option_shown Button "$1" || option_shown Static "$1"; }
select_node() { e2e_probe select-node TFormOptions Vellora.exe "$1" >/dev/null; }

focus() { e2e_probe focus Vellora.exe; }
focus_handle() { focus | jq -r .handle; }
focus_moved_from() { [[ $(focus_handle) != "$1" ]]; }
# focus_is <class> <text>: the control with the keyboard focus.
focus_is() {
  focus | jq -e --arg class "$1" --arg text "$2" \
    '.class == $class and (.text | '"$E2E_SHOWN_TEXT"') == $text' >/dev/null
}
on_tree() { focus | jq -e '.class == "SysTreeView32" and .top == "TFormOptions"' >/dev/null; }
stops_shown() { e2e_children TFormOptions | jq '[.[] | select(.stop)] | length'; }

# tab_walk <node> <name> <text>: shows the page, then presses Tab from the tree until the focus is
# back on it; each control passed must be a new one, and there must be as many as the window has
# Tab stops shown.
tab_walk() {
  local node=$1 name=$2 handle visited=() presses=0
  select_node "$node"
  e2e_wait_for 10 page_shown "$3" || { echo "the $name page is not shown"; return 1; }
  on_tree || { echo "the focus is not on the tree"; return 1; }
  handle=$(focus_handle)
  while ((presses < 80)); do
    e2e_key Tab
    presses=$((presses + 1))
    e2e_wait_for 10 focus_moved_from "$handle" || { echo "Tab left the focus where it was"; return 1; }
    handle=$(focus_handle)
    on_tree && break
    [[ " ${visited[*]} " == *" $handle "* ]] && { echo "reached twice: $(focus)"; return 1; }
    visited+=("$handle")
  done
  on_tree || { echo "never back on the tree after $presses presses"; return 1; }
  echo "$name $presses" >>"$E2E_TMP/stops"
  e2e_equal "$(stops_shown)" "$presses"
}

scenario_tab_walk() {
  local page node name text
  e2e_start_case walk "${E2E_FIXED_GLASS[@]}"
  # Keys reach Wine while the pointer is over one of its windows.
  e2e_move_pointer 1100 900
  e2e_hotkey g
  e2e_expect "walk: Ctrl+Alt+Win+G hides the glass" e2e_wait_for 10 e2e_glass_hidden
  e2e_hotkey o
  e2e_expect "walk: Ctrl+Alt+Win+O opens the options window" e2e_wait_for 20 e2e_window_shown TFormOptions
  e2e_expect "walk: the focus is on the page tree" e2e_wait_for 10 on_tree
  for page in "1 general Take snapshot" "2 glass Under cursor" "3 effects Enable Grayscale" \
    "4 screenshots BMP" "5 hotkeys edit glass" "6 profiles New" "7 assistance Smooth zoom" \
    "8 visibility Show crosshairs through the followed point" "9 navigation Fullscreen mode" \
    "10 help Read the documentation" "11 about Vellora version 1.3"; do
    read -r node name text <<<"$page"
    e2e_expect "walk: Tab goes once through every control of the $name page" \
      tab_walk "$node" "$name" "$text"
  done
  # For the record: each page's stops, the tree's included.
  sed 's/^/# Tab stops: /' "$E2E_TMP/stops"
  e2e_stop_vellora
}

hotkey_editor_for() { e2e_child TFormEditSelectedHotkey Static "$1" >/dev/null && e2e_window_shown TFormEditSelectedHotkey; }

scenario_hotkey_row() {
  e2e_start_case row "${E2E_FIXED_GLASS[@]}"
  e2e_move_pointer 1100 900
  e2e_hotkey o
  e2e_expect "row: Ctrl+Alt+Win+O opens the options window" e2e_wait_for 20 e2e_window_shown TFormOptions
  select_node 5
  e2e_wait_for 10 page_shown "edit glass" && e2e_wait_for 10 on_tree
  e2e_key Tab
  e2e_expect "row: Tab from the tree reaches the first row" \
    e2e_wait_for 10 focus_is Button "edit glass"
  e2e_key Tab
  e2e_expect "row: and the next" e2e_wait_for 10 focus_is Button "edit cursor"
  e2e_key Return
  e2e_expect "row: Enter opens the hotkey editor for that row" \
    e2e_wait_for 10 hotkey_editor_for "Toggle cursor"
  e2e_key Escape
  e2e_expect "row: Escape closes the editor" e2e_wait_for 10 e2e_window_hidden TFormEditSelectedHotkey
  e2e_expect "row: the focus is back on the row" e2e_wait_for 10 focus_is Button "edit cursor"

  e2e_key ctrl+Tab
  e2e_expect "row: Ctrl+Tab shows the next page" e2e_wait_for 10 page_shown New
  e2e_key ctrl+shift+Tab
  e2e_expect "row: Ctrl+Shift+Tab the one before" e2e_wait_for 10 page_shown "edit glass"
  e2e_key ctrl+Next
  e2e_expect "row: Ctrl+Page Down the next again" e2e_wait_for 10 page_shown New
  e2e_key Escape
  e2e_expect "row: Escape closes the options window" e2e_wait_for 10 e2e_window_hidden TFormOptions
  e2e_stop_vellora
}

scenario_tab_walk
scenario_hotkey_row
e2e_summary
