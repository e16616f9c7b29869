#!/usr/bin/env bash
# The processor time of a shown glass, under Wine on a private X display. A glass of 1000 x 560 at
# zoom 2 with the Lanczos kernel, rendering every 16 ms, stands fixed away from its source; the
# screen under the source is first still (the e2e backdrop), then changes every 10 ms (the e2e
# ticker). Prints each case's user and system time, read from /proc/<pid>/stat, as a share of one
# processor, and the still screen's cost as a share of the changing one's. It measures and checks
# nothing; it is not part of scripts/test.sh.
#
#   bench/glass-cpu.sh [DIST [SECONDS]]    DIST: a dist folder (default build/win64/dist);
#                                          SECONDS: the length of each measure (default 20)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
E2E_DIST=$(realpath "${1:-$root/build/win64/dist}")
seconds=${2:-20}
settle=10

# The source stays at the zone's top-left corner, (200, 0) to (700, 280), while the pointer is
# outside the zone; the glass's image area is at (260, 300).
case_settings=("${E2E_FIXED_GLASS[@]}" LabelZoneTop_Caption=0 JvSpinEditFixPosX_Value=260.0
  JvSpinEditFixPosY_Value=300.0 ComboBoxQuality_ItemIndex=6
  JvSpinEditGlassWidth_Value=00000000000000FA0840 JvSpinEditGlassHeight_Value=000000000000008C0840
  JvSpinEditRefreshRenderMs_Value=00000000000000800340)

# ticks_of <pid>: the process's user and system time so far, in clock ticks.
ticks_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# share_over <pid>: the process's processor time over the next $seconds, in percent of one
# processor.
share_over() {
  local before after
  before=$(ticks_of "$1")
  sleep "$seconds"
  after=$(ticks_of "$1")
  awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.1f", 100 * ticks / (hz * s) }'
}

e2e_begin || exit 1
e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log" || exit 1
e2e_move_pointer 1270 1010
e2e_start_case cpu "${case_settings[@]}"
e2e_glass_running || { echo "glass-cpu: the glass did not start" >&2; exit 1; }
sleep "$settle"
still=$(share_over "$_e2e_vellora_pid")
echo "still screen:    $still% of a processor"

"$E2E_WINE" "$E2E_TOOLS/ticker.exe" 200 0 500 280 >/dev/null 2>&1 &
_e2e_pids+=($!)
sleep "$settle"
changing=$(share_over "$_e2e_vellora_pid")
echo "changing screen: $changing% of a processor"
awk -v a="$still" -v b="$changing" 'BEGIN { printf "still / changing: %.0f%%\n", 100 * a / b }'
