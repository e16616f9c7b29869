#!/usr/bin/env bash
# The controls as a user works them: the zoom hotkey and the saved zoom, a hotkey combination
# taken twice, snapshots to BMP and JPEG and into the folder as shipped, stepping through profiles
# by hotkey, the tray menu's zoom presets and its opening by the keyboard, and the magnified
# cursor shapes.
#
# Every case but the first uses the fixed glass of lib.sh: its image area is 300 x 300 at
# (600, 400) and shows the source from (200, 200) on, so the pixel at (700, 500) shows the
# backdrop at (200 + floor(100.5 / zoom), same) with the nearest-pixel quality.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
kept=$E2E_ROOT/build/e2e-control
image_geometry=300x300+600+400

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1
# Keys reach Wine while the pointer is over one of its windows: the backdrop, beside the glass.
e2e_move_pointer 1100 900

# The backdrop at (200 + floor(100.5 / zoom), same) as the glass's pixel (700, 500) shows it.
probe_colour() { e2e_screen_colour 700 500; }
shows_zoom() {
  local at=$((200 + 201 / (2 * $1)))
  e2e_equal "$(e2e_backdrop_colour "$at" "$at")" "$(probe_colour)"
}
shows_negative_zoom() {
  local at=$((200 + 201 / (2 * $1))) colour
  colour=$(e2e_backdrop_colour "$at" "$at")
  e2e_equal "$(printf '%06X' $((16#$colour ^ 0xFFFFFF)))" "$(probe_colour)"
}

scenario_zoom_hotkey() {
  e2e_start_case zoom CheckBoxShowGlassAtStart_Checked=TRUE
  local press
  # The hotkeys' messages reach the program in the order of the keys.
  for press in 1 2 3 4 5 6 7 8 9 10; do e2e_hotkey F1; done
  e2e_hotkey x
  e2e_wait_exit 20
  e2e_expect "zoom: Ctrl+Alt+Win+X ends the program with code 0" e2e_equal 0 "$?"
  e2e_expect "zoom: ten presses of F1 from 2 save exactly 3" \
    grep -q $'^JvSpinEditZoomFactor_Value=00000000000000C00040\r$' "$E2E_TMP/zoom/Profiles/Current.ini"
}

follow_caret_refused() { e2e_message_shown 'Unable to assign "Follow caret" hotkey.'; }

scenario_combination_taken_twice() {
  e2e_lay_out twice CheckBoxShowGlassAtStart_Checked=TRUE TntLabelFollowCaretVK_Caption=W &&
    e2e_start_vellora "$E2E_TMP/twice"
  e2e_expect "twice: the later hotkey of Ctrl+Alt+Win+W reports that it was not assigned" \
    e2e_wait_for 20 follow_caret_refused
  e2e_probe answer Vellora.exe >/dev/null
  e2e_expect "twice: it is the only message" e2e_wait_for 10 e2e_no_message
  e2e_stop_vellora
}

# snapshot_file <folder> <extension>: the one snapshot written there.
snapshot_file() { compgen -G "$1/Screenshot_????-??-??-??-??-??.$2"; }
# bmp_shows_glass <bmp>: the BMP holds exactly what the glass shows in the screenshot; the
# number of pixels that differ otherwise.
bmp_shows_glass() {
  local count
  count=$(convert "$E2E_TMP/snapshot.png" -crop "$image_geometry" +repage -alpha off \
    "$E2E_TMP/snapshot-glass.png" && compare -metric AE "$1" "$E2E_TMP/snapshot-glass.png" null: 2>&1)
  [[ $count == 0 ]] || { echo "$count pixels differ"; return 1; }
}
# jpeg_is <description> <jpeg>: identify describes the file so.
jpeg_is() {
  e2e_equal "$1" "$(identify -format '%m %wx%h %Q %[interlace] %[colorspace]' "$2" 2>&1)"
}

scenario_snapshots() {
  local shots=$E2E_TMP/shots file
  mkdir -p "$shots/bmp" "$shots/jpeg"
  # A snapshot holds what the glass shows: each case waits for the glass's first picture.
  e2e_start_case snapshot-bmp "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0 \
    "EditOutputScreenshotsPath_Text=$(e2e_winpath "$shots/bmp" | sed 's/\\/\\\\/g')"
  e2e_wait_for 10 shows_zoom 2
  e2e_hotkey s
  e2e_expect "snapshot-bmp: Ctrl+Alt+Win+S writes a BMP file" e2e_wait_for 10 snapshot_file "$shots/bmp" bmp
  file=$(snapshot_file "$shots/bmp" bmp)
  e2e_expect "snapshot-bmp: the BMP holds exactly what the glass shows" \
    e2e_screenshot_until 10 "$E2E_TMP/snapshot.png" bmp_shows_glass "$file"
  e2e_expect "snapshot-bmp: 300 x 300 pixels of 24 bits" e2e_equal "300 300 24" \
    "$(od -An -tu4 -j18 -N8 "$file" | xargs) $(od -An -tu2 -j28 -N2 "$file" | xargs)"
  bmp_shows_glass "$file" >/dev/null ||
    { mkdir -p "$kept" && cp "$file" "$E2E_TMP/snapshot.png" "$kept/"; }
  e2e_stop_vellora

  e2e_start_case snapshot-jpeg "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0 \
    RadioButtonBMP_Checked=FALSE RadioButtonJPEG_Checked=TRUE ScrollBarJpegQuality_Position=75 \
    "EditOutputScreenshotsPath_Text=$(e2e_winpath "$shots/jpeg" | sed 's/\\/\\\\/g')"
  e2e_wait_for 10 shows_zoom 2
  e2e_hotkey s
  e2e_expect "snapshot-jpeg: Ctrl+Alt+Win+S writes a JPEG file" e2e_wait_for 10 snapshot_file "$shots/jpeg" jpg
  file=$(snapshot_file "$shots/jpeg" jpg)
  e2e_expect "snapshot-jpeg: a sequential colour JPEG of quality 75" \
    e2e_wait_for 10 jpeg_is "JPEG 300x300 75 None sRGB" "$file"
  # Entropy-coded data never holds FF C0: it is the baseline frame's marker.
  e2e_expect "snapshot-jpeg: its frame is baseline" env LC_ALL=C grep -qaP '\xFF\xC0' "$file"
  e2e_stop_vellora
}

# The folder as shipped, with no snapshot folder set, started from another folder as the Run box
# or a console does: the first Ctrl+Alt+Win+S writes into the Output\Screenshots folder that
# comes with the program.
scenario_snapshot_as_shipped() {
  local shots=$E2E_TMP/snapshot-shipped/Output/Screenshots
  mkdir -p "$E2E_TMP/elsewhere"
  e2e_lay_out snapshot-shipped "${E2E_FIXED_GLASS[@]}" &&
    e2e_start_vellora "$E2E_TMP/snapshot-shipped" "$E2E_TMP/elsewhere"
  e2e_expect "snapshot-shipped: the glass appears and its motion ticks run" \
    e2e_wait_for 20 e2e_glass_running
  e2e_wait_for 10 shows_zoom 2
  e2e_hotkey s
  e2e_expect "snapshot-shipped: Ctrl+Alt+Win+S writes into the shipped Output\\Screenshots" \
    e2e_wait_for 10 snapshot_file "$shots" bmp
  e2e_expect "snapshot-shipped: no message box" e2e_no_message
  e2e_stop_vellora
}

scenario_profiles() {
  local work=$E2E_TMP/profiles
  e2e_lay_out profiles "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0
  e2e_settings "$work/Profiles/Work.ini" "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0 \
    JvSpinEditZoomFactor_Value=4.0 CheckBoxEnableNegative_Checked=TRUE
  e2e_settings "$work/Profiles/Home.ini" "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0 \
    JvSpinEditZoomFactor_Value=3.0
  printf '%s\r\n' "[FormOptions]" "ComboBoxProfiles_ItemIndex=0" "" \
    "[FormOptions\\ComboBoxProfiles_Items\\AnsiStrings]" "Item0=Current" "Item1=Work" \
    "Item2=Home" "Count=3" >"$work/Profiles/ProfilesList.ini"
  e2e_start_vellora "$work"
  e2e_expect "profiles: the glass appears and its motion ticks run" \
    e2e_wait_for 20 e2e_glass_running
  e2e_expect "profiles: Current shows a zoom of 2" e2e_wait_for 10 shows_zoom 2
  e2e_hotkey d
  e2e_expect "profiles: Ctrl+Alt+Win+D loads Work: zoom 4 and negative" e2e_wait_for 10 shows_negative_zoom 4
  e2e_hotkey d
  e2e_expect "profiles: Ctrl+Alt+Win+D again loads Home: zoom 3" e2e_wait_for 10 shows_zoom 3
  e2e_hotkey a
  e2e_expect "profiles: Ctrl+Alt+Win+A goes back to Work" e2e_wait_for 10 shows_negative_zoom 4
  e2e_stop_vellora
}

menu_open() { e2e_window_shown '#32768'; }
menu_closed() { ! menu_open; }

scenario_tray_menu() {
  e2e_start_case tray "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0
  e2e_tray_event context
  e2e_expect "tray: a right click on the icon opens the menu" e2e_wait_for 10 menu_open
  # Down to "Zoom", into its presets, down to the twelfth, "X 16".
  e2e_key Down Down Down Right Down Down Down Down Down Down Down Down Down Down Down Return
  e2e_expect "tray: the menu closes" e2e_wait_for 10 menu_closed
  e2e_expect "tray: X 16 gives the glass a zoom of 16" e2e_wait_for 10 shows_zoom 16
  e2e_tray_event key
  e2e_expect "tray: Enter on the focused icon opens the menu" e2e_wait_for 10 menu_open
  e2e_key Escape
  e2e_expect "tray: Escape closes it" e2e_wait_for 10 menu_closed
  e2e_stop_vellora
}

# colour_count <RRGGBB>: how many pixels of the image area have that colour.
colour_count() {
  local count
  e2e_screenshot "$E2E_TMP/cursor.png" || return 1
  count=$(convert "$E2E_TMP/cursor.png" -crop "$image_geometry" +repage -alpha off -depth 8 \
    -format %c histogram:info:- | grep -i " #$1 " | sed 's/:.*//' | tr -d ' ')
  echo "${count:-0}"
}
count_is() { e2e_equal "$2" "$(colour_count "$1")"; }

# The pointer in the zone draws the source, and the shape, around it; the backdrop's blue is
# never 00 or C0, so those pixels are the shape's.
scenario_cursor_shapes() {
  e2e_start_case grid "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0 \
    TntComboBoxCursorType_ItemIndex=10 JvSpinEditCursorSize_Value=20.0
  e2e_move_pointer 300 300
  # Each source pixel is 2 x 2 on the glass. Black: the four arms of 20 pixels less the four
  # pixels each where a grid line crosses them. Silver: eight lines of 41 pixels, less the 16
  # crossings counted twice.
  e2e_expect "grid: black arms at the pointer" e2e_wait_for 10 count_is 000000 $((4 * (80 - 8)))
  e2e_expect "grid: silver lines every ten pixels" e2e_wait_for 10 count_is C0C0C0 $((4 * (328 - 16)))
  e2e_move_pointer 1100 900
  e2e_stop_vellora

  e2e_start_case cross "${E2E_FIXED_GLASS[@]}" ComboBoxQuality_ItemIndex=0 \
    TntComboBoxCursorType_ItemIndex=8 JvSpinEditCursorSize_Value=20.0
  e2e_move_pointer 300 300
  e2e_expect "cross: a black cross at the pointer" e2e_wait_for 10 count_is 000000 $((4 * 81))
  e2e_expect "cross: no grid" count_is C0C0C0 0
  e2e_move_pointer 1100 900
  e2e_stop_vellora
}

scenario_zoom_hotkey
scenario_combination_taken_twice
scenario_snapshots
scenario_snapshot_as_shipped
scenario_profiles
scenario_tray_menu
scenario_cursor_shapes

e2e_summary
