; The Windows installer: the programs in the user's own programs folder, a Start-menu entry
; for each starting in a work folder of the user's own with the sample text, an uninstaller.
; makensis -DVERSION=... -DDIST=<folder of the zip's files> -DOUTFILE=...
; 64-bit like the programs, so the Windows that runs them runs it.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
Name "$(title)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Konzolprogramok"
ShowInstDetails nevershow

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Hungarian.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LangString title ${LANG_HUNGARIAN} "Oktató konzolprogramok"
LangString title ${LANG_ENGLISH} "Teaching console programs"
LangString work ${LANG_HUNGARIAN} "Konzolprogramok"
LangString work ${LANG_ENGLISH} "Console programs"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!macro entry program
  CreateShortcut "$SMPROGRAMS\$(title)\${program}.lnk" "$INSTDIR\${program}.exe"
!macroend

Section
  SetOutPath "$INSTDIR"
  File "${DIST}\*.exe"
  File "${DIST}\Proba"
  File "${DIST}\README.txt"
  File "${DIST}\COPYRIGHT.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; The work folder is the user's: made with Proba where missing, kept on uninstall.
  CreateDirectory "$DOCUMENTS\$(work)"
  IfFileExists "$DOCUMENTS\$(work)\Proba" +2
  CopyFiles /SILENT "$INSTDIR\Proba" "$DOCUMENTS\$(work)"
  SetOutPath "$DOCUMENTS\$(work)"
  CreateDirectory "$SMPROGRAMS\$(title)"
  !insertmacro entry Partbench
  !insertmacro entry Choosebench
  !insertmacro entry Fibbench
  !insertmacro entry Scanbench
  !insertmacro entry Rectrace
  !insertmacro entry Leafmake
  !insertmacro entry Leafview
  !insertmacro entry Runpack
  !insertmacro entry Runview
  ; The uninstaller may run in another language: it reads the menu folder's name from here.
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Konzolprogramok" "MenuFolder" "$SMPROGRAMS\$(title)"
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Konzolprogramok" "DisplayName" "$(title)"
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Konzolprogramok" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Konzolprogramok" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Konzolprogramok" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
SectionEnd

Section "Uninstall"
  ReadRegStr $0 HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Konzolprogramok" "MenuFolder"
  StrCmp $0 "" +2
  RMDir /r "$0"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\Proba"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\COPYRIGHT.txt"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Konzolprogramok"
SectionEnd
