; The installer. make-installer defines VERSION, FILES (the folder to install), FILE_CHECKS (a check
; of each path that installing FILES writes), ICON, SIDEBAR, OUTPUT and, when it has a certificate,
; SIGN.
;
;   /S  silent
;   /P  passive: shows its progress and asks nothing
;   /R  starts the program afterwards

Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh
!include running-copy.nsh
!include writable.nsh

!define PRODUCT "GlintPoint"
!define PROGRAM "pellow-desktop.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define WEBVIEW2_KEY "Software\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}"

Name "${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTPUT}"
; There is no folder page: Windows grants pellow-topcursor its UI access only under Program Files.
InstallDir "$PROGRAMFILES64\${PRODUCT}"

!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"' = 0
  !finalize '"${SIGN}" "%1"' = 0
!endif

!searchparse "${VERSION}-" "" VERSION_NUMBERS "-"
VIProductVersion "${VERSION_NUMBERS}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey FileDescription "${PRODUCT} Setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey LegalCopyright ""

Var Passive
; Set once this installer has ended the running copy.
Var HasEndedProgram

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDEBAR}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenPassive
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenPassive
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

; Sets `result` to 1 when the command line holds `option`, else to 0.
!macro HasOption option result
  ${GetParameters} ${result}
  ClearErrors
  ${GetOptions} ${result} ${option} ${result}
  ${If} ${Errors}
    StrCpy ${result} 0
  ${Else}
    StrCpy ${result} 1
  ${EndIf}
!macroend

Function .onInit
  !insertmacro HasOption /P $Passive
FunctionEnd

Function SkipWhenPassive
  ${IfThen} $Passive = 1 ${|} Abort ${|}
FunctionEnd

; Through the shell, so that the program does not inherit the installer's elevation.
Function StartProgram
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\${PROGRAM}"'
FunctionEnd

; It runs after the finish page, whose Run box has started the program already where it was shown.
Function .onInstSuccess
  ${If} $Passive = 1
  ${OrIf} ${Silent}
    !insertmacro HasOption /R $0
    ${IfThen} $0 = 1 ${|} Call StartProgram ${|}
  ${EndIf}
FunctionEnd

; An update that does not come through must not leave the user without the program that it ended.
; A cancel needs nothing of the kind: Cancel can be pressed only before the section has begun.
Function .onInstFailed
  !insertmacro HasOption /R $0
  ${If} $0 = 1
  ${AndIf} $HasEndedProgram = 1
  ${AndIf} ${FileExists} "$INSTDIR\${PROGRAM}"
    Call StartProgram
  ${EndIf}
FunctionEnd

; Leaves $Unwritable empty when every file that the section writes in the folder can be written.
Function CheckInstallation
  StrCpy $Unwritable ""
  !insertmacro CheckWritable Folder "$INSTDIR"
  !include "${FILE_CHECKS}"
  !insertmacro CheckWritable File "$INSTDIR\${UNINSTALLER}"
FunctionEnd

Function WarnOfMissingRuntime
  SetRegView 32
  ReadRegStr $0 HKLM "${WEBVIEW2_KEY}" EBWebView
  SetRegView 64
  ReadRegStr $1 HKCU "${WEBVIEW2_KEY}" EBWebView
  ${If} "$0$1" == ""
    MessageBox MB_OK|MB_ICONEXCLAMATION \
      "${PRODUCT} needs the Microsoft Edge WebView2 Runtime, which is missing on this computer.$\n$\n\
      Install it from https://developer.microsoft.com/microsoft-edge/webview2 before you start ${PRODUCT}." \
      /SD IDOK
  ${EndIf}
FunctionEnd

!insertmacro DefineEndRunningCopy ""
!insertmacro DefineEndRunningCopy "un."

Section
  SetShellVarContext all
  SetRegView 64
  SetAutoClose true
  Call EndRunningCopy
  StrCpy $HasEndedProgram 1

  ; Before the first write, so that an installation that fails leaves the old one whole. A copy
  ; that starts in between still meets AllowSkipFiles below.
  Call CheckInstallation
  ${If} $Unwritable != ""
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} cannot be installed, as this cannot be written:$\n$\n\
      $Unwritable$\n$\n\
      Nothing has been changed. If ${PRODUCT} runs for another user, ask them to quit it, and then \
      run this installer again." /SD IDOK
    Abort "Nothing has been changed."
  ${EndIf}

  SetOutPath "$INSTDIR"
  ; A skipped file would leave a mixture of two versions behind a report of success.
  AllowSkipFiles off
  File /r "${FILES}/*"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\${PROGRAM}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1

  Call WarnOfMissingRuntime
SectionEnd

; The user's settings, skins and logs are not in this folder, and stay.
Section Uninstall
  SetShellVarContext all
  SetRegView 64
  Call un.EndRunningCopy

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete /REBOOTOK "$INSTDIR\pellow-*.exe"
  Delete "$INSTDIR\third-party-notices.txt"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir /r "$INSTDIR\resources\skins"
  RMDir "$INSTDIR\resources"
  RMDir "$INSTDIR"

  DeleteRegValue HKCU "Software\Microsoft\Windows\CurrentVersion\Run" glintpoint
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
