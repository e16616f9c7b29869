#!/usr/bin/env bash
# The glass following the text caret of another program, caret_target.exe, which is not aware of
# pixel density: on a screen of 96 pixels per inch, and on one of 144, where the system scales
# that program by half as much again, the glass comes to the caret where the screen shows it.
#
# The caret's top-left corner lies at (40, 30) of the target's client area, at (400, 300) in the
# target's own logical pixels: (440, 330) on the screen at 96 pixels per inch, (660, 495) at
# 144. From the glass's first place at the desktop's corner, the first motion tick pushes the
# core until the caret sits on its bottom-right corner. With the first start's settings (a glass
# of 300 x 300, zoom 2, a core 4 pixels inside the source, a border of 4), the glass window then
# spans (x - 225, y - 225) to (x + 83, y + 83) for a caret at (x, y).
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_DIST=${E2E_DIST:-$E2E_ROOT/build/win64/dist}
target=caret_target.exe
target_class=VelloraE2ECaretTarget
pointer_away=(1200 1000)

e2e_begin || exit 1

# glass_at <left,top,right,bottom>: the glass window has that rectangle.
glass_at() { e2e_equal "$1" "$(e2e_glass_rect)"; }

# glass_for_caret <x> <y>: the rectangle of a glass whose first tick followed a caret at (x, y).
glass_for_caret() { echo "$(($1 - 225)),$(($2 - 225)),$(($1 + 83)),$(($2 + 83))"; }

# density <pixels-per-inch>: the Wine prefix's screen gets that density, which programs read as
# they start; Wine's own programs start again with it.
density() {
  "$E2E_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || return 1
  "$E2E_WINESERVER" -k
  "$E2E_WINESERVER" -w
  "$E2E_WINESERVER" -p </dev/null >/dev/null 2>&1
}

# scenario <pixels-per-inch> <caret-x> <caret-y>: in a prefix of its own at that density, the
# glass follows the target's caret from its first tick, the pointer far away.
scenario() {
  local case=caret-$1
  e2e_copy_prefix "$E2E_TMP/prefix-$1" || return 1
  e2e_expect "$case: the screen has $1 pixels per inch" density "$1"
  "$E2E_WINE" "$E2E_TOOLS/$target" >/dev/null 2>&1 &
  _e2e_pids+=($!)
  e2e_expect "$case: the caret target shows" e2e_probe wait-window "$target_class" 30000
  e2e_move_pointer "${pointer_away[@]}"
  e2e_start_case "$case" CheckBoxShowGlassAtStart_Checked=TRUE CheckBoxFollowCaret_Checked=TRUE
  e2e_expect "$case: the glass comes to the caret at ($2, $3)" \
    e2e_wait_for 10 glass_at "$(glass_for_caret "$2" "$3")"
  e2e_stop_vellora
  "$E2E_WINESERVER" -k
}

scenario 96 440 330
scenario 144 660 495
e2e_summary
