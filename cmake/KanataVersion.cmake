# The program's version constants, in place of a version resource. FileVersion is what every saved
# score carries in its "#ver" line.
set(KANATA_FILE_VERSION "2.4.4.r.1")
set(KANATA_PRODUCT_VERSION "2.4.4")
set(KANATA_FILE_DESCRIPTION "彼方歌道")
set(KANATA_LEGAL_COPYRIGHT "Copyright (C) 2026 Kanata developers")
# The project page: the About dialog's link and the package's homepage.
set(KANATA_HOMEPAGE "https://github.com/kanata/kanata")
configure_file(${CMAKE_SOURCE_DIR}/src/core/version.h.in
  ${CMAKE_BINARY_DIR}/generated/kanata/version.h @ONLY)
