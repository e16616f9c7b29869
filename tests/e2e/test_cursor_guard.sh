#!/usr/bin/env bash
# The pointer never stays hidden. While Vellora hides the system cursors, a marker in its
# Profiles folder says so and a guard, Vellora started again with a private argument, watches
# it: killed, Vellora leaves the guard to show the cursors, remove the marker and end; showing
# the cursors again removes the marker and ends the guard. A marker that no guard removed makes
# the next start show the cursors. Wine draws no blank system cursor, so the marker and the
# guard are what the test sees.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1
# Keys reach Wine while the pointer is over one of its windows: the backdrop, beside the glass.
e2e_move_pointer 1100 900

hidden_cursor=("${E2E_FIXED_GLASS[@]}" CheckBoxHideOriginalCursor_Checked=TRUE)

marker_of() { echo "$E2E_TMP/$1/Profiles/CursorsHidden.marker"; }

# guard_pids <case>: the Linux ids of the guards started from that case's Vellora.exe, one a
# line. Wine shows a process's Windows command line as its own. One grep reads every command
# line, its pattern written so as not to match its own.
guard_pids() {
  local program file
  program="$(e2e_winpath "$E2E_TMP/$1/Vellora.exe")"
  while read -r file; do
    [[ $(tr '\0' ' ' <"$file" 2>/dev/null) == "$program --cursor-guard "* ]] &&
      basename "$(dirname "$file")"
  done < <(grep -lsa -- '--cursor-guar[d]' /proc/[0-9]*/cmdline)
}
one_guard() { e2e_equal 1 "$(guard_pids "$1" | wc -l)"; }
no_guard() {
  local found
  found=$(guard_pids "$1")
  [[ -z $found ]] || { echo "guard processes: $found"; return 1; }
}
hidden_and_guarded() { test -e "$(marker_of "$1")" && one_guard "$1"; }
shown_and_unguarded() {
  [[ ! -e $(marker_of "$1") ]] || { echo "the marker is there"; return 1; }
  no_guard "$1"
}

# Killed while the cursors are hidden, Vellora leaves them to its guard.
scenario_killed() {
  e2e_start_case killed "${hidden_cursor[@]}"
  e2e_expect "the hidden cursors have a marker and one guard" \
    e2e_wait_for 20 hidden_and_guarded killed

  (cd "$E2E_TMP/killed" && timeout 30 "$E2E_WINE" Vellora.exe)
  e2e_expect "a second start ends with exit code 0" e2e_equal 0 "$?"
  e2e_expect "a second start leaves the first's marker and guard alone" \
    hidden_and_guarded killed

  kill -9 "$_e2e_vellora_pid"
  e2e_expect "Vellora is killed" e2e_wait_for 10 _e2e_gone "$_e2e_vellora_pid"
  wait "$_e2e_vellora_pid" 2>/dev/null
  e2e_expect "the guard reloads the cursors, unseen under Wine, removes the marker and ends" \
    e2e_wait_for 20 shown_and_unguarded killed
}

# Shown again, the cursors need no guard: hiding the glass and ending Vellora both end it.
scenario_shown_again() {
  e2e_start_case shown "${hidden_cursor[@]}"
  e2e_expect "the hidden cursors have a marker and one guard" \
    e2e_wait_for 20 hidden_and_guarded shown
  e2e_hotkey g
  e2e_expect "Ctrl+Alt+Win+G hides the glass" e2e_wait_for 10 e2e_glass_hidden
  e2e_expect "the glass hidden, the marker goes and the guard ends" \
    e2e_wait_for 10 shown_and_unguarded shown
  e2e_hotkey g
  e2e_expect "the glass shown again, a marker and a new guard" \
    e2e_wait_for 10 hidden_and_guarded shown
  e2e_stop_vellora
  e2e_expect "Vellora ends with code 0" e2e_equal 0 "$?"
  e2e_expect "at the end the marker goes and the guard ends" \
    e2e_wait_for 10 shown_and_unguarded shown
}

# A marker that no guard removed: the next start shows the cursors and removes it.
scenario_marker_left() {
  e2e_lay_out left "${E2E_FIXED_GLASS[@]}" || return 1
  : >"$(marker_of left)"
  e2e_start_vellora "$E2E_TMP/left"
  e2e_expect "left: the glass appears and its motion ticks run" e2e_wait_for 20 e2e_glass_running
  e2e_expect "the start removed the marker and started no guard" shown_and_unguarded left
  e2e_stop_vellora
}

scenario_killed
scenario_shown_again
scenario_marker_left
e2e_summary
