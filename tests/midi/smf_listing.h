#pragma once
// Test helpers for MIDI files: a listing of a file's bytes in midicsv's format, so failures read
// as events and independent tools can be compared line by line, and fixtures written as
// commented hexadecimal text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kanata::testing {

struct SmfListing {
  std::vector<std::string> lines;  // "track, time, Type, values..." as midicsv writes them
  std::string error;               // empty when the whole file was understood
};

// Knows the events an exported file holds (channel messages, time signature, tempo, end of
// track); any other event, a chunk that runs past the end or a track without its end is an
// error.
SmfListing listSmf(std::string_view bytes);

// The events of track chunk `track` (1 = the conductor) as "time, Type, values...", without
// the track's start and end.
std::vector<std::string> trackEvents(std::string_view bytes, int track);

// Bytes from text: pairs of hex digits, "quoted" ASCII, and comments from '#' to the line end.
std::string hexBytes(std::string_view text);

}  // namespace kanata::testing
