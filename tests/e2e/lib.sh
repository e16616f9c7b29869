# shellcheck shell=bash
# Helpers for end-to-end tests that drive Windows programs under Wine on a private X display.
#
#   source tests/e2e/lib.sh
#   e2e_init                      # temp folder in E2E_TMP, e2e_cleanup as the EXIT trap
#   e2e_start_display
#   e2e_make_prefix "${E2E_CACHE:-$E2E_TMP}" && e2e_copy_prefix "$E2E_TMP/prefix"
#   e2e_start_backdrop "$E2E_TMP/clicks.log"
#   ... e2e_expect "what it checks" command args ...
#   e2e_summary
#
# E2E_TOOLS names the folder holding backdrop.exe and probe.exe (default: the win64 build's). A
# runner of several scripts can point E2E_CACHE at one folder so the Wine prefix is made once.
# Every wait is bounded; nothing started here outlives e2e_cleanup.

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_TOOLS=${E2E_TOOLS:-$E2E_ROOT/build/win64/e2e-tools}
E2E_WINE=/usr/lib/wine/wine64
E2E_WINESERVER=/usr/lib/wine/wineserver
E2E_SCREEN=${E2E_SCREEN:-1280x1024x24}
E2E_BACKDROP_CLASS=VelloraE2EBackdrop
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

_e2e_tmp_dirs=()
_e2e_prefixes=()
_e2e_pids=()
_e2e_xvfb_pid=
_e2e_vellora_pid=
_e2e_passed=0
_e2e_failed=0

# --- lifetime ----------------------------------------------------------------------------------

e2e_init() {
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vellora-e2e.XXXXXX") || return 1
  _e2e_tmp_dirs+=("$E2E_TMP")
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
}

# Stops a process: TERM, up to 3 s of grace, then KILL.
_e2e_stop() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
  for ((i = 0; i < 30; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

# Silent, so that a script's summary stays its last line.
e2e_cleanup() {
  local pid prefix
  for prefix in "${_e2e_prefixes[@]}"; do
    WINEPREFIX=$prefix timeout 10 "$E2E_WINESERVER" -k >/dev/null 2>&1
  done
  for pid in "${_e2e_pids[@]}"; do _e2e_stop "$pid"; done
  for prefix in "${_e2e_prefixes[@]}"; do
    WINEPREFIX=$prefix timeout 10 "$E2E_WINESERVER" -w >/dev/null 2>&1
  done
  [[ -n $_e2e_xvfb_pid ]] && _e2e_stop "$_e2e_xvfb_pid"
  ((${#_e2e_tmp_dirs[@]})) && rm -rf "${_e2e_tmp_dirs[@]}"
  _e2e_prefixes=() _e2e_pids=() _e2e_tmp_dirs=() _e2e_xvfb_pid='' _e2e_vellora_pid=''
  return 0
}

# e2e_wait_for <timeout-s> <command...>: runs the command again and again, a tenth of a second
# apart, until it succeeds or the time is up; shows the output of its last run. Every check of
# something the programs do in their own time waits this way: the time is generous, and costs
# nothing when the condition holds early. The command runs in this shell, its output kept in a
# file: a pipe could be held open by Wine's helpers.
e2e_wait_for() {
  local deadline=$((SECONDS + $1)) output
  shift
  output=$(mktemp "$E2E_TMP/wait.XXXXXX") || return 1
  until "$@" >"$output" 2>&1; do
    if ((SECONDS >= deadline)); then
      cat "$output"
      rm -f "$output"
      return 1
    fi
    sleep 0.1
  done
  cat "$output"
  rm -f "$output"
}

# --- X display and Wine prefix ------------------------------------------------------------------

# Starts Xvfb on the first free display from :90 up and exports DISPLAY.
e2e_start_display() {
  local n i
  for ((n = 90; n < 190; n++)); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 "$E2E_SCREEN" -nolisten tcp >/dev/null 2>&1 &
    _e2e_xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
      kill -0 "$_e2e_xvfb_pid" 2>/dev/null || break
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    _e2e_stop "$_e2e_xvfb_pid"
    _e2e_xvfb_pid=
  done
  echo "e2e: no X display could be started" >&2
  return 1
}

# e2e_install_fonts <prefix>: the Tahoma of Windows dialogs and the Marlett of window buttons,
# from Debian's fonts-wine, which Wine does not find by itself; without them Wine draws the
# program's Tahoma texts in a wider font. Wine's Tahoma has no Greek letters, which Windows'
# has: they come from DejaVu Sans, linked to Tahoma as Windows links fonts (Wine does so for
# the regular weight only).
e2e_install_fonts() {
  local font
  for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
    cp /usr/share/wine/fonts/$font "$1/drive_c/windows/Fonts/" || return 1
  done
  WINEPREFIX=$1 timeout 60 "$E2E_WINE" reg add \
    'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
    /t REG_MULTI_SZ /d 'DejaVuSans.ttf,DejaVu Sans' /f >/dev/null 2>&1
}

# e2e_make_prefix <folder>: makes <folder>/wine-template once (reused when already complete) and
# exports E2E_PREFIX_TEMPLATE. Tests never run in it; they run in copies (e2e_copy_prefix).
e2e_make_prefix() {
  local template=$1/wine-template
  export E2E_PREFIX_TEMPLATE=$template
  [[ -e $template/.complete ]] && return 0
  rm -rf "$template"
  mkdir -p "$1" || return 1
  _e2e_prefixes+=("$template")
  # Without a window manager, Wine's managed windows take about two seconds to hide; unmanaged
  # ones hide at once.
  WINEPREFIX=$template timeout 120 "$E2E_WINE" wineboot -i >/dev/null 2>&1 &&
    e2e_install_fonts "$template" &&
    WINEPREFIX=$template timeout 60 "$E2E_WINE" reg add 'HKCU\Software\Wine\X11 Driver' \
      /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 &&
    WINEPREFIX=$template timeout 60 "$E2E_WINESERVER" -w &&
    touch "$template/.complete"
}

# e2e_begin: what a test script starts with: its temporary folder, a display and the shared
# Wine prefix (made once per E2E_CACHE).
e2e_begin() {
  e2e_init || return 1
  e2e_start_display || return 1
  e2e_make_prefix "${E2E_CACHE:-$E2E_TMP}"
}

# e2e_copy_prefix <folder>: a fresh copy of the template at <folder>, exported as WINEPREFIX, with
# its wineserver and system services already running, started here with no ties to the caller's
# output (see e2e_probe).
# The prefix is mostly DLLs (hundreds of MB) that Wine only maps, so those are hard links to the
# template; every other file, which Wine may rewrite in place, is a copy of its own.
e2e_copy_prefix() {
  [[ -e $E2E_PREFIX_TEMPLATE/.complete ]] || { echo "e2e: no Wine prefix made" >&2; return 1; }
  rm -rf "$1" && cp -al "$E2E_PREFIX_TEMPLATE" "$1" || return 1
  find "$1" -type f ! -iregex '.*\.\(dll\|exe\|drv\|sys\|ocx\|cpl\|acm\|tlb\|nls\)' -exec sh -c \
    'for f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f" || exit 1; done' sh {} + || return 1
  _e2e_prefixes+=("$1")
  export WINEPREFIX=$1
  "$E2E_WINESERVER" -p </dev/null >/dev/null 2>&1 || return 1
  # Finds no window (exit 1): it only brings Wine up.
  e2e_probe wait-window "$E2E_BACKDROP_CLASS" 0 </dev/null >/dev/null
  (($? <= 1))
}

# e2e_winpath <unix-path>: the same file as a Windows path (Wine maps / to drive Z:).
e2e_winpath() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s\n' "${path//\//\\}"
}

# --- programs -----------------------------------------------------------------------------------

# e2e_layout_dist <dist-dir> <work-dir> [current-ini-file]
e2e_layout_dist() {
  mkdir -p "$2" && cp -a "$1/." "$2/" || return 1
  if [[ -n ${3:-} ]]; then
    mkdir -p "$2/Profiles" && cp "$3" "$2/Profiles/Current.ini"
  fi
}

# e2e_start_backdrop <log-file>: shows the pattern over the whole screen and returns once it is
# on screen; clicks go to the log. Start it before Vellora. Like every e2e_start_*, call it
# directly, not inside $(...) or e2e_expect, so that cleanup knows the process.
e2e_start_backdrop() {
  : >"$1" || return 1
  "$E2E_WINE" "$E2E_TOOLS/backdrop.exe" "$(e2e_winpath "$1")" >/dev/null 2>&1 &
  _e2e_pids+=($!)
  e2e_probe wait-window "$E2E_BACKDROP_CLASS" 30000 >/dev/null &&
    e2e_wait_for 10 _e2e_backdrop_painted
}

_e2e_backdrop_painted() { [[ $(e2e_screen_colour 1 1) == "$(e2e_backdrop_colour 1 1)" ]]; }

# e2e_start_vellora <work-dir> [<current-dir>]: runs <work-dir>/Vellora.exe in the background,
# from that folder or from <current-dir>; its output goes to <work-dir>.out.
e2e_start_vellora() {
  local program
  program=$(realpath "$1")/Vellora.exe
  (cd "${2:-$1}" && exec "$E2E_WINE" "$program") >"${1%/}.out" 2>&1 &
  _e2e_vellora_pid=$!
  _e2e_pids+=($!)
}

# e2e_wait_exit <timeout-s>: Vellora's exit code, or 124 when it is still running.
e2e_wait_exit() {
  [[ -n $_e2e_vellora_pid ]] || { echo "e2e: Vellora was not started" >&2; return 1; }
  e2e_wait_for "$1" _e2e_gone "$_e2e_vellora_pid" || return 124
  wait "$_e2e_vellora_pid" 2>/dev/null
}

_e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

# --- what the probe sees ------------------------------------------------------------------------

# e2e_probe <subcommand> <args...>: runs probe.exe, which prints what it finds as JSON (see
# probe.cpp for the subcommands, what they print and their exit codes). Wine hands a program's
# stderr on to the helpers it starts (explorer.exe, wineserver), which outlive it and would keep
# a $(...) around the call waiting, so stderr is dropped.
e2e_probe() {
  timeout 60 "$E2E_WINE" "$E2E_TOOLS/probe.exe" "$@" 2>/dev/null
}

# e2e_windows [exe]: the top-level windows of that program (default: Vellora.exe), a JSON array.
e2e_windows() { e2e_probe windows "${1:-Vellora.exe}"; }

# e2e_window <class> [exe]: the program's first top-level window of that class, a JSON object;
# fails when there is none.
e2e_window() {
  e2e_windows "${2:-Vellora.exe}" |
    jq -ce --arg class "$1" 'first(.[] | select(.class == $class))'
}

# e2e_window_shown <class> [exe], e2e_window_hidden <class> [exe]: that window exists, shown or
# hidden.
e2e_window_shown() { e2e_window "$@" | jq -e .visible >/dev/null; }
e2e_window_hidden() { e2e_window "$@" | jq -e '.visible | not' >/dev/null; }

# e2e_window_rect <class> [exe]: that window's rectangle as left,top,right,bottom.
e2e_window_rect() {
  e2e_window "$@" | jq -re '.rect | "\(.left),\(.top),\(.right),\(.bottom)"'
}

# A caption as it reads, without the "&" that marks its access key ("&&" shows one "&"): a jq
# filter of a text.
E2E_SHOWN_TEXT='gsub("&(?<c>.)"; "\(.c)")'

# e2e_children <window-class> [exe]: the child windows of that window, a JSON array.
e2e_children() { e2e_probe children "$1" "${2:-Vellora.exe}"; }

# e2e_child <window-class> <child-class> <text>: Vellora's first such child with that text, a
# JSON object; fails when there is none.
e2e_child() {
  e2e_children "$1" |
    jq -ce --arg class "$2" --arg text "$3" \
      'first(.[] | select(.class == $class and (.text | '"$E2E_SHOWN_TEXT"') == $text))'
}

# e2e_message_boxes: Vellora's visible message boxes, a JSON array of {caption, text}.
e2e_message_boxes() { e2e_probe messagebox Vellora.exe; }
# e2e_message_shown <text>: one of them says that.
e2e_message_shown() {
  e2e_message_boxes | jq -e --arg text "$1" 'any(.[]; .text == $text)' >/dev/null
}
# e2e_vellora_answers: Vellora's glass window answers a message (the probe asks for its caption),
# so the program waits in a message loop: what it was busy with (its start-up, a hotkey's work)
# has finished, or shows a message box.
e2e_vellora_answers() { e2e_glass | jq -e '.caption != ""' >/dev/null; }
# e2e_no_message: Vellora answers, and then shows no message box: it is at rest without one.
e2e_no_message() {
  local boxes
  e2e_vellora_answers || { echo "Vellora does not answer"; return 1; }
  boxes=$(e2e_message_boxes) && jq -e 'length == 0' <<<"$boxes" >/dev/null ||
    { echo "message boxes: ${boxes:-none, Vellora is not running}"; return 1; }
}

# e2e_screen_colour <x> <y>: what the screen shows there as RRGGBB, as the probe reads it.
e2e_screen_colour() { e2e_probe pixel "$1" "$2" | jq -re .colour; }

# --- Vellora's settings and windows -------------------------------------------------------------

# e2e_settings <ini-file> <key=value>...: the settings file of a first start
# (tests/fixtures/initial-Current.ini) with those keys set, every key in its place and every
# line ending in CR LF.
e2e_settings() {
  local file=$1 pair edits=() fixture=$E2E_ROOT/tests/fixtures/initial-Current.ini
  shift
  for pair in "$@"; do
    grep -q "^${pair%%=*}=" "$fixture" || { echo "no key ${pair%%=*} in $fixture" >&2; return 1; }
    edits+=(-e "s/^${pair%%=*}=.*/${pair}\r/")
  done
  sed "${edits[@]}" "$fixture" >"$file"
}

# A glass shown at a fixed place, (600, 400), that does not follow the pointer: its core, and
# with it the source, stays at the top-left corner of a selected zone at (200, 200) while the
# pointer is outside the zone, which must not freeze the glass. With the initial zoom of 2 and
# border of 4 the image area is 300 x 300 at (600, 400) and its source (200, 200)-(350, 350):
# Wine's screen copy includes every window, so a glass over its own source would magnify itself.
E2E_FIXED_GLASS=(CheckBoxShowGlassAtStart_Checked=TRUE
  RadioButtonFullScreen_Checked=FALSE RadioButtonSelectRange_Checked=TRUE
  LabelZoneLeft_Caption=200 LabelZoneTop_Caption=200
  LabelZoneWidth_Caption=800 LabelZoneHeight_Caption=600
  CheckBoxFreezePositionIfNotInActiveZone_Checked=FALSE
  RadioButtonUnderCursor_Checked=FALSE RadioButtonFixedPosition_Checked=TRUE
  TntCheckBoxDoNotFollowCursor_Checked=TRUE
  JvSpinEditFixPosX_Value=600.0 JvSpinEditFixPosY_Value=400.0)

# e2e_lay_out <case> <key=value>...: Vellora from E2E_DIST in $E2E_TMP/<case> with those
# settings, not started.
e2e_lay_out() {
  local name=$1
  shift
  e2e_settings "$E2E_TMP/$name.ini" "$@" &&
    e2e_layout_dist "$E2E_DIST" "$E2E_TMP/$name" "$E2E_TMP/$name.ini"
}

# e2e_start_case <case> <key=value>...: e2e_lay_out, then starts it and checks that its glass
# appears and runs (e2e_glass_running).
e2e_start_case() {
  e2e_lay_out "$@" && e2e_start_vellora "$E2E_TMP/$1"
  e2e_expect "$1: the glass appears and its motion ticks run" e2e_wait_for 20 e2e_glass_running
}

# e2e_stop_vellora: closes the glass, which ends Vellora; its exit code as e2e_wait_exit gives it.
e2e_stop_vellora() {
  e2e_probe close TFormMain Vellora.exe >/dev/null
  e2e_wait_exit 20
}

# The glass window, a JSON object (see e2e_window).
e2e_glass() { e2e_window TFormMain; }
e2e_glass_shown() { e2e_window_shown TFormMain; }
e2e_glass_hidden() { e2e_window_hidden TFormMain; }
# The glass window's rectangle as left,top,right,bottom.
e2e_glass_rect() { e2e_window_rect TFormMain; }
# e2e_glass_width_is <pixels>: the glass window is that wide, its border included.
# e2e_glass_holds <x> <y>: the glass is shown and its rectangle holds the point; else says where
# it is.
e2e_glass_holds() {
  local glass
  glass=$(e2e_glass)
  if ! jq -e --argjson x "$1" --argjson y "$2" \
    '.visible and (.rect | .left <= $x and $x < .right and .top <= $y and $y < .bottom)' \
    <<<"$glass" >/dev/null 2>&1; then
    echo "the glass: ${glass:-none}"
    return 1
  fi
}

e2e_glass_width_is() { e2e_equal "$1" "$(e2e_glass | jq '.rect.right - .rect.left')"; }

# e2e_glass_running: the glass is shown and its motion ticks have begun: the first one cuts the
# click hole, which gives the window a region. The ticks begin once the start-up is over, so its
# hotkeys are registered by then.
e2e_glass_running() { e2e_glass | jq -e '.visible and .region != null' >/dev/null; }

# e2e_hole_at <x> <y>: the glass lies over the point, but its region leaves the point out: a
# click there reaches the window beneath. A motion tick cuts the hole under the pointer where the
# glass is before the tick moves it, so once the hole is under a pointer that stays, the glass
# has stopped moving too.
e2e_hole_at() {
  e2e_glass | jq -e --argjson x "$1" --argjson y "$2" '
    def holds: .left <= $x and $x < .right and .top <= $y and $y < .bottom;
    (.rect | holds) and .region != null and ([.region[] | select(holds)] | length == 0)' \
    >/dev/null
}

# e2e_glass_covers <x> <y>: the glass lies over the point, without a hole there.
e2e_glass_covers() {
  e2e_glass | jq -e --argjson x "$1" --argjson y "$2" '
    def holds: .left <= $x and $x < .right and .top <= $y and $y < .bottom;
    (.rect | holds) and (.region == null or any(.region[]; holds))' >/dev/null
}

# --- input and screen ---------------------------------------------------------------------------
# Wine takes keys while the pointer is over one of its windows: keep it over the backdrop.

# --sync waits for the pointer to move, about 15 s when it is already there.
e2e_move_pointer() {
  [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]] || xdotool mousemove --sync "$1" "$2"
}

# e2e_click <x> <y> [left|right]
e2e_click() {
  local button=1
  [[ ${3:-left} == right ]] && button=3
  e2e_move_pointer "$1" "$2" && xdotool click "$button"
}

# e2e_tray_event <context|key|select>: what the shell sends the notification icon's window in
# the icon's fourth version: WM_APP + 1, the point the event happened at (the pointer's place
# at 1100,900) in wParam, and in lParam icon 1 with the event: WM_CONTEXTMENU for a right click
# or the context-menu key, NIN_KEYSELECT for Enter or Space, NIN_SELECT for a left click.
e2e_tray_event() {
  local event
  case $1 in
    context) event=$((0x7B)) ;;
    key) event=$((0x401)) ;;
    select) event=$((0x400)) ;;
    *) echo "e2e: no tray event $1" >&2; return 1 ;;
  esac
  e2e_probe post TTrayIcon Vellora.exe $((0x8001)) $(((900 << 16) | 1100)) $(((1 << 16) | event)) \
    >/dev/null
}

# e2e_key <key...>: xdotool key names, e.g. e2e_key shift+g Escape
e2e_key() { xdotool key --delay 50 "$@"; }

# e2e_hotkey <key...>: each key with the default hotkeys' modifiers, Ctrl+Alt+Win, e.g.
# e2e_hotkey g F1
e2e_hotkey() {
  local key
  # The X server itself takes Ctrl+Alt with a function key, to switch consoles, unless told not
  # to; told once at its start, it forgets it again when the keyboard's mapping changes.
  setxkbmap -option srvrkeys:none 2>/dev/null
  for key in "$@"; do xdotool key --delay 50 "ctrl+alt+super+$key"; done
}

e2e_screenshot() { import -window root "$1"; }

# e2e_screenshot_until <timeout-s> <png> <command...>: takes screenshots into <png> until the
# command, which looks at it, succeeds or the time is up.
e2e_screenshot_until() {
  local timeout=$1
  shift
  e2e_wait_for "$timeout" _e2e_screenshot_then "$@"
}
_e2e_screenshot_then() { e2e_screenshot "$1" && "${@:2}"; }

# e2e_screenshot_settled <png> [<geometry>]: a screenshot, of that part of the screen when given,
# once two in a row are alike: what was drawing has finished. Kept for people to look at; the
# last one is kept also when the screen never settled.
e2e_screenshot_settled() {
  rm -f "$E2E_TMP/settled.png"
  e2e_wait_for 10 _e2e_settled "$@" || { mv -f "$E2E_TMP/settled.png" "$1"; return 1; }
}
_e2e_settled() {
  local last=$E2E_TMP/settled.png next=$E2E_TMP/settled-next.png crop=()
  [[ -n ${2:-} ]] && crop=(-crop "$2" +repage)
  import -window root "${crop[@]}" "$next" || return 1
  if [[ -e $last && $(compare -metric AE "$last" "$next" null: 2>&1) == 0 ]]; then
    mv -f "$next" "$1"
  else
    mv -f "$next" "$last"
    return 1
  fi
}

# e2e_click_child <window-class> <child-class> <text>: a real click at the middle of that child.
e2e_click_child() {
  local middle
  middle=$(e2e_child "$@" |
    jq -re '.rect | "\((.left + .right) / 2 | floor) \((.top + .bottom) / 2 | floor)"') ||
    { echo "no $2 \"$3\" in $1"; return 1; }
  # shellcheck disable=SC2086  # x and y
  e2e_click $middle
}

# e2e_pixel <png> <x> <y>: the pixel as RRGGBB.
e2e_pixel() {
  local hex
  hex=$(convert "$1[1x1+$2+$3]" -alpha off -depth 8 -format '%[hex:u.p{0,0}]' info:) || return 1
  echo "${hex^^}"
}

# e2e_backdrop_colour <x> <y>: what the backdrop shows at screen (x, y), as RRGGBB (pattern.h).
e2e_backdrop_colour() {
  printf '%02X%02X%02X\n' $(($1 & 255)) $(($2 & 255)) \
    $(((($1 >> 8) & 7) << 5 | (($2 >> 8) & 7) << 2 | 2))
}

# e2e_backdrop_coords <RRGGBB>: the screen position "x y" whose backdrop colour that is.
e2e_backdrop_coords() {
  local c=$((16#$1))
  echo "$(((c >> 5 & 7) * 256 + (c >> 16 & 255))) $(((c >> 2 & 7) * 256 + (c >> 8 & 255)))"
}

# --- assertions ---------------------------------------------------------------------------------

# e2e_expect <description> <command...>: passes when the command succeeds; shows its output if not.
e2e_expect() {
  local description=$1 output
  shift
  if output=$("$@" 2>&1); then
    _e2e_passed=$((_e2e_passed + 1))
    echo "ok - $description"
  else
    _e2e_failed=$((_e2e_failed + 1))
    echo "FAIL - $description"
    [[ -z $output ]] || printf '    %s\n' "${output//$'\n'/$'\n'    }"
  fi
}

# e2e_equal <expected> <actual>
e2e_equal() {
  [[ $1 == "$2" ]] || { echo "expected '$1', got '$2'"; return 1; }
}

e2e_summary() {
  echo "$_e2e_passed passed, $_e2e_failed failed"
  ((_e2e_failed == 0))
}
