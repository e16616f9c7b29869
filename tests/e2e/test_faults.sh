#!/usr/bin/env bash
# Faults the program meets in a long day: a save killed halfway or stopped by a full disk, a
# read-only settings file, the Profiles folder deleted while it runs, a hotkey another program
# holds, and a second start while the first is saving. Nothing on disk is lost or half-written,
# and the program goes on.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
win32_tests=$E2E_DIST/../vellora_win32_tests.exe

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1
# Keys reach Wine while the pointer is over one of its windows: the backdrop, beside the glass.
e2e_move_pointer 1100 900

# Files may grow to 4 KiB, a quarter of a settings file.
limit_blocks=4

# The files of a folder other than the ones named, one per line.
others_in() {
  local folder=$1
  shift
  find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\n' | grep -vxF "$(printf '%s\n' "$@")"
}
no_others_in() {
  local found
  found=$(others_in "$@")
  [[ -z $found ]] || { echo "unexpected: $found"; return 1; }
}
message_box_shown() { e2e_message_boxes | jq -e 'length > 0' >/dev/null; }
vellora_gone() { ! kill -0 "$_e2e_vellora_pid" 2>/dev/null; }
box_or_exit() { message_box_shown || vellora_gone; }
# key_went_to_holder: the other program has had its hotkey pressed, and the glass still shows.
key_went_to_holder() { e2e_wait_for 10 grep -q pressed "$E2E_TMP/holder.out" && e2e_glass_shown; }

# close_and_collect_boxes <file>: closes the glass and answers every message box the closing
# shows, keeping their texts in <file>; Vellora's exit code as e2e_wait_exit gives it.
close_and_collect_boxes() {
  : >"$1"
  e2e_probe close TFormMain Vellora.exe >/dev/null
  local i
  for ((i = 0; i < 5; i++)); do
    e2e_wait_for 20 box_or_exit || break
    vellora_gone && break
    e2e_message_boxes | jq -c '.[]' >>"$1"
    e2e_probe answer Vellora.exe ok >/dev/null
  done
  e2e_wait_exit 20
}

# start_limited <work-dir> <ignore-xfsz:0|1>: Vellora from its folder with the file size limit.
# Beyond the limit a write is refused, as on a full disk, or, when the signal is not ignored,
# the system kills the process in the middle of the write.
start_limited() {
  (
    cd "$1" || exit 1
    ((${2})) && trap '' XFSZ
    ulimit -f "$limit_blocks"
    exec "$E2E_WINE" Vellora.exe
  ) >"${1%/}.out" 2>&1 &
  _e2e_vellora_pid=$!
  _e2e_pids+=($!)
}

scenario_killed_mid_save() {
  e2e_lay_out killed CheckBoxShowGlassAtStart_Checked=TRUE || return 1
  local work=$E2E_TMP/killed
  cp "$work/Profiles/Current.ini" "$E2E_TMP/killed-before.ini"
  # The start-up load rewrites the file, and the limit stops the process inside that write.
  start_limited "$work" 0
  e2e_wait_exit 30
  e2e_expect "killed mid-save: the process was killed by the file size signal" \
    e2e_equal 153 "$?"
  e2e_expect "killed mid-save: Current.ini is intact byte for byte" \
    cmp "$E2E_TMP/killed-before.ini" "$work/Profiles/Current.ini"
}

scenario_disk_full() {
  e2e_lay_out full CheckBoxShowGlassAtStart_Checked=TRUE || return 1
  local work=$E2E_TMP/full
  cp "$work/Profiles/Current.ini" "$E2E_TMP/full-before.ini"
  start_limited "$work" 1
  e2e_expect "disk full: the glass appears all the same" e2e_wait_for 20 e2e_glass_shown
  e2e_expect "disk full: no message at start, nothing was lost" e2e_wait_for 10 e2e_no_message
  close_and_collect_boxes "$E2E_TMP/full-boxes.txt"
  e2e_expect "disk full: the program ends with code 0" e2e_equal 0 "$?"
  e2e_expect "disk full: Current.ini is intact byte for byte" \
    cmp "$E2E_TMP/full-before.ini" "$work/Profiles/Current.ini"
  e2e_expect "disk full: no temporary is left behind" \
    no_others_in "$work/Profiles" Current.ini ProfilesList.ini

  # The adapter on its own, with the disk filling up in the middle of its temporary.
  if [[ -e $win32_tests ]]; then
    (
      trap '' XFSZ
      ulimit -f "$limit_blocks"
      export VELLORA_FILE_SIZE_LIMIT=$((limit_blocks * 1024))
      exec "$E2E_WINE" "$win32_tests" --gtest_filter='FileSystemFaults.*'
    ) >"$E2E_TMP/adapter.log" 2>&1 </dev/null
    e2e_expect "disk full: the adapter keeps the old file and leaves no temporary" \
      grep -q '^\[  PASSED  \] 2 tests' "$E2E_TMP/adapter.log"
  fi
}

scenario_read_only() {
  e2e_lay_out readonly CheckBoxShowGlassAtStart_Checked=TRUE \
    ColorBoxBorder_Selected=clFuchsia || return 1
  local work=$E2E_TMP/readonly
  chmod a-w "$work/Profiles/Current.ini"
  cp "$work/Profiles/Current.ini" "$E2E_TMP/readonly-before.ini"
  e2e_start_vellora "$work"
  e2e_expect "read-only: the glass appears with the file's settings" \
    e2e_wait_for 20 e2e_glass_running
  e2e_hotkey F3
  e2e_wait_for 10 e2e_glass_width_is 309
  close_and_collect_boxes "$E2E_TMP/readonly-boxes.txt"
  e2e_expect "read-only: the program ends with code 0" e2e_equal 0 "$?"
  e2e_expect "read-only: Current.ini stays as it was, byte for byte" \
    cmp "$E2E_TMP/readonly-before.ini" "$work/Profiles/Current.ini"
  e2e_expect "read-only: no temporary is left behind" \
    no_others_in "$work/Profiles" Current.ini ProfilesList.ini
  e2e_expect "read-only: the profile list beside it is written" \
    test -s "$work/Profiles/ProfilesList.ini"
}

scenario_profiles_deleted() {
  e2e_start_case deleted CheckBoxShowGlassAtStart_Checked=TRUE || return 1
  local work=$E2E_TMP/deleted
  rm -rf "$work/Profiles"
  close_and_collect_boxes "$E2E_TMP/deleted-boxes.txt"
  e2e_expect "Profiles deleted: the program ends with code 0" e2e_equal 0 "$?"
  e2e_expect "Profiles deleted: the end writes nothing and asks nothing" \
    test ! -s "$E2E_TMP/deleted-boxes.txt"
  e2e_expect "Profiles deleted: the folder is not made again" test ! -e "$work/Profiles"
  e2e_expect "Profiles deleted: nothing is left in the program's folder" \
    no_others_in "$work" $(ls "$E2E_DIST" | grep -vx Profiles)
}

scenario_hotkey_held() {
  "$E2E_WINE" "$E2E_TOOLS/hotkey_holder.exe" >"$E2E_TMP/holder.out" 2>/dev/null &
  local holder=$!
  _e2e_pids+=("$holder")
  e2e_expect "another program holds Ctrl+Alt+Win+G" e2e_wait_for 20 grep -q held "$E2E_TMP/holder.out"
  e2e_lay_out held CheckBoxShowGlassAtStart_Checked=TRUE || return 1
  e2e_start_vellora "$E2E_TMP/held"
  e2e_expect "hotkey held: the start-up reports it" e2e_wait_for 20 message_box_shown
  e2e_expect "hotkey held: the report names the glass hotkey" \
    e2e_message_shown 'Unable to assign "Toggle glass" hotkey.'
  e2e_probe answer Vellora.exe ok >/dev/null
  e2e_expect "hotkey held: only that one is reported" e2e_wait_for 10 e2e_no_message
  e2e_expect "hotkey held: the glass shows" e2e_wait_for 10 e2e_glass_shown
  e2e_hotkey F3
  e2e_expect "hotkey held: F3 still widens the glass" e2e_wait_for 10 e2e_glass_width_is 309
  e2e_hotkey g
  e2e_expect "hotkey held: Ctrl+Alt+Win+G goes to the other program, the glass stays" \
    key_went_to_holder
  e2e_hotkey x
  e2e_wait_exit 20
  e2e_expect "hotkey held: Ctrl+Alt+Win+X still ends the program with code 0" e2e_equal 0 "$?"
  kill "$holder" 2>/dev/null
}

# A settings file with a large section of someone else's keys, which every save keeps: the save
# at the end takes a while, and a second start lands in the middle of it.
scenario_second_start_while_saving() {
  e2e_lay_out busy CheckBoxShowGlassAtStart_Checked=TRUE || return 1
  local work=$E2E_TMP/busy ini=$E2E_TMP/busy/Profiles/Current.ini
  {
    printf '[Notes]\r\n'
    seq 1 200000 | sed 's/.*/Note&=kept by another tool\r/'
    printf '\r\n'
  } >>"$ini"
  e2e_start_vellora "$work"
  e2e_expect "second start: the first instance's glass appears" e2e_wait_for 60 e2e_glass_shown
  local second_code
  e2e_probe close TFormMain Vellora.exe >/dev/null
  (cd "$work" && timeout 60 "$E2E_WINE" Vellora.exe) >/dev/null 2>&1 &
  local second=$!
  _e2e_pids+=("$second")
  e2e_wait_exit 60
  e2e_expect "second start: the first ends with code 0" e2e_equal 0 "$?"
  # Had the first ended before the second asked, the second runs on as the only instance.
  if ! e2e_wait_for 10 _e2e_gone "$second"; then
    e2e_wait_for 20 e2e_glass_shown
    e2e_probe close TFormMain Vellora.exe >/dev/null
  fi
  wait "$second"
  second_code=$?
  e2e_expect "second start: it ends with code 0" e2e_equal 0 "$second_code"
  e2e_expect "second start: every one of the other tool's keys is still there" \
    e2e_equal 200000 "$(grep -c '^Note[0-9]*=kept by another tool' "$ini")"
  local fixture=$E2E_ROOT/tests/fixtures/initial-Current.ini
  e2e_expect "second start: every key of the program's own sections is in its place" \
    diff <(sed 's/=.*//' "$fixture") <(head -n "$(wc -l <"$fixture")" "$ini" | sed 's/=.*//')
  e2e_expect "second start: no temporary is left behind" \
    no_others_in "$work/Profiles" Current.ini ProfilesList.ini
}

scenario_killed_mid_save
scenario_disk_full
scenario_read_only
scenario_profiles_deleted
scenario_hotkey_held
scenario_second_start_while_saving
e2e_summary
