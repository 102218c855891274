#pragma once
// The time-signature and tempo texts that page bands write where each signature or tempo
// starts: 4/4 is "4分の4拍子", the denominator first; 120 quarters a minute is "120拍／分".

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "core/score.h"
#include "core/timeline.h"

namespace kanata {

std::string signatureText(const BeatEntry& beat);
std::string tempoText(const TempoEntry& tempo);

// Calls f(startTick, beat) for each entry in order while its start is at most lastTick; an
// entry not ahead of the next covers nothing.
template <typename F>
void forEachSignatureStart(std::span<const BeatEntry> beats, int64_t lastTick, F&& f) {
  int64_t start = 0;
  for (std::size_t i = 0; i < beats.size() && start <= lastTick; ++i) {
    f(start, beats[i]);
    if (i + 1 < beats.size()) {
      start += int64_t{std::max(beats[i + 1].measure - beats[i].measure, 0)} *
               measureLength(beats[i].numerator, beats[i].denominator);
    }
  }
}

}  // namespace kanata
