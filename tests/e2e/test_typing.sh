#!/usr/bin/env bash
# Typing in another program while Vellora runs on its default hotkeys: every capital letter and
# function key arrives in that program and none of them acts in Vellora, whose glass stays as it
# was; the default "Toggle glass" combination, Ctrl+Alt+Win+G, still hides the glass.
#
# The text holds every capital letter of the earlier default hotkeys (Shift with G, C, O, B, H,
# V, N, W, S, X, Z, D and A), which took those letters from every program: a capital X ended
# Vellora, a capital S took a snapshot, F1 and F2 zoomed.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
target=typing_target.exe
target_class=VelloraE2ETypingTarget
text='Hello World, Sx. GCOBHVNWSXZDA gcobhvnwsxzda'

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1

typed() { e2e_children "$target_class" "$target" | jq -re 'first(.[] | select(.class == "Edit")) | .text'; }
typed_is() { [[ $(typed) == "$1" ]] || { echo "typed: $(typed)"; return 1; }; }
target_active() { e2e_probe focus "$target" | jq -e --arg top "$target_class" '.top == $top' >/dev/null; }

work=$E2E_TMP/typing
e2e_lay_out typing CheckBoxShowGlassAtStart_Checked=TRUE || exit 1
# Keys reach Wine while the pointer is over one of its windows: the edit box's, away from the
# glass, which the pointer's place puts at the screen's middle.
e2e_move_pointer 400 200
e2e_start_vellora "$work"
e2e_expect "the glass appears and its motion ticks run" e2e_wait_for 20 e2e_glass_running
glass=$(e2e_glass_rect)

"$E2E_WINE" "$E2E_TOOLS/$target" >/dev/null 2>&1 &
_e2e_pids+=($!)
e2e_expect "the typing target shows" e2e_probe wait-window "$target_class" 30000
e2e_expect "the typing target has the keyboard focus" e2e_wait_for 20 target_active

xdotool type --delay 60 "$text"
e2e_expect "every letter typed arrives in the other program" e2e_wait_for 20 typed_is "$text"
e2e_key F1 F2 F5
e2e_expect "Vellora still runs, its glass shown" e2e_glass_shown
e2e_expect "the glass keeps its place and size" e2e_equal "$glass" "$(e2e_glass_rect)"
e2e_expect "no snapshot was taken" test -z "$(ls -A "$work/Output/Screenshots")"
e2e_expect "no message box" e2e_no_message

e2e_hotkey g
e2e_expect "Ctrl+Alt+Win+G hides the glass" e2e_wait_for 10 e2e_glass_hidden
e2e_expect "the other program got no key of it" typed_is "$text"
e2e_stop_vellora
e2e_expect "Vellora ends with code 0" e2e_equal 0 "$?"
# The effects, the zoom and the glass size as a first start writes them: no key changed them.
for key in CheckBoxEnableGrayscale_Checked CheckBoxEnableNegative_Checked \
  CheckBoxEnableFlipHorizontally_Checked CheckBoxEnableFlipVertically_Checked \
  CheckBoxEnableWebDesignerGlass_Checked CheckBoxFollowCaret_Checked \
  CheckBoxHideOriginalCursor_Checked JvSpinEditZoomFactor_Value JvSpinEditGlassHeight_Value; do
  e2e_expect "$key is as it was" \
    grep -qx "$(grep "^$key=" "$E2E_ROOT/tests/fixtures/initial-Current.ini")" \
    "$work/Profiles/Current.ini"
done

e2e_summary
