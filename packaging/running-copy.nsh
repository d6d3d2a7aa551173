; Ends a running copy, so that its files can be replaced or removed.

!include LogicLib.nsh
!include WinMessages.nsh

; Waits up to ten seconds for a program of the installation to end. Windows lets nobody write to a
; running program's file. Leaves the error flag set if it still runs.
!macro WaitForEnd program
  ${For} $1 1 100
    ClearErrors
    ${IfNot} ${FileExists} "$INSTDIR\${program}.exe"
      ${Break}
    ${EndIf}
    FileOpen $0 "$INSTDIR\${program}.exe" a
    ${If} $0 != ""
      FileClose $0
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
!macroend

; Asked first, the program saves its settings and gives the pointer back.
!macro EndProgram program
  FindWindow $0 "${program}.loop"
  ${If} $0 <> 0
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
  ${EndIf}
  !insertmacro WaitForEnd ${program}
  ${If} ${Errors}
    nsExec::Exec '"$SYSDIR\taskkill.exe" /F /IM ${program}.exe'
    Pop $0
    !insertmacro WaitForEnd ${program}
  ${EndIf}
!macroend

!macro DefineEndRunningCopy prefix
  Function ${prefix}EndRunningCopy
    !insertmacro EndProgram pellow-desktop
    !insertmacro EndProgram pellow-cursor
    !insertmacro EndProgram pellow-topcursor
    ClearErrors
  FunctionEnd
!macroend
