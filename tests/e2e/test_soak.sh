#!/usr/bin/env bash
# A long run that must leave no trace: the glass shown, following a pointer that keeps moving,
# rendering and moving every millisecond the system allows, while hotkeys switch the effects,
# step the zoom and the glass size and load profiles of other qualities, for at least ten
# thousand frames. The program's GDI objects, windows and private memory are the same at the
# end as after a warm-up, and it still answers.
#
# What can be measured under Wine: GetGuiResources is a stub there that answers 0, so the probe
# reads the GDI objects from the process's own GDI handle table, counts its windows, and takes
# the memory from GetProcessMemoryInfo. Its PrivateUsage is 0 there for another process, while
# PagefileUsage, which Windows gives as the same commit charge, is the process's anonymous memory,
# resident or swapped: the private memory is checked through it. Of the user objects only
# windows can be counted: Wine keeps menus, icons and cursors in the owning process, where no
# other process can look. A leaked icon or cursor still shows in the GDI count (its pictures are
# GDI bitmaps), and a leaked menu in the memory.
#
# Frames are counted by Wine itself: its bitblt trace channel logs every blit, and each frame
# makes exactly one copy from the screen's device context; nothing else in this run copies from
# a window's or the screen's device context.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
minimum_frames=10000
# Bounded: the soak gives up after this many seconds whatever the frame count.
soak_limit=300
# Objects allowed between the two samples for what may be in flight when one is taken: the
# two regions of a click hole being cut, a device context taken for a screen pixel, the
# status message's drawing. A leak of one object per frame or per change goes far beyond.
gdi_allowance=8
# The C runtime and Wine's heaps keep freed blocks and grow in steps; a leak of a few hundred
# bytes per frame over ten thousand frames goes beyond.
memory_allowance=$((2 * 1024 * 1024))

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1

work=$E2E_TMP/soak
trace=$E2E_TMP/soak.out

# Every profile of the run: under the pointer, rendering and moving every millisecond, the
# magnified copy of the real cursor, messages on the glass.
common=(CheckBoxShowGlassAtStart_Checked=TRUE CheckBoxShowInfoOnTheGlass_Checked=TRUE
  JvSpinEditRefreshRenderMs_Value=1.0 JvSpinEditRefreshMotionMs_Value=1.0
  TntComboBoxCursorType_ItemIndex=1)

lay_out() {
  e2e_lay_out soak "${common[@]}" ComboBoxQuality_ItemIndex=0 || return 1
  e2e_settings "$work/Profiles/Sharp.ini" "${common[@]}" ComboBoxQuality_ItemIndex=6 \
    JvSpinEditZoomFactor_Value=3.0 || return 1
  e2e_settings "$work/Profiles/Soft.ini" "${common[@]}" ComboBoxQuality_ItemIndex=5 \
    CheckBoxEnableBrightnessContrastSaturation_Checked=TRUE ScrollBarSaturation_Position=40 \
    ScrollBarContrast_Position=20 || return 1
  printf '%s\r\n' "[FormOptions]" "ComboBoxProfiles_ItemIndex=0" "" \
    "[FormOptions\\ComboBoxProfiles_Items\\AnsiStrings]" "Item0=Current" "Item1=Sharp" \
    "Item2=Soft" "Count=3" >"$work/Profiles/ProfilesList.ini"
}

# Screen copies so far: blits whose source is a device context of the screen or of a window.
# Wine writes a GDI handle as its generation, its object type (01 for these, 41 for a memory
# device context) and four digits of index.
frames() { grep -cE 'trace:bitblt:NtGdiStretchBlt src 0x([0-9a-f]{1,2}0)?1[0-9a-f]{4} ' "$trace"; }

# The pointer goes round a loop over the middle of the screen until Vellora ends or the time
# is up; the glass follows it.
move_pointer_around() {
  local deadline=$((SECONDS + soak_limit + 60)) step=0 x y
  while ((SECONDS < deadline)) && kill -0 "$_e2e_vellora_pid" 2>/dev/null; do
    x=$((640 + (step % 24 - 12) * 15)) y=$((512 + ((step / 24) % 8 - 4) * 20))
    xdotool mousemove "$x" "$y"
    step=$((step + 1))
    sleep 0.03
  done
}

# One round of changes that ends where it began: each effect on and off, the zoom and the glass
# size up and down, the two other profiles loaded and the Current one again. The hotkey that
# hides the system cursors is left out: Wine's SetSystemCursor is a stub that neither replaces
# a cursor nor takes over the one it is given, so under Wine alone each hiding would leave
# fourteen cursors behind.
change_round() {
  e2e_hotkey b b n n h h v v w w F1 F2 F3 F4 F5 F6 d d a a
}

# resources: the probe's JSON of what Vellora holds, the one with the fewest GDI objects of three
# looks.
resources() {
  local sample best=''
  for _ in 1 2 3; do
    sample=$(e2e_probe resources Vellora.exe) || return 1
    [[ -z $best ]] || (($(jq .gdi.total <<<"$sample") < $(jq .gdi.total <<<"$best"))) &&
      best=$sample
    sleep 0.2
  done
  echo "$best"
}

# within <what> <field> <allowance>: what Vellora holds now of that field of the JSON (a jq
# path) is at most the start's and the allowance. A look may catch objects in flight: the check
# looks again until they are gone or the time is up.
within() {
  local now before after
  now=$(resources) || return 1
  before=$(jq "$2" <<<"$start") after=$(jq "$2" <<<"$now")
  ((after <= before + $3)) || { echo "$1 grew from $before to $after, beyond the allowance of $3"; return 1; }
}

# caught_up: F3 widens the glass and F4 narrows it again, seen one after the other. The program
# takes its hotkeys in order, so every change sent before has had its effect too.
caught_up() {
  e2e_hotkey F3 && e2e_wait_for 10 e2e_glass_width_is 309 && e2e_hotkey F4 && e2e_wait_for 10 e2e_glass_width_is 308
}

lay_out || exit 1
e2e_move_pointer 640 512
WINEDEBUG=-all,+bitblt e2e_start_vellora "$work"
e2e_expect "the glass appears and its motion ticks run" e2e_wait_for 20 e2e_glass_running
move_pointer_around &
mover=$!

# The warm-up: every path once, so that what it keeps for good (fonts, pictures, resampler
# tables, the cursor copies) exists before the first sample.
change_round
change_round
caught_up
start=$(resources)
start_frames=$(frames)
started=$SECONDS
while (($(frames) - start_frames < minimum_frames && SECONDS - started < soak_limit)); do
  change_round
  sleep 1
done
caught_up
end=$(resources)
end_frames=$(frames)
seconds=$((SECONDS - started))
count=$((end_frames - start_frames))

echo "# soak: $count frames in $seconds s, $((count / (seconds > 0 ? seconds : 1))) frames per second"
echo "# start: $start"
echo "# end:   $end"
e2e_expect "at least $minimum_frames frames were rendered" test "$count" -ge "$minimum_frames"
e2e_expect "the probe reads the program's resources" test -n "$start" -a -n "$end"
e2e_expect "the GDI objects stay flat" \
  e2e_wait_for 10 within "GDI objects" .gdi.total "$gdi_allowance"
e2e_expect "the windows stay the same" \
  e2e_wait_for 10 eval 'e2e_equal "$(jq .windows <<<"$start")" "$(resources | jq .windows)"'
e2e_expect "the private memory stays flat" \
  e2e_wait_for 10 within "private bytes" .memory.pagefile "$memory_allowance"

kill "$mover" 2>/dev/null
wait "$mover" 2>/dev/null
e2e_move_pointer 1100 900
e2e_expect "the glass window still answers messages" e2e_wait_for 10 e2e_vellora_answers
e2e_hotkey g
e2e_expect "Ctrl+Alt+Win+G still hides the glass" e2e_wait_for 10 e2e_glass_hidden
e2e_hotkey g
e2e_expect "Ctrl+Alt+Win+G shows it again" e2e_wait_for 10 e2e_glass_shown
e2e_stop_vellora
e2e_expect "the program ends with code 0" e2e_equal 0 "$?"
e2e_summary
