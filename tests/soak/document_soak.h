#pragma once
// A soak of the document: random sequences of every edit command on generated scores, each
// command followed by the document's invariants. A sequence is made from its own seed, so a
// fault is reproduced by running that seed alone.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kanata::soak {

struct SoakReport {
  uint64_t sequences = 0;
  uint64_t commands = 0;
  // The first broken invariant: the sequence's seed, its commands and what differed.
  std::optional<std::string> fault;
};

// Runs one sequence: a generated score, then commands until the undo history is nearly full.
// fixtures is the tests' fixture folder, whose MIDI and MusicXML files the imports read.
SoakReport runSoakSequence(uint32_t seed, const std::filesystem::path& fixtures);

// Runs sequences whose seeds come from seed until the deadline or a fault.
SoakReport runSoak(uint32_t seed, std::chrono::steady_clock::time_point deadline,
                   const std::filesystem::path& fixtures);

}  // namespace kanata::soak
