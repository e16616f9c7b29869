#!/usr/bin/env bash
# The crosshairs where the pointer is: with the glass beside the pointer at a secure distance of
# 200 pixels, the glass never covers its source, whose top-left corner the backdrop's colour at
# the image area's corner tells. At the zoom of 2 the pointer's pixel p shows centred on image
# column 2·(p − source left) + 1, and likewise for rows; the lines, 4 pixels thick at full
# opacity, cover that centre − 2 to + 1 in pure red, and a gap of 24 leaves out 24 pixels on
# each side of the other line. After a move the lines go with the pointer. A screenshot is kept
# in build/screenshots (crosshairs-first.png, and crosshairs.png after the move).
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
shots=$E2E_ROOT/build/screenshots
border=4
red=FF0000

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1

# red_at <png> <x> <y> <yes|no>: the pixel is the crosshairs' red, or is not.
red_at() {
  local colour
  colour=$(e2e_pixel "$1" "$2" "$3") || return 1
  if [[ $4 == yes ]]; then
    [[ $colour == "$red" ]] || { echo "($2, $3) is $colour, not red"; return 1; }
  else
    [[ $colour != "$red" ]] || { echo "($2, $3) is red"; return 1; }
  fi
}

# crosshairs_at <x> <y>: a screenshot shows the glass with the lines through the pointer's pixel.
crosshairs_at() {
  local shot=$E2E_TMP/crosshairs.png left top sx sy cx cy gx gy
  IFS=, read -r left top _ <<<"$(e2e_glass_rect)"
  left=$((left + border)) top=$((top + border))
  e2e_screenshot "$shot" || return 1
  mkdir -p "$shots" && cp "$shot" "$shots/crosshairs.png"
  read -r sx sy <<<"$(e2e_backdrop_coords "$(e2e_pixel "$shot" "$left" "$top")")"
  ((sx <= $1 && $1 < sx + 150 && sy <= $2 && $2 < sy + 150)) ||
    { echo "the source at ($sx, $sy) does not hold the pointer"; return 1; }
  cx=$((left + 2 * ($1 - sx) + 1)) cy=$((top + 2 * ($2 - sy) + 1))
  # The gap's ends toward the middle of the image area: a line leaves out c − 26 to c + 25.
  if ((cx - left < 150)); then gx=(26 25); else gx=(-27 -26); fi
  if ((cy - top < 150)); then gy=(26 25); else gy=(-27 -26); fi
  red_at "$shot" $((cx - 2)) $((top + 2)) yes && red_at "$shot" $((cx + 1)) $((top + 2)) yes &&
    red_at "$shot" $((cx - 3)) $((top + 2)) no && red_at "$shot" $((cx + 2)) $((top + 2)) no &&
    red_at "$shot" $((left + 2)) $((cy - 2)) yes && red_at "$shot" $((left + 2)) $((cy + 1)) yes &&
    red_at "$shot" $((left + 2)) $((cy - 3)) no && red_at "$shot" $((left + 2)) $((cy + 2)) no &&
    red_at "$shot" "$cx" $((cy + gy[0])) yes && red_at "$shot" "$cx" $((cy + gy[1])) no &&
    red_at "$shot" $((cx + gx[0])) "$cy" yes && red_at "$shot" $((cx + gx[1])) "$cy" no
}

scenario_crosshairs() {
  e2e_move_pointer 300 300
  e2e_start_case crosshairs CheckBoxShowGlassAtStart_Checked=TRUE ComboBoxQuality_ItemIndex=0 \
    RadioButtonUnderCursor_Checked=FALSE RadioButtonFollowMouseSecurely_Checked=TRUE \
    JvSpinEditSecureDistanceFromCursor_Value=200.0 \
    Crosshairs=TRUE CrosshairOpacity=100 CrosshairThickness=4 CrosshairGap=24
  e2e_expect "the crosshairs cross at the pointer's pixel on the glass" \
    e2e_wait_for 10 crosshairs_at 300 300
  cp "$shots/crosshairs.png" "$shots/crosshairs-first.png"
  e2e_move_pointer 400 250
  e2e_expect "after a move they cross at the pointer's new place" \
    e2e_wait_for 10 crosshairs_at 400 250
  e2e_stop_vellora
}

scenario_crosshairs
e2e_summary
