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

; Lets the installer, and the programs that it starts, end the programs of other users too. An
; administrator holds the privilege, but it is not in force until asked for.
!macro EnableDebugPrivilege
  System::Call 'advapi32::OpenProcessToken(p -1, i 0x28, *p .r0) i .r1'
  ${If} $1 <> 0
    System::Call '*(i 1, i 0, i 0, i 2) p .r2'
    IntPtrOp $3 $2 + 4
    System::Call 'advapi32::LookupPrivilegeValueW(p 0, w "SeDebugPrivilege", p r3) i .r1'
    ${If} $1 <> 0
      System::Call 'advapi32::AdjustTokenPrivileges(p r0, i 0, p r2, i 0, p 0, p 0)'
    ${EndIf}
    System::Free $2
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
!macroend

; Asked first, the program saves its settings and gives the pointer back. Only a copy in this
; login session can be asked; taskkill reaches the copies of every session. The overlay programs
; end by themselves once the main program is gone, and give their pointer back.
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
    !insertmacro EnableDebugPrivilege
    !insertmacro EndProgram pellow-desktop
    !insertmacro EndProgram pellow-cursor
    !insertmacro EndProgram pellow-topcursor
    ClearErrors
  FunctionEnd
!macroend
