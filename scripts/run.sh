#!/usr/bin/env bash
# Builds Vellora and starts it under Wine on $DISPLAY. Without a display it starts a virtual
# one over a test backdrop, runs Vellora for a few seconds with the glass shown, and saves a
# screenshot to build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/setup.sh
cmake --preset win64 >/dev/null
cmake --build build/win64 -j"$(nproc)"

# The test helpers report through their results, not through errexit.
set +e
source tests/e2e/lib.sh

if [[ -n ${DISPLAY:-} ]]; then
  set -e
  export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix}
  [[ -d $WINEPREFIX ]] || { "$E2E_WINE" wineboot -i && e2e_install_fonts "$WINEPREFIX"; }
  cd build/win64/dist
  exec "$E2E_WINE" Vellora.exe
fi

e2e_init
e2e_start_display
e2e_make_prefix "$E2E_TMP"
e2e_copy_prefix "$E2E_TMP/prefix"
e2e_start_backdrop "$E2E_TMP/clicks.log"
# Wine's screen copy sees every window, the glass too, so the demonstration keeps the glass
# away from what it shows: at a fixed place, magnifying the desktop's top-left corner.
sed -e 's/^CheckBoxShowGlassAtStart_Checked=.*/CheckBoxShowGlassAtStart_Checked=TRUE\r/' \
  -e 's/^RadioButtonUnderCursor_Checked=.*/RadioButtonUnderCursor_Checked=FALSE\r/' \
  -e 's/^RadioButtonFixedPosition_Checked=.*/RadioButtonFixedPosition_Checked=TRUE\r/' \
  -e 's/^TntCheckBoxDoNotFollowCursor_Checked=.*/TntCheckBoxDoNotFollowCursor_Checked=TRUE\r/' \
  -e 's/^JvSpinEditFixPosX_Value=.*/JvSpinEditFixPosX_Value=600.0\r/' \
  -e 's/^JvSpinEditFixPosY_Value=.*/JvSpinEditFixPosY_Value=400.0\r/' \
  -e 's/^JvSpinEditGlassWidth_Value=.*/JvSpinEditGlassWidth_Value=480.0\r/' \
  -e 's/^JvSpinEditGlassHeight_Value=.*/JvSpinEditGlassHeight_Value=360.0\r/' \
  -e 's/^ComboBoxQuality_ItemIndex=.*/ComboBoxQuality_ItemIndex=6\r/' \
  tests/fixtures/initial-Current.ini >"$E2E_TMP/Current.ini"
e2e_layout_dist "$root/build/win64/dist" "$E2E_TMP/vellora" "$E2E_TMP/Current.ini"
e2e_move_pointer 1150 900
e2e_start_vellora "$E2E_TMP/vellora"
sleep 4
e2e_screenshot "$root/build/screenshot.png"
e2e_probe close TFormMain Vellora.exe >/dev/null || true
e2e_wait_exit 20 >/dev/null || true
echo "Vellora ran for a few seconds on a virtual display; screenshot: $root/build/screenshot.png"
