#!/usr/bin/env bash
# The program's life as a user sees it: the glass at start, a second start, closing, and the
# settings file written at the end.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
fixture=$E2E_ROOT/tests/fixtures/initial-Current.ini

e2e_begin || exit 1

# Every key of a settings file without its window placement, whose numbers depend on where the
# system put the windows.
without_placement() {
  grep -avE '^(FormVersion|ShowCmd|Flags|PixelsPerInch|MinMaxPos|NormPos)' "$1"
}
key_names() { sed 's/=.*//' "$1"; }
glass_hidden() { ! e2e_glass_shown; }
copy_has_glass() { e2e_window TFormMain Lens.exe >/dev/null; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }
# Ends every program of the scenario's Wine prefix.
stop_wine() { "$E2E_WINESERVER" -k 2>/dev/null; "$E2E_WINESERVER" -w 2>/dev/null; }

# Points on the border of the first scenario's glass, and just outside it.
border=("190 350" "199 350" "500 350" "509 350" "350 190" "350 199" "350 500" "350 509")
outside=("189 350" "510 350" "350 189" "350 510")

# border_drawn <png>: the screenshot shows the border in fuchsia and the desktop around it.
border_drawn() {
  local point x y
  for point in "${border[@]}"; do
    read -r x y <<<"$point"
    [[ $(e2e_pixel "$1" "$x" "$y") == FF00FF ]] || return 1
  done
  for point in "${outside[@]}"; do
    read -r x y <<<"$point"
    [[ $(e2e_pixel "$1" "$x" "$y") == "$(e2e_backdrop_colour "$x" "$y")" ]] || return 1
  done
}

# The glass of the first scenario at its place, topmost and layered.
glass_placed() {
  e2e_glass | jq -e '.rect == {left: 190, top: 190, right: 510, bottom: 510} and .visible and
    .topmost and .layered' >/dev/null
}

# A start with the glass shown, a border of 10 pixels in fuchsia, and a selected zone at
# (200, 200) that is 800 by 600: the tracked point (0, 0) lies left of and above the zone, so
# core, source and glass all start at the zone's corner and the whole border is on screen.
scenario_glass_at_start() {
  e2e_copy_prefix "$E2E_TMP/prefix-glass" || return 1
  e2e_start_backdrop "$E2E_TMP/clicks.log"
  local work=$E2E_TMP/glass
  sed -e 's/^CheckBoxShowGlassAtStart_Checked=.*/CheckBoxShowGlassAtStart_Checked=TRUE\r/' \
    -e 's/^RadioButtonFullScreen_Checked=.*/RadioButtonFullScreen_Checked=FALSE\r/' \
    -e 's/^RadioButtonSelectRange_Checked=.*/RadioButtonSelectRange_Checked=TRUE\r/' \
    -e 's/^LabelZone\(Left\|Top\)_Caption=.*/LabelZone\1_Caption=200\r/' \
    -e 's/^LabelZoneWidth_Caption=.*/LabelZoneWidth_Caption=800\r/' \
    -e 's/^LabelZoneHeight_Caption=.*/LabelZoneHeight_Caption=600\r/' \
    -e 's/^JvSpinEditBorder_Value=.*/JvSpinEditBorder_Value=00000000000000A00240\r/' \
    -e 's/^ColorBoxBorder_Selected=.*/ColorBoxBorder_Selected=clFuchsia\r/' \
    "$fixture" >"$E2E_TMP/glass.ini"
  e2e_layout_dist "$E2E_DIST" "$work" "$E2E_TMP/glass.ini"
  e2e_move_pointer 900 900
  e2e_start_vellora "$work"
  e2e_expect "the glass appears about one second after the start" e2e_wait_for 20 e2e_glass_shown
  # The glass shows before the start-up has placed and styled it: the check waits for both.
  e2e_expect "the glass is topmost, layered, at the computed rectangle with its border" \
    e2e_wait_for 10 glass_placed

  local shot=$E2E_TMP/glass.png point
  e2e_screenshot_until 10 "$shot" border_drawn "$shot"
  cp "$shot" "$E2E_ROOT/build/e2e-glass-at-start.png" 2>/dev/null
  for point in "${border[@]}"; do
    read -r x y <<<"$point"
    e2e_expect "border pixel $x,$y is fuchsia" e2e_equal FF00FF "$(e2e_pixel "$shot" "$x" "$y")"
  done
  for point in "${outside[@]}"; do
    read -r x y <<<"$point"
    e2e_expect "just outside the border, $x,$y shows the desktop" \
      e2e_equal "$(e2e_backdrop_colour "$x" "$y")" "$(e2e_pixel "$shot" "$x" "$y")"
  done

  # A second start of the same executable activates the first and ends.
  local before
  before=$(md5sum <"$work/Profiles/Current.ini")
  (cd "$work" && timeout 30 "$E2E_WINE" Vellora.exe)
  e2e_expect "a second start ends with exit code 0" e2e_equal 0 "$?"
  e2e_expect "a second start creates no window" \
    e2e_equal 1 "$(e2e_windows | jq '[.[] | select(.class == "TFormMain")] | length')"
  e2e_expect "a second start leaves the first's files untouched" \
    e2e_equal "$before" "$(md5sum <"$work/Profiles/Current.ini")"

  # A copy under another file name is another instance.
  cp "$work/Vellora.exe" "$work/Lens.exe"
  (cd "$work" && exec "$E2E_WINE" Lens.exe) >/dev/null 2>&1 &
  local copy=$!
  e2e_expect "a copy under another name runs as its own instance" e2e_wait_for 20 copy_has_glass
  e2e_probe close TFormMain Lens.exe >/dev/null
  e2e_expect "the copy ends when its glass closes" e2e_wait_for 20 process_gone "$copy"

  e2e_expect "the glass window can be closed" e2e_probe close TFormMain Vellora.exe
  e2e_wait_exit 20
  e2e_expect "the program ends with code 0" e2e_equal 0 "$?"
  local written=$work/Profiles/Current.ini
  e2e_expect "the settings file keeps every key in its place" \
    diff <(key_names "$fixture") <(key_names "$written")
  e2e_expect "the settings file ends its lines with CR LF" \
    e2e_equal 0 "$(grep -cv $'\r$' "$written")"
  e2e_expect "the settings file keeps the loaded values" \
    grep -q $'^ColorBoxBorder_Selected=clFuchsia\r$' "$written"
  e2e_expect "the settings file stores the border width as an extended real" \
    grep -q $'^JvSpinEditBorder_Value=00000000000000A00240\r$' "$written"
  stop_wine
}

# A first start: no settings file, so no glass; the start-up load leaves an empty file, and the
# end of the program writes every key with its initial value.
scenario_first_start() {
  e2e_copy_prefix "$E2E_TMP/prefix-first" || return 1
  e2e_start_backdrop "$E2E_TMP/clicks-first.log"
  local work=$E2E_TMP/first
  e2e_layout_dist "$E2E_DIST" "$work"
  e2e_start_vellora "$work"
  e2e_expect "one second after the start an empty settings file exists" e2e_wait_for 20 \
    test -e "$work/Profiles/Current.ini"
  # Once the program answers, the start-up that made the file is over.
  e2e_wait_for 10 e2e_vellora_answers
  e2e_expect "the settings file is empty" test ! -s "$work/Profiles/Current.ini"
  e2e_expect "no glass is shown" glass_hidden
  e2e_expect "the glass window exists hidden" e2e_glass_hidden
  e2e_probe close TFormMain Vellora.exe >/dev/null
  e2e_wait_exit 20
  e2e_expect "the program ends with code 0" e2e_equal 0 "$?"
  e2e_expect "every key is written with its initial value" \
    diff <(without_placement "$fixture") <(without_placement "$work/Profiles/Current.ini")
  e2e_expect "the profile list is written" test -s "$work/Profiles/ProfilesList.ini"
  stop_wine
}

scenario_glass_at_start
scenario_first_start
e2e_summary
