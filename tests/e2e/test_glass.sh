#!/usr/bin/env bash
# The glass as a user sees it: the magnified picture exact to the pixel for each quality, Sharp
# text among them, effect and colour filter, also while the glass follows the pointer; the
# filter's hotkey; zooming with the mouse wheel, and the zoom's message in the user's way of
# writing decimals; the colour readout for web designers; the dead-zone movement under the
# pointer; and clicks that pass through the glass at the pointer's hotspot and beside it.
#
# Wine's screen copy includes every window and it has no capture exclusion, so a glass over its
# own source would magnify itself. The pixel-exact cases therefore use a glass at a fixed place,
# (600, 400), that does not follow the pointer: its core, and with it the source, stays at the
# top-left corner of a selected zone at (200, 200). A zoom of 2 and a 300 x 300 image area make
# the source (200, 200)-(350, 350), away from the glass. The source straddles the backdrop's
# 256-pixel steps, where its colours jump: on a smooth gradient every interpolating resampler
# gives the same picture.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
E2E_EXPECTED_GLASS=${E2E_EXPECTED_GLASS:-$E2E_ROOT/build/native/tests/vellora_expected_glass}
E2E_MAGNIFY=${E2E_MAGNIFY:-$E2E_ROOT/build/native/vellora_magnify}
# Where the pictures of a case that failed are kept for inspection, and those to look at.
kept=$E2E_ROOT/build/e2e-glass
shots=$E2E_ROOT/build/screenshots
# The initial border width; the image area of the fixed glass, and its source.
border=4
image_geometry=300x300+600+400
source_rect=(200 200 150 150)
pointer_away=(1100 900)

for tool in "$E2E_EXPECTED_GLASS" "$E2E_MAGNIFY"; do
  [[ -x $tool ]] || { echo "e2e: no $tool (native build)" >&2; exit 1; }
done
e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1

glass_at() { e2e_equal "$1" "$(e2e_glass_rect)"; }
message_label() { e2e_children TFormMain | jq -ce 'first(.[] | select(.class == "TLabel"))'; }
# The label 2 pixels right of and below the image area's corner, showing that text; else the
# label as it is.
label_shows() {
  local label
  label=$(message_label)
  jq -e --arg text "$1" '.text == $text and .rect.left == 602 and .rect.top == 402' \
    <<<"$label" >/dev/null || { echo "the label: ${label:-none}"; return 1; }
}
label_shown() { message_label | jq -e .visible >/dev/null; }

# differing_pixels <expected.ppm> <screenshot> <crop> [<image-geometry>]: the pixels of the
# image area that differ.
differing_pixels() {
  convert "$2" -crop "${4:-$image_geometry}" +repage -alpha off "$3" || return 1
  compare -metric AE "$1" "$3" null: 2>&1
}

# keep_pictures <case> <expected.ppm> <count>: keeps the pictures of a case that failed.
keep_pictures() {
  mkdir -p "$kept" && cp "$2" "$kept/$1-expected.ppm" && cp "$E2E_TMP/$1.png" "$kept/$1.png"
  echo "$3 of 90000 pixels differ: $kept/$1.png, $kept/$1-expected.ppm"
}

# image_is <case> <expected.ppm>: the screenshot of the case shows exactly that picture in the
# image area; the number of pixels that differ otherwise.
image_is() {
  local count
  count=$(differing_pixels "$2" "$E2E_TMP/$1.png" "$E2E_TMP/$1-crop.png")
  [[ $count == 0 ]] || { echo "$count"; return 1; }
}

# glass_shows <case> <expected.ppm>: waits until the image area shows exactly that picture.
glass_shows() {
  local count
  count=$(e2e_screenshot_until 10 "$E2E_TMP/$1.png" image_is "$@") && return 0
  keep_pictures "$1" "$2" "$count"
  return 1
}

# glass_keeps_showing <case> <expected.ppm>: a few frames later the picture is still exact: no
# black or torn frame, no label, nothing stale.
glass_keeps_showing() {
  local count shot
  for shot in 1 2 3; do
    e2e_screenshot "$E2E_TMP/$1.png" &&
      count=$(differing_pixels "$2" "$E2E_TMP/$1.png" "$E2E_TMP/$1-crop.png")
    [[ $count == 0 ]] || { keep_pictures "$1" "$2" "$count"; return 1; }
  done
}

# The fixed glass at each quality and with the effects, the brightness and contrast and each
# colour filter, against the core's own enlargement of the backdrop: name, quality index,
# effects (pipeline order is the tool's business).
scenario_fixed_pictures() {
  local name quality effects setting effect extra tone
  while read -r name quality effects; do
    extra=("ComboBoxQuality_ItemIndex=$quality")
    for effect in $effects; do
      case $effect in
        grayscale) setting=CheckBoxEnableGrayscale_Checked ;;
        negative) setting=CheckBoxEnableNegative_Checked ;;
        flip-horizontal) setting=CheckBoxEnableFlipHorizontally_Checked ;;
        flip-vertical) setting=CheckBoxEnableFlipVertically_Checked ;;
        tone=*)
          setting=
          tone=${effect#tone=}
          extra+=("ToneBrightness=${tone%,*}" "ToneContrast=${tone#*,}")
          ;;
        *) setting= extra+=("ColourFilter=$effect") ;;
      esac
      [[ -n $setting ]] && extra+=("$setting=TRUE")
    done
    e2e_move_pointer "${pointer_away[@]}"
    e2e_start_case "$name" "${E2E_FIXED_GLASS[@]}" "${extra[@]}"
    # shellcheck disable=SC2086  # effects are separate words
    "$E2E_EXPECTED_GLASS" "$quality" "${source_rect[@]}" 300 300 $effects \
      >"$E2E_TMP/$name-expected.ppm"
    e2e_expect "$name: the glass shows the source enlarged exactly" \
      glass_shows "$name" "$E2E_TMP/$name-expected.ppm"
    e2e_expect "$name: the glass keeps showing it, frame after frame" \
      glass_keeps_showing "$name" "$E2E_TMP/$name-expected.ppm"
    [[ $name == lanczos ]] && cp "$E2E_TMP/$name.png" "$E2E_ROOT/build/e2e-glass-lanczos.png"
    # The filters' pictures, to look at.
    [[ $effects == *[A-Z]* ]] && mkdir -p "$shots" &&
      cp "$E2E_TMP/$name-crop.png" "$shots/glass-filter-$name.png"
    e2e_stop_vellora
  done <<'CASES'
nearest 0
draft 1
linear 2
lanczos 6
grayscale-flipped-vertically 2 grayscale flip-vertical
negative-flipped-horizontally 1 negative flip-horizontal
invert-lightness 6 INVERT_LIGHTNESS
protan 6 PROTAN
deutan 6 DEUTAN
tritan 6 TRITAN
simulate-protan 6 SIMULATE_PROTAN
simulate-deutan 6 SIMULATE_DEUTAN
simulate-tritan 6 SIMULATE_TRITAN
two-colour 2 TWO_COLOUR
tone-inverted 2 tone=-30,40 INVERT_LIGHTNESS
CASES
}

# Ctrl+Alt+Win+I turns the lightness inversion on, as no filter was chosen before, and off again.
# Sharp text, kept as Kernel Lanczos' index beside SharpText=TRUE, shows what the command-line
# magnifier makes of the source as it is on the screen, enlarged to the glass's size.
scenario_sharp_text() {
  local desktop=$E2E_TMP/sharp-text-desktop.png source=$E2E_TMP/sharp-text-source.png
  e2e_move_pointer "${pointer_away[@]}"
  e2e_start_case sharp-text "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=6 SharpText=TRUE
  e2e_screenshot "$desktop" &&
    convert "$desktop" -crop "${source_rect[2]}x${source_rect[3]}+${source_rect[0]}+${source_rect[1]}" \
      +repage -alpha off "$source" &&
    "$E2E_MAGNIFY" "$source" "$E2E_TMP/sharp-text-magnified.png" --zoom 2 --quality SharpText \
      --size 300x300 &&
    convert "$E2E_TMP/sharp-text-magnified.png" "$E2E_TMP/sharp-text-expected.ppm"
  e2e_expect "sharp-text: the glass shows what the command-line magnifier makes of its source" \
    glass_shows sharp-text "$E2E_TMP/sharp-text-expected.ppm"
  mkdir -p "$shots" && cp "$E2E_TMP/sharp-text-crop.png" "$shots/glass-sharp-text.png"
  e2e_stop_vellora
}

scenario_filter_hotkey() {
  local plain=$E2E_TMP/filter-plain-expected.ppm inverted=$E2E_TMP/filter-inverted-expected.ppm
  e2e_move_pointer "${pointer_away[@]}"
  e2e_start_case filter-hotkey "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0
  "$E2E_EXPECTED_GLASS" 0 "${source_rect[@]}" 300 300 >"$plain" &&
    "$E2E_EXPECTED_GLASS" 0 "${source_rect[@]}" 300 300 INVERT_LIGHTNESS >"$inverted" || return 1
  e2e_expect "filter hotkey: the glass shows no filter" glass_shows filter-off "$plain"
  e2e_hotkey i
  e2e_expect "filter hotkey: Ctrl+Alt+Win+I inverts the lightness" \
    glass_shows filter-on "$inverted"
  e2e_hotkey i
  e2e_expect "filter hotkey: Ctrl+Alt+Win+I again turns the filter off" \
    glass_shows filter-off-again "$plain"
  e2e_stop_vellora
}

# The readout names the backdrop's colour under the pointer, in a label over the image's corner.
scenario_web_designer() {
  local x=${pointer_away[0]} y=${pointer_away[1]} hex
  e2e_move_pointer "$x" "$y"
  e2e_start_case web-designer "${E2E_FIXED_GLASS[@]}" CheckBoxEnableWebDesignerGlass_Checked=TRUE
  hex=$(e2e_backdrop_colour "$x" "$y")
  local text="R : $((16#${hex:0:2})) G: $((16#${hex:2:2})) B: $((16#${hex:4:2})) #$hex"
  text+=" - Cursor X : $x ,Y : $y"
  e2e_expect "the readout shows the colour under the pointer" e2e_wait_for 10 label_shows "$text"
  e2e_expect "the readout label is shown" e2e_wait_for 10 label_shown
  e2e_stop_vellora
}

# shows_source_around <x> <y>: the glass shows exactly, enlarged with the nearest neighbour, a
# source that holds the point. The source is read back from the colour of the image's top-left
# pixel, which the backdrop's pattern ties to its position.
shows_source_around() {
  local shot=$E2E_TMP/follow.png left top right bottom x y
  IFS=, read -r left top right bottom <<<"$(e2e_glass_rect)"
  left=$((left + border)) top=$((top + border))
  e2e_screenshot "$shot" || return 1
  read -r x y <<<"$(e2e_backdrop_coords "$(e2e_pixel "$shot" "$left" "$top")")"
  ((x <= $1 && $1 < x + 150 && y <= $2 && $2 < y + 150)) || return 1
  "$E2E_EXPECTED_GLASS" 0 "$x" "$y" 150 150 300 300 >"$E2E_TMP/follow-expected.ppm" &&
    [[ $(differing_pixels "$E2E_TMP/follow-expected.ppm" "$shot" "$E2E_TMP/follow-crop.png" \
      "300x300+$left+$top") == 0 ]]
}

# Beside the pointer at a secure distance of 200 pixels the glass never covers its own source,
# so its picture can be checked exactly while it follows the pointer: after a move it shows the
# new source, nothing stale.
scenario_follow_securely() {
  e2e_move_pointer 300 300
  e2e_start_case follow-securely CheckBoxShowGlassAtStart_Checked=TRUE ComboBoxQuality_ItemIndex=0 \
    RadioButtonUnderCursor_Checked=FALSE RadioButtonFollowMouseSecurely_Checked=TRUE \
    JvSpinEditSecureDistanceFromCursor_Value=200.0
  e2e_expect "the glass beside the pointer shows the source around it" \
    e2e_wait_for 10 shows_source_around 300 300
  e2e_move_pointer 400 250
  e2e_expect "after a move the glass shows the new source around the pointer" \
    e2e_wait_for 10 shows_source_around 400 250
  e2e_stop_vellora
}

# Under the pointer: the first motion tick pulls the core from the zone's corner to the pointer,
# which then sits on the core's bottom-right corner. A move inside the core leaves the glass
# where it is; a move beyond its edge moves the glass by the overshoot. The click hole under the
# pointer tells when a tick has seen the pointer where it is.
scenario_dead_zone() {
  e2e_move_pointer 640 512
  e2e_start_case dead-zone CheckBoxShowGlassAtStart_Checked=TRUE
  e2e_expect "dead zone: the glass comes under the pointer and stays" e2e_wait_for 10 \
    e2e_hole_at 640 512
  local before left top right bottom
  before=$(e2e_glass_rect)
  e2e_move_pointer 560 430
  e2e_expect "a move inside the core leaves the glass in place" glass_stays 560 430 "$before"
  IFS=, read -r left top right bottom <<<"$before"
  e2e_move_pointer 670 532
  e2e_expect "a move beyond the core moves the glass by the overshoot" e2e_wait_for 10 \
    glass_at "$((left + 30)),$((top + 20)),$((right + 30)),$((bottom + 20))"
  e2e_stop_vellora
}

# glass_stays <x> <y> <rect>: once a motion tick has cut the hole under the pointer at (x, y),
# the glass is still at that rectangle.
glass_stays() { e2e_wait_for 10 e2e_hole_at "$1" "$2" && glass_at "$3"; }

# The hole under the hotspot follows the pointer once a motion tick, here about once a second;
# the glass lets clicks through beside it as well. A click right after a one-pixel move lands
# beside the hole, and one where the hole is, and both reach the backdrop beneath. Each tick cuts
# the hole before it moves the glass, so a hole under the pointer also tells that the glass has
# stopped moving.
scenario_click_hole() {
  local log=$E2E_TMP/clicks.log x=640 y=512
  e2e_move_pointer "$x" "$y"
  e2e_start_case click-hole CheckBoxShowGlassAtStart_Checked=TRUE \
    JvSpinEditRefreshMotionMs_Value=999.0
  e2e_expect "the hole comes under the hotspot once the glass is under the pointer" \
    e2e_wait_for 20 e2e_hole_at "$x" "$y"
  : >"$log"
  xdotool mousemove "$((x + 1))" "$y" click 1
  e2e_expect "a click beside the hole reaches the window beneath the glass too" \
    e2e_wait_for 10 grep -qx "left $((x + 1)) $y" "$log"
  e2e_move_pointer "$x" "$y"
  e2e_expect "a click at the hotspot reaches the window beneath the glass" click_through "$x" "$y"
  e2e_stop_vellora
}

# click_through <x> <y>: once the hole is back under the pointer, a click there is logged by the
# backdrop.
click_through() {
  e2e_wait_for 20 e2e_hole_at "$1" "$2" && xdotool click 1 &&
    e2e_wait_for 10 grep -qx "left $1 $2" "$E2E_TMP/clicks.log"
}

# The mouse wheel turned with Ctrl+Alt held zooms the fixed glass by a quarter a notch: from 2, a
# notch up shows exactly the picture of zoom 2.5, whose source is 120 x 120 at the zone's corner,
# and the zoom is saved at the end. The wheel never reaches the window beneath then; without the
# modifier it does, and the zoom stays.
scenario_wheel_zoom() {
  local log=$E2E_TMP/clicks.log
  e2e_move_pointer "${pointer_away[@]}"
  e2e_start_case wheel "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0
  "$E2E_EXPECTED_GLASS" 0 "${source_rect[@]}" 300 300 >"$E2E_TMP/wheel-2-expected.ppm" &&
    "$E2E_EXPECTED_GLASS" 0 200 200 120 120 300 300 >"$E2E_TMP/wheel-2.5-expected.ppm" || return 1
  e2e_expect "wheel: the glass shows zoom 2" glass_shows wheel-2 "$E2E_TMP/wheel-2-expected.ppm"
  : >"$log"
  xdotool keydown ctrl+alt click 4 keyup ctrl+alt
  e2e_expect "wheel: a notch up with Ctrl+Alt held shows exactly zoom 2.5" \
    glass_shows wheel-2.5 "$E2E_TMP/wheel-2.5-expected.ppm"
  e2e_expect "wheel: the window beneath did not get it" e2e_equal "" "$(cat "$log")"
  xdotool click 4
  e2e_expect "wheel: without the modifier the wheel reaches the window beneath" \
    e2e_wait_for 10 grep -qx "wheel 120" "$log"
  e2e_expect "wheel: and the zoom stays" \
    glass_keeps_showing wheel-2.5 "$E2E_TMP/wheel-2.5-expected.ppm"
  e2e_hotkey x
  e2e_wait_exit 20
  e2e_expect "wheel: the program ends with code 0" e2e_equal 0 "$?"
  e2e_expect "wheel: the zoom of 2.5 is saved" \
    grep -q $'^JvSpinEditZoomFactor_Value=00000000000000A00040\r$' "$E2E_TMP/wheel/Profiles/Current.ini"

  # Switched off, the wheel scrolls whatever is held.
  e2e_start_case wheel-off "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0 WheelZoom=FALSE
  e2e_expect "wheel off: the glass shows zoom 2" glass_shows wheel-off "$E2E_TMP/wheel-2-expected.ppm"
  : >"$log"
  xdotool keydown ctrl+alt click 4 keyup ctrl+alt
  e2e_expect "wheel off: the wheel reaches the window beneath" \
    e2e_wait_for 10 grep -qx "wheel 120" "$log"
  e2e_expect "wheel off: the zoom stays" \
    glass_keeps_showing wheel-off "$E2E_TMP/wheel-2-expected.ppm"
  e2e_stop_vellora
}

# A user whose locale writes decimals with a comma reads the zoom so: a notch up from 2 shows
# "Zoom X2,5". The separator is the user's choice in the registry, as Windows keeps it.
scenario_decimal_comma() {
  local international='HKCU\Control Panel\International'
  "$E2E_WINE" reg add "$international" /v sDecimal /t REG_SZ /d , /f >/dev/null 2>&1
  e2e_move_pointer "${pointer_away[@]}"
  e2e_start_case comma "${E2E_FIXED_GLASS[@]}" CheckBoxShowInfoOnTheGlass_Checked=TRUE
  xdotool keydown ctrl+alt click 4 keyup ctrl+alt
  e2e_expect "comma: the zoom's message writes it with the user's comma" \
    e2e_wait_for 10 label_shows "Zoom X2,5"
  e2e_stop_vellora
  e2e_expect "comma: the settings file keeps its own format" \
    grep -q $'^JvSpinEditZoomFactor_Value=00000000000000A00040\r$' "$E2E_TMP/comma/Profiles/Current.ini"
  "$E2E_WINE" reg delete "$international" /v sDecimal /f >/dev/null 2>&1
}

scenario_fixed_pictures
scenario_sharp_text
scenario_filter_hotkey
scenario_wheel_zoom
scenario_decimal_comma
scenario_web_designer
scenario_follow_securely
scenario_dead_zone
scenario_click_hole
e2e_summary
