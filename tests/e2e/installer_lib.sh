# shellcheck shell=bash
# Helpers for tests that install Vellora with its setup under Wine; source after lib.sh, with
# WINEPREFIX the prefix installed into.

INSTALLER_UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vellora'
# shellcheck disable=SC2034 # for the scripts that source this file
INSTALLER_SHORTCUT='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Vellora.lnk'

# unix_path <windows-path>: where a path of drive C: of the Wine prefix is.
unix_path() {
  local path=${1#[Cc]:}
  echo "$WINEPREFIX/drive_c${path//\\//}"
}
# registry_value <name>: a value of the uninstall entry, as reg.exe shows it.
registry_value() {
  timeout 60 "$E2E_WINE" reg query "$INSTALLER_UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -nE "s/^ +$1 +REG_[A-Z_]+ +//p"
}
entry_gone() { ! timeout 60 "$E2E_WINE" reg query "$INSTALLER_UNINSTALL_KEY" >/dev/null 2>&1; }
vellora_gone() { ! e2e_windows >/dev/null; }
# uninstalled <folder>: the uninstaller, which runs from a copy of itself, has finished.
uninstalled() { entry_gone && [[ ! -e $1/Uninstall.exe ]]; }
# run_command_line <line>: runs a command line as cmd.exe would from a batch file, untouched by
# the quoting of wine's arguments: the installer takes /D= only unquoted, spaces and all.
run_command_line() {
  printf '%s\r\n' "@$1" >"$E2E_TMP/command.bat"
  timeout 120 "$E2E_WINE" cmd /c "$(e2e_winpath "$E2E_TMP/command.bat")"
}
stop_wine() { "$E2E_WINESERVER" -k 2>/dev/null; "$E2E_WINESERVER" -w 2>/dev/null; }
