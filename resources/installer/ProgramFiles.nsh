; Whether a folder is the 64-bit Program Files folder or lies in it: the secure folder from which
; Windows starts a program with UI access.
;
;   Push <folder>
;   Call InProgramFiles
;   Pop $0   ; 1 or 0
;
; The folder must exist. Both folders are taken in the short form of their full path, so that
; ".." and "/", and a long or 8.3 name of the same folder, compare equal; then without trailing
; backslashes, compared as Windows compares paths, regardless of case. A folder whose name only
; begins with Program Files' ("C:\Program Files Extra") lies elsewhere.

!include "LogicLib.nsh"

; ShortFullPath <var> <path>: the path's full short form without trailing backslashes; empty when
; the path does not exist.
!macro ShortFullPath var path
  ClearErrors
  GetFullPathName /SHORT ${var} "${path}"
  ${If} ${Errors}
    StrCpy ${var} ""
  ${EndIf}
  ${DoWhile} ${var} != ""
    StrCpy $R9 ${var} 1 -1
    ${IfThen} $R9 != "\" ${|} ${ExitDo} ${|}
    StrCpy ${var} ${var} -1
  ${Loop}
!macroend

Function InProgramFiles
  Exch $0
  Push $1
  Push $2
  Push $R9
  !insertmacro ShortFullPath $0 $0
  !insertmacro ShortFullPath $1 $PROGRAMFILES64
  ${If} $0 == ""
  ${OrIf} $1 == ""
    StrCpy $0 0
  ${Else}
    StrLen $2 "$1\"
    StrCpy $0 "$0\" $2
    ${If} $0 == "$1\"
      StrCpy $0 1
    ${Else}
      StrCpy $0 0
    ${EndIf}
  ${EndIf}
  Pop $R9
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
