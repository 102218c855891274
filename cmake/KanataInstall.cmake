# What `cmake --install` puts under the prefix: the two programs in bin/, the example scores in
# share/kanata/examples, the manual (HTML) in share/kanata/manual, and the desktop's view of the
# editor (menu entry, file type, icon, AppStream metadata). Glyph sheets and pictures are compiled
# into the programs and the SoundFont comes from the system, so nothing under the prefix points
# back into the build.
include(GNUInstallDirs)

set(KANATA_APP_ID io.github.kanata.Kanata)

install(TARGETS kanata-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kanata/examples
  FILES_MATCHING PATTERN "*.knt")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/manual/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kanata/manual)

if(TARGET kanata)
  install(TARGETS kanata RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(packaging ${CMAKE_SOURCE_DIR}/packaging)
  install(FILES ${packaging}/${KANATA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${packaging}/${KANATA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${packaging}/kanata-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kanata.xml)
  # The committed icons are kanata-<size>.png (tools/icongen draws them) and kanata.svg.
  file(GLOB kanata_icon_pngs CONFIGURE_DEPENDS ${packaging}/icons/kanata-*.png)
  foreach(png IN LISTS kanata_icon_pngs)
    string(REGEX MATCH "kanata-([0-9]+)\\.png$" matched ${png})
    install(FILES ${png} RENAME kanata.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps)
  endforeach()
  install(FILES ${packaging}/icons/kanata.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
