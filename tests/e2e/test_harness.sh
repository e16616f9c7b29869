#!/usr/bin/env bash
# Checks the harness itself: the display, the Wine prefix, the backdrop's picture and click log,
# probe.exe and the screenshot helpers, with no Vellora involved.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_display || exit 1
e2e_make_prefix "${E2E_CACHE:-$E2E_TMP}" && e2e_copy_prefix "$E2E_TMP/prefix" || exit 1
e2e_start_backdrop "$E2E_TMP/clicks.log"
e2e_expect "the backdrop window appears" e2e_probe wait-window "$E2E_BACKDROP_CLASS" 10000

shot=$E2E_TMP/backdrop.png
points=("0 0" "255 256" "300 700" "1023 511" "1279 1023")
# shows_pattern: the screenshot shows the pattern at every point.
shows_pattern() {
  local point x y
  for point in "${points[@]}"; do
    read -r x y <<<"$point"
    [[ $(e2e_pixel "$shot" "$x" "$y") == "$(e2e_backdrop_colour "$x" "$y")" ]] || return 1
  done
}
e2e_screenshot_until 10 "$shot" shows_pattern
for point in "${points[@]}"; do
  read -r x y <<<"$point"
  e2e_expect "screenshot at $x,$y shows the pattern" \
    e2e_equal "$(e2e_backdrop_colour "$x" "$y")" "$(e2e_pixel "$shot" "$x" "$y")"
done
e2e_expect "a pattern colour decodes to its position" \
  e2e_equal "1100 900" "$(e2e_backdrop_coords "$(e2e_backdrop_colour 1100 900)")"

# Whether the backdrop is the foreground window depends on what ran before.
backdrop_listed() {
  e2e_windows backdrop.exe | jq -e --arg class "$E2E_BACKDROP_CLASS" 'any(.[]; del(.foreground) == {
    class: $class, caption: "Vellora E2E Backdrop",
    rect: {left: 0, top: 0, right: 1280, bottom: 1024},
    visible: true, topmost: false, layered: false, toolwindow: false, region: null})'
}
e2e_expect "probe lists the backdrop covering the screen, not topmost, without a region" \
  e2e_wait_for 10 backdrop_listed
e2e_expect "probe finds no windows of a process that is not running" \
  test "$(e2e_probe windows nothing-such.exe; echo $?)" = 1
e2e_expect "probe finds no message boxes of the backdrop" \
  e2e_equal "[]" "$(e2e_probe messagebox backdrop.exe)"

reads_pattern() {
  e2e_probe pixel 777 333 |
    jq -e --arg colour "$(e2e_backdrop_colour 777 333)" '. == {x: 777, y: 333, colour: $colour}'
}
e2e_expect "probe reads the screen" e2e_wait_for 10 reads_pattern

e2e_click 640 480
e2e_click 100 900 right
clicks_logged() { e2e_equal $'left 640 480\nright 100 900' "$(cat "$E2E_TMP/clicks.log")"; }
e2e_expect "the backdrop logs clicks in screen coordinates" e2e_wait_for 10 clicks_logged

closes_backdrop() {
  e2e_probe close "$E2E_BACKDROP_CLASS" backdrop.exe |
    jq -e --arg class "$E2E_BACKDROP_CLASS" '. == {class: $class, caption: "Vellora E2E Backdrop"}'
}
# Not found, exit code 1.
backdrop_gone() {
  e2e_probe wait-window "$E2E_BACKDROP_CLASS" 0 >/dev/null
  (($? == 1))
}
e2e_expect "probe closes the backdrop" closes_backdrop
e2e_expect "the backdrop is gone" e2e_wait_for 10 backdrop_gone

e2e_summary
