; Finds out, before anything is written, whether every file of the installation can be replaced.
; An update that fails at one file after writing others leaves two versions side by side.

!include LogicLib.nsh

!define GENERIC_WRITE 0x40000000
!define FILE_ADD_FILE_OR_FOLDER 0x6
!define FILE_SHARE_READ 0x1
!define FILE_SHARE_ALL 0x7
!define OPEN_EXISTING 3
!define FILE_FLAG_BACKUP_SEMANTICS 0x02000000
!define FILE_ATTRIBUTE_READONLY 0x1
!define FILE_ATTRIBUTE_DIRECTORY 0x10
!define ERROR_FILE_NOT_FOUND 2
!define ERROR_PATH_NOT_FOUND 3

; Why a file or folder cannot be written, or "" while all that were checked can.
Var Unwritable

; Sets $Unwritable to the path in $0 and the system's words for the error in $1.
Function DescribeUnwritable
  System::Call 'kernel32::FormatMessageW(i 0x1200, p 0, i r1, i 0, w .r2, i ${NSIS_MAX_STRLEN}, p 0) i .r3'
  ${If} $3 = 0
    StrCpy $2 "Windows error $1"
  ${EndIf}
  ; The system's text ends with a full stop and a line break.
  ${Do}
    StrCpy $3 $2 1 -1
    ${If} $3 == "$\n"
    ${OrIf} $3 == "$\r"
    ${OrIf} $3 == " "
    ${OrIf} $3 == "."
      StrCpy $2 $2 -1
    ${Else}
      ${ExitDo}
    ${EndIf}
  ${Loop}
  StrCpy $Unwritable "$0:$\n$2."
FunctionEnd

; Sets $1 to the attributes of the path in $0, or to "" when it does not exist.
Function ReadAttributes
  System::Call 'kernel32::GetFileAttributesW(w r0) i .r1 ?e'
  Pop $2
  ${If} $1 = -1
    ${If} $2 = ${ERROR_FILE_NOT_FOUND}
    ${OrIf} $2 = ${ERROR_PATH_NOT_FOUND}
      StrCpy $1 ""
    ${Else}
      StrCpy $1 $2
      Call DescribeUnwritable
      StrCpy $1 ""
    ${EndIf}
  ${EndIf}
FunctionEnd

; A folder that is missing is made, and so is every folder above it that is missing.
Function CheckFolder
  Call ReadAttributes
  ${If} $1 == ""
    Return
  ${EndIf}
  IntOp $1 $1 & ${FILE_ATTRIBUTE_DIRECTORY}
  ${If} $1 = 0
    StrCpy $Unwritable "$0:$\nA file stands where this folder must be."
    Return
  ${EndIf}
  System::Call 'kernel32::CreateFileW(w r0, i ${FILE_ADD_FILE_OR_FOLDER}, i ${FILE_SHARE_ALL}, p 0, \
    i ${OPEN_EXISTING}, i ${FILE_FLAG_BACKUP_SEMANTICS}, p 0) p .r2 ?e'
  Pop $1
  ${If} $2 = -1
    Call DescribeUnwritable
  ${Else}
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
FunctionEnd

; A file that is missing can be written where its folder can. One that is there must open for
; writing with the sharing that the installer writes with: a running program's file does not,
; and nor does one that another program holds open without write sharing. A read-only file is
; taken as the installer's File and WriteUninstaller take it, which clear the attribute before
; they open the file; the check puts it back, so that it leaves the file as it found it.
Function CheckFile
  Call ReadAttributes
  ${If} $1 == ""
    Return
  ${EndIf}
  StrCpy $4 $1
  IntOp $1 $1 & ${FILE_ATTRIBUTE_DIRECTORY}
  ${If} $1 <> 0
    StrCpy $Unwritable "$0:$\nA folder stands where this file must be."
    Return
  ${EndIf}
  IntOp $3 $4 & ${FILE_ATTRIBUTE_READONLY}
  ${If} $3 <> 0
    IntOp $1 $4 ^ ${FILE_ATTRIBUTE_READONLY}
    System::Call 'kernel32::SetFileAttributesW(w r0, i r1)'
  ${EndIf}
  System::Call 'kernel32::CreateFileW(w r0, i ${GENERIC_WRITE}, i ${FILE_SHARE_READ}, p 0, \
    i ${OPEN_EXISTING}, i 0, p 0) p .r2 ?e'
  Pop $1
  ${If} $2 <> -1
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  ${If} $3 <> 0
    System::Call 'kernel32::SetFileAttributesW(w r0, i r4)'
  ${EndIf}
  ${If} $2 = -1
    Call DescribeUnwritable
  ${EndIf}
FunctionEnd

; Checks one path unless an earlier one has failed already.
!macro CheckWritable kind path
  ${If} $Unwritable == ""
    StrCpy $0 "${path}"
    Call Check${kind}
  ${EndIf}
!macroend
