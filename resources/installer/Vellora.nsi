; The Windows installer of Vellora: puts a build's dist folder into Program Files, with a
; Start-menu shortcut, an entry in Add/Remove Programs and an uninstaller that keeps the user's
; profiles. Built on Debian by scripts/package.sh:
;
;   makensis -DBUILD_DIR=<win64 build folder> -DOUTFILE=<setup.exe> Vellora.nsi
;
; BUILD_DIR is the CMake build of the 64-bit program, as an absolute path (makensis works in this
; script's folder): its dist/ folder is what gets installed, and its generated/VelloraVersion.h
; gives the version, which CMake fills in from the project. Every other define is optional, and
; every path absolute:
;   DIST=<folder>           the folder to install instead of the build's dist/ (a signed copy)
;   SIGN=<command>          signs a program in place, given its path: the uninstaller is signed
;                           with it as makensis writes it into the setup
;   UIACCESS_PROGRAM=<exe>  the signed program with UI access, installed as Vellora.exe instead
;                           of the dist folder's when the install folder lies in Program Files
; The uninstaller's file list is the dist folder's, taken while this script compiles, so the
; uninstaller removes exactly what the installer put in place.

Unicode true
; The program is 64-bit, and so is the installer: it sees the 64-bit Program Files folder and
; registry as they are, with no 32-bit redirection to undo (x64.nsh, SetRegView), and a 32-bit
; Windows, for which the win32 zip is, refuses to start it.
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef BUILD_DIR
  !error "Give the build folder: makensis -DBUILD_DIR=... -DOUTFILE=... Vellora.nsi"
!endif
!ifndef OUTFILE
  !error "Give the installer's file name: makensis -DBUILD_DIR=... -DOUTFILE=... Vellora.nsi"
!endif
!ifndef DIST
  !define DIST "${BUILD_DIR}/dist"
!endif
!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"' = 0
!endif
!searchparse /file "${BUILD_DIR}/generated/VelloraVersion.h" \
  '#define VELLORA_VERSION_TEXT "' VERSION '"'
!searchparse /file "${BUILD_DIR}/generated/VelloraVersion.h" \
  '#define VELLORA_VERSION_NUMBERS ' VERSION_1 ',' VERSION_2 ',' VERSION_3 ',' VERSION_4
!define PRODUCT "Vellora"
!define PUBLISHER "Vellora"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "Uninstall.exe"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!ifdef UIACCESS_PROGRAM
  !include "ProgramFiles.nsh"
!endif

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

; The program's version resource names no copyright either.
!pragma warning disable 9100
VIProductVersion "${VERSION_1}.${VERSION_2}.${VERSION_3}.${VERSION_4}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

; makensis works in this script's folder.
!define MUI_ICON "../Vellora.ico"
!define MUI_UNICON "../Vellora.ico"
!define MUI_ABORTWARNING
; The installer's language, asked for at start, is the uninstaller's too.
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Greek"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_RESERVEFILE_LANGDLL

; The uninstaller's list: the dist folder's files, and its folders deepest first, each as a
; macro call with the path in forward slashes (makensis hands !system commands to the shell with
; every backslash turned into a slash, so they build no Windows paths themselves). Profiles\*.ini
; are left out, being the user's once installed; folders go with RMDir, never /r, so that one
; still holding files of the user stays.
!macro DistFile path
  !searchreplace DIST_PATH "${path}" "/" "\"
  Delete "$INSTDIR\${DIST_PATH}"
  !undef DIST_PATH
!macroend
!macro DistFolder path
  !searchreplace DIST_PATH "${path}" "/" "\"
  RMDir "$INSTDIR\${DIST_PATH}"
  !undef DIST_PATH
!macroend
!tempfile DIST_FILES
!system `cd "${DIST}" && find . -mindepth 1 -type f ! -ipath './Profiles/*.ini' | LC_ALL=C sort | sed -e 's|^[.]/||' -e 's|.*|!insertmacro DistFile "&"|' > "${DIST_FILES}"` = 0
!tempfile DIST_FOLDERS
!system `cd "${DIST}" && find . -mindepth 1 -type d | LC_ALL=C sort -r | sed -e 's|^[.]/||' -e 's|.*|!insertmacro DistFolder "&"|' > "${DIST_FOLDERS}"` = 0

!macro GrantUsersModify folder
  nsExec::ExecToLog '"$SYSDIR\icacls.exe" "${folder}" /grant *S-1-5-32-545:(OI)(CI)M'
  Pop $0
  ${If} $0 != 0
    DetailPrint "icacls ${folder}: $0"
  ${EndIf}
!macroend

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Section "${PRODUCT}"
  SetShellVarContext all

  SetOutPath "$INSTDIR"
  File /r /x "*.ini" "${DIST}/*"
  ; A profile the user already has keeps what the user made of it.
  SetOverwrite off
  !pragma warning push
  !pragma warning disable 7010 ; a dist folder without profiles
  File /nonfatal /r "${DIST}/*.ini"
  !pragma warning pop
  SetOverwrite on

  !ifdef UIACCESS_PROGRAM
    ; Windows starts a program with UI access only from a secure folder; anywhere else it would
    ; refuse to start, so there the program without it stays.
    Push "$INSTDIR"
    Call InProgramFiles
    Pop $0
    ${If} $0 == 1
      File "/oname=Vellora.exe" "${UIACCESS_PROGRAM}"
    ${EndIf}
  !endif

  ; Vellora writes its profiles, and by default its snapshots, in folders of the folder it starts
  ; in, which the shortcut makes the install folder; it creates neither. Program Files is not
  ; writable by users: Users (S-1-5-32-545) may modify both folders and everything made in them.
  CreateDirectory "$INSTDIR\Profiles"
  CreateDirectory "$INSTDIR\Output\Screenshots"
  !insertmacro GrantUsersModify "$INSTDIR\Profiles"
  !insertmacro GrantUsersModify "$INSTDIR\Output"

  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The shortcut starts Vellora in its own folder, where it finds its profiles and catalogues:
  ; CreateShortcut takes the working directory from SetOutPath.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Vellora.exe" "" "$INSTDIR\Vellora.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Vellora.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The shortcut the program's "Start with Windows" option makes in the user's Startup folder,
  ; and where earlier versions made it, the path through which Windows leads to that folder.
  SetShellVarContext current
  Delete "$SMSTARTUP\${PRODUCT}.lnk"
  Delete "$PROFILE\Start Menu\Programs\startup\${PRODUCT}.lnk"
  SetShellVarContext all

  !include "${DIST_FILES}"
  Delete "$INSTDIR\${UNINSTALLER}"
  !include "${DIST_FOLDERS}"
  RMDir "$INSTDIR\Output\Screenshots"
  RMDir "$INSTDIR\Output"
  RMDir "$INSTDIR"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
