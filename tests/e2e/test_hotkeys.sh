#!/usr/bin/env bash
# Global hotkeys pressed as a user presses them: Ctrl+Alt+Win+G hides and shows the glass, F3 and F4
# widen and narrow it, Ctrl+Alt+Win+B switches grayscale, Ctrl+Alt+Win+X ends the program, which saves its
# settings.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
fixture=$E2E_ROOT/tests/fixtures/initial-Current.ini

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1


work=$E2E_TMP/vellora
sed -e 's/^CheckBoxShowGlassAtStart_Checked=.*/CheckBoxShowGlassAtStart_Checked=TRUE\r/' \
  -e 's/^CheckBoxEnableGrayscale_Checked=.*/CheckBoxEnableGrayscale_Checked=FALSE\r/' \
  "$fixture" >"$E2E_TMP/Current.ini"
e2e_layout_dist "$E2E_DIST" "$work" "$E2E_TMP/Current.ini"
# Keys reach Wine while the pointer is over one of its windows: the backdrop, beside the glass.
e2e_move_pointer 1100 900
e2e_start_vellora "$work"
e2e_expect "the glass appears and its motion ticks run" e2e_wait_for 20 e2e_glass_running

e2e_hotkey g
e2e_expect "Ctrl+Alt+Win+G hides the glass" e2e_wait_for 10 e2e_glass_hidden
e2e_hotkey g
e2e_expect "Ctrl+Alt+Win+G shows it again" e2e_wait_for 10 e2e_glass_shown
e2e_expect "the glass is 300 pixels wide with its 4-pixel border" e2e_wait_for 10 e2e_glass_width_is 308
e2e_hotkey F3
e2e_expect "F3 widens the glass by the size step" e2e_wait_for 10 e2e_glass_width_is 309
e2e_hotkey F4
e2e_expect "F4 narrows it again" e2e_wait_for 10 e2e_glass_width_is 308
e2e_hotkey b
e2e_hotkey x
e2e_wait_exit 20
e2e_expect "Ctrl+Alt+Win+X ends the program with code 0" e2e_equal 0 "$?"
e2e_expect "the grayscale switched by Ctrl+Alt+Win+B is saved" \
  grep -q $'^CheckBoxEnableGrayscale_Checked=TRUE\r$' "$work/Profiles/Current.ini"

e2e_summary
