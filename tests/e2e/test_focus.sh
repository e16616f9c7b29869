#!/usr/bin/env bash
# The glass following the keyboard focus in another program: with "Follow keyboard focus" on,
# each Tab in focus_targets.exe takes the glass under the cursor to the button that gets the
# focus, around the centre of its rectangle, and a move of the mouse takes it back to the
# pointer, where it stays while the focus does not move: the latest of the two wins. With the
# option off the glass stays with the pointer when the focus moves.
#
# focus_targets.exe covers the screen but for a margin of 40 pixels, its buttons near its
# corners, each more than the glass's 308 pixels away from the others and from the middle of the
# screen, where the pointer rests away from them: the glass around one never holds another.
# A screenshot of the glass at the first button, and one with the option off after a Tab, are
# kept in build/screenshots (see shoot). With the locator on, Tab draws the ring around the
# focused button (focus-locator.png).
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
shots=$E2E_ROOT/build/screenshots
targets=focus_targets.exe
targets_class=VelloraE2EFocusTargets
# The middle of the screen, and of the focus-target window: no button near.
middle=(640 512)

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1

focus() { e2e_probe focus "$targets"; }
# targets_active: the focus-target window is the foreground window and has the keyboard focus.
targets_active() { focus | jq -e --arg top "$targets_class" '.top == $top' >/dev/null; }
# focused_button_other_than <text>: the text of the focus-target window's button with the
# keyboard focus, when it is not that one.
focused_button_other_than() {
  focus | jq -re --arg text "$1" 'select(.class == "Button" and .text != $text) | .text'
}
# button_centre <text>: the centre of that button's rectangle as "x y".
button_centre() {
  e2e_children "$targets_class" "$targets" | jq -re --arg text "$1" \
    'first(.[] | select(.text == $text)) | .rect |
      "\((.left + .right) / 2 | floor) \((.top + .bottom) / 2 | floor)"'
}

# glass_stays_with <seconds> <x> <y>: for that long, every look finds the glass holding the
# point; it fails at the first look that does not.
glass_stays_with() {
  local deadline=$((SECONDS + $1)) looks=0
  while ((SECONDS < deadline)); do
    e2e_glass_holds "$2" "$3" || return 1
    looks=$((looks + 1))
    sleep 0.2
  done
  ((looks >= 3)) || { echo "only $looks looks in $1 s"; return 1; }
}

# shoot <name>: a screenshot in build/screenshots, the glass on top. Without a window manager
# Wine raises the X window of a program whose control gets the focus above all others, the glass
# included, which stays topmost for Windows: the glass is raised again first. Wine's screen copy
# then includes the glass, which shows itself enlarged: only its frame tells where it is.
shoot() {
  mkdir -p "$shots" || return 1
  xdotool search --onlyvisible --name '^Vellora$' windowraise %@ >/dev/null 2>&1
  e2e_screenshot_settled "$shots/focus-$1.png"
}

# activate <case>: the glass under the pointer in the middle, a click there passes its hole and
# makes the focus-target window the active one.
activate() {
  e2e_expect "$1: the glass comes under the pointer" e2e_wait_for 10 e2e_hole_at "${middle[@]}"
  xdotool click 1
  e2e_expect "$1: a click makes the focus-target window active" e2e_wait_for 10 targets_active
}

# Clockwise round the buttons; after each, the pointer goes to a place of its own in the middle
# of the screen, away from the button the glass is at.
scenario_follow() {
  local rest text previous x y px=${middle[0]} py=${middle[1]} shot=1
  e2e_move_pointer "${middle[@]}"
  e2e_start_case follow CheckBoxShowGlassAtStart_Checked=TRUE FollowKeyboardFocus=TRUE
  activate follow
  previous=$(focus | jq -r .text)
  for rest in "790 612" "490 612" "490 412" "790 412"; do
    e2e_key Tab
    text=$(e2e_wait_for 10 focused_button_other_than "$previous") || text=''
    e2e_expect "follow: Tab moves the focus to another button" test -n "$text"
    [[ -n $text ]] || break
    read -r x y <<<"$(button_centre "$text")"
    e2e_expect "follow: the glass goes to the focused button \"$text\" at ($x, $y)" \
      e2e_wait_for 10 e2e_glass_holds "$x" "$y"
    if ((shot)); then
      shoot follows-button
      shot=0
    fi
    read -r px py <<<"$rest"
    e2e_move_pointer "$px" "$py"
    e2e_expect "follow: a mouse move takes the glass back to the pointer at ($px, $py)" \
      e2e_wait_for 10 e2e_glass_holds "$px" "$py"
    previous=$text
  done
  e2e_expect "follow: while the focus stays, the glass stays with the pointer" \
    glass_stays_with 3 "$px" "$py"
  e2e_stop_vellora
}

scenario_off() {
  local text
  e2e_move_pointer "${middle[@]}"
  e2e_start_case off CheckBoxShowGlassAtStart_Checked=TRUE FollowKeyboardFocus=FALSE
  activate off
  text=$(focus | jq -r .text)
  e2e_key Tab
  text=$(e2e_wait_for 10 focused_button_other_than "$text") || text=''
  e2e_expect "off: Tab moves the focus to another button" test -n "$text"
  e2e_expect "off: the glass stays with the pointer for 5 s" \
    glass_stays_with 5 "${middle[@]}"
  shoot off
  e2e_stop_vellora
}

# button_rect <text>: that button's rectangle as "left top right bottom".
button_rect() {
  e2e_children "$targets_class" "$targets" | jq -re --arg text "$1" \
    'first(.[] | select(.text == $text)) | .rect | "\(.left) \(.top) \(.right) \(.bottom)"'
}

# ring_around <width> <height>: a screenshot, the glass raised, shows the locator ring around a
# magnified button of that size. At the zoom of 2 the button shows twice as large, and the ring
# lies in the 3 pixels outside it in pure red, the only pure red in the image area: its bounding
# box is 6 pixels larger than the magnified button each way, and holds that box's pixels but the
# button's.
ring_around() {
  local shot=$E2E_TMP/ring.png w=$((2 * $1)) h=$((2 * $2)) box
  shoot_image_area "$shot" || return 1
  cp "$shot" "$E2E_TMP/ring-last.png"
  box=$(convert "$shot" -alpha off -fill black +opaque '#FF0000' -format '%@' info:)
  e2e_equal "$((w + 6))x$((h + 6))" "${box%%+*}" &&
    e2e_equal $(((w + 6) * (h + 6) - w * h)) "$(red_pixels "$shot")"
}
no_ring() {
  shoot_image_area "$E2E_TMP/ring.png" && e2e_equal 0 "$(red_pixels "$E2E_TMP/ring.png")"
}
# shoot_image_area <png>: the glass raised, a screenshot of its image area, inside the border.
shoot_image_area() {
  local left top right bottom
  xdotool search --onlyvisible --name '^Vellora$' windowraise %@ >/dev/null 2>&1
  IFS=, read -r left top right bottom <<<"$(e2e_glass_rect)"
  import -window root -crop "$((right - left - 8))x$((bottom - top - 8))+$((left + 4))+$((top + 4))" \
    +repage "$1"
}
red_pixels() {
  convert "$1" -alpha off -depth 8 -format %c histogram:info:- |
    grep -i ' #FF0000 ' | sed 's/:.*//' | awk '{sum += $1} END {print sum + 0}'
}

# With the locator on, Tab draws the ring around the button that gets the focus; a mouse move
# takes the glass back to the pointer, where no ring shows. Wine's screen copy includes the glass,
# so a glass over its own source would magnify its own ring: this glass stands at a fixed place,
# (600, 400), and its source follows the focus to the buttons near the screen's corners, away
# from it, and the pointer to (300, 850), away from it too. A border distance of 70 keeps a
# followed point 70 pixels inside the source, which holds a whole button around it.
scenario_locator() {
  local text previous bl bt br bb
  e2e_move_pointer "${middle[@]}"
  e2e_start_case locator CheckBoxShowGlassAtStart_Checked=TRUE \
    RadioButtonUnderCursor_Checked=FALSE RadioButtonFixedPosition_Checked=TRUE \
    JvSpinEditFixPosX_Value=600.0 JvSpinEditFixPosY_Value=400.0 \
    JvSpinEditCoreDistanceFix_Value=70.0 FollowKeyboardFocus=TRUE FocusLocator=TRUE
  activate locator
  previous=$(focus | jq -r .text)
  e2e_key Tab
  text=$(e2e_wait_for 10 focused_button_other_than "$previous") || text=''
  e2e_expect "locator: Tab moves the focus to another button" test -n "$text"
  if [[ -n $text ]]; then
    read -r bl bt br bb <<<"$(button_rect "$text")"
    e2e_expect "locator: the ring shows around the focused button \"$text\"" \
      e2e_wait_for 10 ring_around $((br - bl)) $((bb - bt))
    mkdir -p "$shots" && [[ -e $E2E_TMP/ring-last.png ]] &&
      cp "$E2E_TMP/ring-last.png" "$shots/focus-locator.png"
  fi
  e2e_move_pointer 300 850
  e2e_expect "locator: back with the pointer the glass shows no ring" \
    e2e_wait_for 10 no_ring
  e2e_stop_vellora
}

# Started once, for every case.
"$E2E_WINE" "$E2E_TOOLS/$targets" >/dev/null 2>&1 &
_e2e_pids+=($!)
e2e_expect "the focus-target window shows" e2e_probe wait-window "$targets_class" 30000
scenario_follow
scenario_off
scenario_locator
e2e_summary
