/*
 * Formats a beat entry as its time-signature label and a tempo entry's tempo1 as its tempo label.
 */
#include "render/page/signature_marks.h"

namespace kanata {

std::string signatureText(const BeatEntry& beat) {
  return std::to_string(beat.denominator) + "分の" + std::to_string(beat.numerator) + "拍子";
}

std::string tempoText(const TempoEntry& tempo) {
  return std::to_string(tempo.tempo1) + "拍／分";
}

}  // namespace kanata
