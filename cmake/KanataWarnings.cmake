# Warnings for our own targets only; third-party headers come in as SYSTEM includes.
add_library(kanata_warnings INTERFACE)
target_compile_options(kanata_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
