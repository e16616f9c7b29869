#!/usr/bin/env bash
# Where the glass goes: fullscreen with its thumbnail, also when it follows the pointer
# proportionally, a fixed glass that steps aside from the pointer, a glass that follows the
# pointer at a safe distance, a selected range that confines and freezes the glass, the zone
# window that selects the range, and a glass docked at the top of the screen.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
kept=$E2E_ROOT/build/e2e-placement

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1
e2e_move_pointer 1100 900

glass_at() { e2e_equal "$1" "$(e2e_glass_rect)"; }
# thumbnail_at <left,top,right,bottom>: the glass's thumbnail is shown there.
thumbnail_at() {
  local thumbnail
  thumbnail=$(e2e_children TFormMain | jq -c 'first(.[] | select(.text == "Thumbnail"))')
  jq -e --arg rect "$1" '.visible and (.rect | "\(.left),\(.top),\(.right),\(.bottom)") == $rect' \
    <<<"$thumbnail" >/dev/null || { echo "thumbnail: ${thumbnail:-none}"; return 1; }
}

# The fullscreen glass covers the screen, its border outside; the thumbnail of ratio 6 is
# round(1280 / 6) x round(1024 / 6) = 213 x 171, 16 pixels from the left and bottom edges.
scenario_fullscreen() {
  e2e_move_pointer 1000 800
  e2e_start_case fullscreen TntCheckBoxEnableFullscreenMode_Checked=TRUE \
    TntCheckBoxEnableThumbnail_Checked=TRUE ComboBoxQuality_ItemIndex=0
  e2e_expect "fullscreen: the glass covers the screen" e2e_wait_for 10 glass_at -4,-4,1284,1028
  e2e_expect "fullscreen: the thumbnail is at the bottom left" \
    e2e_wait_for 10 thumbnail_at 16,837,229,1008
  # The source, 640 x 512 at a zoom of 2, was pushed by the pointer: its core (4 pixels in) ends
  # at the pointer, so it starts at (1000 - 636, 800 - 508). The frame's outer edge lies 16
  # pixels into the picture, all reduced 6 times.
  e2e_expect "fullscreen: the thumbnail frames the source in red" e2e_screenshot_until 10 \
    "$E2E_TMP/fullscreen.png" frame_at $(((364 + 16) / 6)) $(((292 + 16) / 6))
  e2e_move_pointer 60 900
  e2e_expect "fullscreen: the mouse sends the thumbnail to the bottom right" \
    e2e_wait_for 10 thumbnail_at 1051,837,1264,1008
  e2e_move_pointer 1100 950
  e2e_expect "fullscreen: and back to the bottom left" e2e_wait_for 10 thumbnail_at 16,837,229,1008
  e2e_stop_vellora
}

# A proportional fullscreen glass shows the part of the screen where the pointer lies in it: its
# 640 x 512 source starts at round(p (1280 - 640) / 1279), round(p (1024 - 512) / 1023).
scenario_proportional() {
  e2e_move_pointer 0 0
  e2e_start_case proportional TntCheckBoxEnableFullscreenMode_Checked=TRUE \
    TntCheckBoxEnableThumbnail_Checked=TRUE ComboBoxQuality_ItemIndex=0 \
    FullscreenTracking=PROPORTIONAL
  e2e_expect "proportional: the pointer at the top-left shows the top-left corner" \
    e2e_screenshot_until 10 "$E2E_TMP/fullscreen.png" frame_at $((16 / 6)) $((16 / 6))
  e2e_move_pointer 640 512
  e2e_expect "proportional: the pointer in the middle shows the middle" \
    e2e_screenshot_until 10 "$E2E_TMP/fullscreen.png" frame_at $(((320 + 16) / 6)) \
    $(((256 + 16) / 6))
  e2e_move_pointer 1279 1023
  e2e_expect "proportional: the pointer at the bottom-right shows the bottom-right corner" \
    e2e_screenshot_until 10 "$E2E_TMP/fullscreen.png" frame_at $(((640 + 16) / 6)) \
    $(((512 + 16) / 6))
  mkdir -p "$E2E_ROOT/build/screenshots" &&
    cp "$E2E_TMP/fullscreen.png" "$E2E_ROOT/build/screenshots/proportional-bottom-right.png"
  e2e_stop_vellora
}

# The panning keys and the peek on a proportional fullscreen glass with the pointer at the
# top-left, whose 640 x 512 source starts at (0, 0). Ctrl+Alt+Right moves it right by an eighth
# of its width, 80 pixels; while Ctrl+Alt+Win+P is held the glass shows the whole desktop at its
# own size with the source outlined in the flash colour, yellow.
scenario_pan_and_peek() {
  e2e_move_pointer 0 0
  e2e_start_case pan TntCheckBoxEnableFullscreenMode_Checked=TRUE \
    TntCheckBoxEnableThumbnail_Checked=TRUE ComboBoxQuality_ItemIndex=0 \
    FullscreenTracking=PROPORTIONAL
  e2e_expect "pan: the source starts at the top-left" \
    e2e_screenshot_until 10 "$E2E_TMP/fullscreen.png" frame_at $((16 / 6)) $((16 / 6))
  setxkbmap -option srvrkeys:none 2>/dev/null
  e2e_key ctrl+alt+Right
  e2e_expect "pan: Ctrl+Alt+Right moves the picture by an eighth of the source" \
    e2e_screenshot_until 10 "$E2E_TMP/fullscreen.png" frame_at $(((80 + 16) / 6)) $((16 / 6))
  mkdir -p "$E2E_ROOT/build/screenshots" &&
    cp "$E2E_TMP/fullscreen.png" "$E2E_ROOT/build/screenshots/pan-right.png"
  xdotool keydown ctrl alt super p
  e2e_expect "peek: the whole desktop with the panned source outlined" \
    e2e_screenshot_until 10 "$E2E_TMP/peek.png" peek_outline 80 0 720 512
  cp "$E2E_TMP/peek.png" "$E2E_ROOT/build/screenshots/peek.png"
  xdotool keyup p super alt ctrl
  e2e_expect "peek: ends when the keys are released" \
    e2e_screenshot_until 10 "$E2E_TMP/peek.png" no_peek_outline 80 0 720 512
  e2e_stop_vellora
}

# peek_outline <left> <top> <right> <bottom>: the screenshot shows the rectangle's edges in
# yellow, two pixels wide, inside it.
peek_outline() {
  local x y xy colour
  for xy in "$1 $((($2 + $4) / 2))" "$(($3 - 2)) $((($2 + $4) / 2))" "$((($1 + $3) / 2)) $2" \
    "$((($1 + $3) / 2)) $(($4 - 1))"; do
    read -r x y <<<"$xy"
    colour=$(e2e_pixel "$E2E_TMP/peek.png" "$x" "$y")
    [[ $colour == FFFF00 ]] || { echo "($x, $y) is $colour, not yellow"; return 1; }
  done
}
no_peek_outline() { ! peek_outline "$@" >/dev/null; }

# frame_at <x> <y>: in the thumbnail of the fullscreen screenshot, the red frame of a 640 x 512
# source, less 32 pixels at the right and bottom, starts within a pixel or two of (x, y).
frame_at() {
  local width height x y
  read -r width height x y <<<"$(convert "$E2E_TMP/fullscreen.png" -crop 213x171+16+837 +repage \
    -alpha off -fill black +opaque '#FF0000' -trim -format '%w %h %X %Y' info: 2>/dev/null)"
  x=${x#+} y=${y#+}
  ((width >= 99 && width <= 102 && height >= 78 && height <= 81 && (x - $1) ** 2 <= 4 &&
    (y - $2) ** 2 <= 4)) || { echo "frame ${width}x$height+$x+$y, expected at +$1+$2"; return 1; }
}

# A 300 x 300 glass fixed at (600, 400) steps left by its own size when the pointer enters it.
scenario_never_under_glass() {
  e2e_start_case never-under CheckBoxShowGlassAtStart_Checked=TRUE \
    RadioButtonUnderCursor_Checked=FALSE RadioButtonFixedPosition_Checked=TRUE \
    JvSpinEditFixPosX_Value=600.0 JvSpinEditFixPosY_Value=400.0 \
    TntCheckBoxFixedPositionSecurely_Checked=TRUE
  e2e_expect "never-under: the glass is at its place" e2e_wait_for 10 glass_at 596,396,904,704
  e2e_move_pointer 700 500
  e2e_expect "never-under: the pointer in it moves it aside" e2e_wait_for 10 glass_at 296,396,604,704
  e2e_move_pointer 1100 900
  e2e_expect "never-under: it comes back when the pointer leaves" \
    e2e_wait_for 10 glass_at 596,396,904,704
  e2e_stop_vellora
}

# 80 pixels right of and below the pointer, or left of and above it near those edges.
scenario_follow_securely() {
  e2e_move_pointer 300 300
  e2e_start_case securely CheckBoxShowGlassAtStart_Checked=TRUE \
    RadioButtonUnderCursor_Checked=FALSE RadioButtonFollowMouseSecurely_Checked=TRUE \
    JvSpinEditSecureDistanceFromCursor_Value=80.0
  e2e_expect "securely: beside the pointer" e2e_wait_for 10 glass_at 376,376,684,684
  e2e_move_pointer 1000 800
  e2e_expect "securely: flipped near the right and bottom edges" \
    e2e_wait_for 10 glass_at 616,416,924,724
  e2e_move_pointer 1100 900
  e2e_stop_vellora
}

# glass_in_zone <left> <top> <right> <bottom>: the glass's image area lies inside.
glass_in_zone() {
  local l t r b
  IFS=, read -r l t r b <<<"$(e2e_glass_rect)"
  ((l + 4 >= $1 && t + 4 >= $2 && r - 4 <= $3 && b - 4 <= $4)) || { echo "glass $l,$t,$r,$b"; return 1; }
}

# glass_frozen <x> <y> <rect>: once a motion tick has seen the pointer leave the glass, the hole
# at (x, y), where the pointer was, closed, the glass is still at that rectangle.
glass_frozen() { e2e_wait_for 10 e2e_glass_covers "$1" "$2" && glass_at "$3"; }
glass_moved_from() { [[ $(e2e_glass_rect) != "$1" ]]; }

scenario_selected_range() {
  e2e_move_pointer 500 400
  e2e_start_case range CheckBoxShowGlassAtStart_Checked=TRUE \
    RadioButtonFullScreen_Checked=FALSE RadioButtonSelectRange_Checked=TRUE \
    LabelZoneLeft_Caption=200 LabelZoneTop_Caption=200 \
    LabelZoneWidth_Caption=800 LabelZoneHeight_Caption=600
  e2e_expect "range: the glass stays in the zone" e2e_wait_for 10 glass_in_zone 200 200 1000 800
  e2e_move_pointer 950 750
  e2e_expect "range: at the zone's corner too" e2e_wait_for 10 glass_in_zone 200 200 1000 800
  # The hole under the pointer: the glass has come to rest there.
  e2e_wait_for 10 e2e_hole_at 950 750
  local frozen
  frozen=$(e2e_glass_rect)
  e2e_move_pointer 1150 950
  e2e_expect "range: outside the zone the glass freezes" glass_frozen 950 750 "$frozen"
  e2e_move_pointer 400 300
  e2e_expect "range: back inside it follows again" e2e_wait_for 10 glass_moved_from "$frozen"
  e2e_move_pointer 1100 900
  e2e_stop_vellora
}

zone_window_at() { [[ $(e2e_window_rect TFormSelectZone) == "$1" ]]; }
zone_window_closed() { ! e2e_window_shown TFormSelectZone; }

# Loading a profile that selects a range opens the zone window; "Done" takes its rectangle.
scenario_zone_window() {
  local work=$E2E_TMP/zone
  e2e_lay_out zone CheckBoxShowGlassAtStart_Checked=TRUE
  printf '%s\r\n' "[FormOptions]" "RadioButtonFullScreen_Checked=FALSE" \
    "RadioButtonSelectRange_Checked=TRUE" >"$work/Profiles/Range.ini"
  printf '%s\r\n' "[FormOptions]" "ComboBoxProfiles_ItemIndex=0" "" \
    "[FormOptions\\ComboBoxProfiles_Items\\AnsiStrings]" "Item0=Current" "Item1=Range" \
    "Count=2" >"$work/Profiles/ProfilesList.ini"
  e2e_start_vellora "$work"
  e2e_expect "zone: the glass appears and its motion ticks run" e2e_wait_for 20 e2e_glass_running
  e2e_hotkey d
  e2e_expect "zone: the profile's range opens the zone window" \
    e2e_wait_for 10 e2e_window_shown TFormSelectZone
  e2e_probe move TFormSelectZone Vellora.exe 100 200 640 480 >/dev/null
  e2e_wait_for 10 zone_window_at 100,200,740,680
  e2e_probe click TFormSelectZone Vellora.exe Done >/dev/null
  e2e_expect "zone: Done closes it" e2e_wait_for 10 zone_window_closed
  e2e_hotkey x
  e2e_wait_exit 20
  e2e_expect "zone: the program ends" e2e_equal 0 "$?"
  local saved=$work/Profiles/Current.ini
  e2e_expect "zone: the zone values are the window's" e2e_equal "200,100,640,480" \
    "$(for key in Top Left Width Height; do
      sed -nE "s/^LabelZone${key}_Caption=([^\r]*)\r$/\1/p" "$saved"
    done | paste -sd,)"
  e2e_expect "zone: a selected range" grep -q $'^RadioButtonSelectRange_Checked=TRUE\r$' "$saved"
}

# strip_shows_source_at <x> <y>: the docked glass's picture, enlarged twice with the nearest
# neighbour from the screen's top-left corner on, starts with the backdrop's pixel at (x, y).
strip_shows_source_at() {
  local x y
  e2e_screenshot "$E2E_TMP/docked.png" || return 1
  read -r x y <<<"$(e2e_backdrop_coords "$(e2e_pixel "$E2E_TMP/docked.png" 0 0)")"
  [[ $x == "$1" && $y == "$2" ]] || { echo "source at $x,$y"; return 1; }
}

# Docked at the top without a border, the glass fills the top quarter of the screen, 1280 x 256,
# and shows a 640 x 128 source from the rest of the screen centred on the pointer: at (640, 600)
# it starts at (round(320.5), round(536.5)), halves to even. Over the strip itself the source
# stays below it.
scenario_docked() {
  e2e_move_pointer 640 600
  e2e_start_case docked CheckBoxShowGlassAtStart_Checked=TRUE ComboBoxQuality_ItemIndex=0 \
    JvSpinEditBorder_Value=0.0 CheckBoxFreezePositionIfNotInActiveZone_Checked=FALSE Docked=TOP
  e2e_expect "docked: the glass fills the top strip" e2e_wait_for 10 glass_at 0,0,1280,256
  e2e_expect "docked: it shows the source around the pointer" \
    e2e_wait_for 10 strip_shows_source_at 320 536
  mkdir -p "$E2E_ROOT/build/screenshots" &&
    cp "$E2E_TMP/docked.png" "$E2E_ROOT/build/screenshots/docked-top.png"
  e2e_move_pointer 10 10
  e2e_expect "docked: over the strip the source stays out of it" \
    e2e_wait_for 10 strip_shows_source_at 0 256
  e2e_stop_vellora
}

scenario_fullscreen
scenario_proportional
scenario_pan_and_peek
scenario_never_under_glass
scenario_follow_securely
scenario_selected_range
scenario_zone_window
scenario_docked

[[ $_e2e_failed == 0 ]] || { mkdir -p "$kept" && cp "$E2E_TMP"/*.png "$kept/" 2>/dev/null; }
e2e_summary
