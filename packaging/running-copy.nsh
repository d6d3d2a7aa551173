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

; The installer's own login session, or "" where Windows does not say. Another user's copy is
; never ended: their pointer would stay replaced by a skin that nothing draws any more.
Var InstallerSession

!macro FindInstallerSession
  StrCpy $InstallerSession ""
  System::Call 'kernel32::GetCurrentProcessId() i .r0'
  System::Call 'kernel32::ProcessIdToSessionId(i r0, *i .r1) i .r2'
  ${If} $2 <> 0
    StrCpy $InstallerSession $1
  ${EndIf}
!macroend

; Asked first, the program saves its settings and gives the pointer back. Only a copy in this
; login session can be asked, and only one there is ended by force; another user's copy keeps its
; files, and the installation then fails without harm.
!macro EndProgram program
  FindWindow $0 "${program}.loop"
  ${If} $0 <> 0
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
  ${EndIf}
  !insertmacro WaitForEnd ${program}
  ${If} ${Errors}
  ${AndIf} $InstallerSession != ""
    nsExec::Exec '"$SYSDIR\taskkill.exe" /F /FI "SESSION eq $InstallerSession" /IM ${program}.exe'
    Pop $0
    !insertmacro WaitForEnd ${program}
  ${EndIf}
!macroend

!macro DefineEndRunningCopy prefix
  Function ${prefix}EndRunningCopy
    !insertmacro FindInstallerSession
    !insertmacro EndProgram pellow-desktop
    !insertmacro EndProgram pellow-cursor
    !insertmacro EndProgram pellow-topcursor
    ClearErrors
  FunctionEnd
!macroend
