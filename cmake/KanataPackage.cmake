# `cpack -G DEB` (scripts/package) makes kanata_<version>_<arch>.deb for Debian 12. The shared
# libraries the programs link (Qt 6, FluidSynth, RtMidi, ALSA, JACK, ...) are found by
# dpkg-shlibdeps (Qt's X11 and offscreen platforms come with libqt6gui6); the runtime pieces
# nothing links are named here: the General MIDI SoundFont the synthesizer looks for and the faces
# the notation is drawn with.
set(CPACK_PACKAGE_NAME kanata)
set(CPACK_PACKAGE_VENDOR "Kanata developers")
set(CPACK_PACKAGE_CONTACT "Kanata developers <kanata@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "score editor for Japanese traditional instruments")
set(CPACK_PACKAGE_DESCRIPTION
  "Kanata (彼方歌道) writes pieces for shakuhachi, shinobue, shamisen, koto,
taishogoto, sanshin, wadaiko, biwa and the gagaku winds, draws every track in
its own notation, plays them through a built-in synthesizer or a MIDI port and
prints page images in vertical columns. kanata-cli does the same work on scores
without a window.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KANATA_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "timgm6mb-soundfont | fluid-soundfont-gm, fonts-ipafont-gothic, fonts-ipafont-mincho, \
fonts-liberation2")
# Qt's own dialogs in Japanese, and native Wayland windows (X11 and XWayland need nothing more).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# The larger SoundFont, which the synthesizer prefers when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fluid-soundfont-gm)

set(CPACK_GENERATOR DEB)
include(CPack)
