; The Windows installer: both editions with their puzzle libraries and read-me
; into Program Files\Sudoku, Start-menu shortcuts, an uninstaller registered
; with Windows.  A 64-bit installer, like the programs it installs.
;   makensis -DVERSION=1.00 -DSTAGING=DIR -DOUTFILE=FILE sudoku.nsi
; STAGING holds the files as `cmake --install` lays them out.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sudoku"
!define MENU_FOLDER "$SMPROGRAMS\Sudoku"

Name "Sudoku ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Sudoku"
RequestExecutionLevel admin
Icon "sudoku.ico"
UninstallIcon "sudoku.ico"

VIProductVersion "1.0.0.0"
VIFileVersion "1.0.0.0"
VIAddVersionKey /LANG=0 "ProductName" "Sudoku"
VIAddVersionKey /LANG=0 "CompanyName" "Brightfold"
VIAddVersionKey /LANG=0 "FileDescription" "Sudoku ${VERSION} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 Brightfold"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!macro ShippedFiles action
  ${action} "sudoku.exe"
  ${action} "sudoku_gb.exe"
  ${action} "makkelijk.sdb"
  ${action} "gemiddeld.sdb"
  ${action} "moeilijk.sdb"
  ${action} "expert.sdb"
  ${action} "README.txt"
!macroend
!macro Install name
  File "${STAGING}/${name}"
!macroend
!macro Remove name
  Delete "$INSTDIR\${name}"
!macroend

Section "Sudoku"
  SetRegView 64
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !insertmacro ShippedFiles "!insertmacro Install"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\Sudoku (English).lnk" "$INSTDIR\sudoku_gb.exe" "" "$INSTDIR\sudoku_gb.exe" 0
  CreateShortcut "${MENU_FOLDER}\Sudoku (Nederlands).lnk" "$INSTDIR\sudoku.exe" "" "$INSTDIR\sudoku.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Sudoku"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Brightfold"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sudoku_gb.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "${MENU_FOLDER}\Sudoku (English).lnk"
  Delete "${MENU_FOLDER}\Sudoku (Nederlands).lnk"
  RMDir "${MENU_FOLDER}"
  !insertmacro ShippedFiles "!insertmacro Remove"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
