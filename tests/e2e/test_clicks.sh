#!/usr/bin/env bash
# Clicks under the glass: the glass and all its parts let every click through to the window
# beneath, wherever the pointer is on them, and the glass never becomes the foreground window.
# Each click comes in the same breath as a small move of the pointer, away from where the last
# motion tick cut the hole, which the ticks, here about once a second, cut under the pointer only
# after they move the glass: the hole is not what lets the clicks through.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
slow_ticks=JvSpinEditRefreshMotionMs_Value=999.0
pointer_away=(1100 900)

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
log=$E2E_TMP/clicks.log
e2e_start_backdrop "$log" || exit 1

# glass_at <left,top,right,bottom>: the glass window has that rectangle.
glass_at() { e2e_equal "$1" "$(e2e_glass_rect)"; }

# glass_in_background: the glass is not the foreground window.
glass_in_background() {
  local glass
  glass=$(e2e_glass)
  jq -e '.foreground | not' <<<"$glass" >/dev/null 2>&1 || { echo "the glass: ${glass:-none}"; return 1; }
}

# clicked <x> <y>: the backdrop's last logged click is a left click there.
clicked() { e2e_equal "left $1 $2" "$(tail -n 1 "$log")"; }

# Ten times the pointer goes far, the glass follows it at the next tick, and a click comes at
# once, two pixels further: each reaches the backdrop at its place.
scenario_following() {
  local point x y n=0
  e2e_move_pointer 640 512
  e2e_start_case following CheckBoxShowGlassAtStart_Checked=TRUE "$slow_ticks"
  e2e_expect "following: the glass comes under the pointer" e2e_wait_for 20 e2e_glass_holds 640 512
  : >"$log"
  for point in "320 260" "960 770" "320 770" "960 260" "150 150" "1130 880" "640 512" \
    "200 900" "1100 150" "640 250"; do
    read -r x y <<<"$point"
    n=$((n + 1))
    e2e_move_pointer "$x" "$y"
    e2e_expect "following: the glass comes under the pointer at ($x, $y)" \
      e2e_wait_for 20 e2e_glass_holds "$x" "$y"
    x=$((x + 2)) y=$((y + 2))
    xdotool mousemove "$x" "$y" click 1
    e2e_expect "following: click $n, right after, reaches the window beneath at ($x, $y)" \
      e2e_wait_for 10 clicked "$x" "$y"
    e2e_expect "following: after click $n the glass is not the foreground window" \
      glass_in_background
  done
  e2e_expect "following: the window beneath got the ten clicks and no other" \
    e2e_equal 10 "$(wc -l <"$log")"
  e2e_stop_vellora
}

# A glass at a fixed place that steps aside from the pointer: a click on its border, and one in
# its picture as the pointer comes in, before the next tick moves the glass away, both reach the
# backdrop. Then the glass still steps aside to the left.
scenario_stepping_aside() {
  e2e_move_pointer "${pointer_away[@]}"
  e2e_start_case stepping-aside "${E2E_FIXED_GLASS[@]}" "$slow_ticks" \
    TntCheckBoxFixedPositionSecurely_Checked=TRUE
  e2e_expect "stepping aside: the glass is at its place" \
    e2e_wait_for 10 glass_at 596,396,904,704
  : >"$log"
  xdotool mousemove 598 550 click 1
  e2e_expect "stepping aside: a click on the border reaches the window beneath" \
    e2e_wait_for 10 clicked 598 550
  xdotool mousemove 750 550 click 1
  e2e_expect "stepping aside: a click in the picture as the pointer comes in reaches the window beneath" \
    e2e_wait_for 10 clicked 750 550
  e2e_expect "stepping aside: the glass is not the foreground window" glass_in_background
  e2e_expect "stepping aside: the glass steps aside to the left of the pointer" \
    e2e_wait_for 10 glass_at 296,396,604,704
  e2e_stop_vellora
}

scenario_following
scenario_stepping_aside
e2e_summary
