#pragma once
// Small helpers shared by the score-file tests.

#include <string>
#include <string_view>

#include "core/knt_reader.h"

namespace kanata::testing {

inline constexpr FileVersion kProgramVersion{2, 4, 4, 3, 1};

// A current-layout file around the given sections (each "line\n"): magic, version and eight
// tracks of the template's kinds are given; sections default to empty.
inline std::string kntFile(std::string_view score, std::string_view extra = "") {
  std::string text =
      "#kanata utamichi\n#ver,2.4.4.r.1\n#title,t\n#author,a\n#lastedit,0\n"
      "#chdata\n0,0,0,0,1,1\n1,2,0,0,0,1\n2,3,0,0,0,1\n3,14,0,0,0,0\n4,8,0,0,7,1\n5,15,4,4,0,1\n"
      "#/chdata\n#chname\n0,a\n1,b\n2,c\n3,d\n4,e\n5,f\n#/chname\n";
  text += extra;
  text += "#score\n";
  text += score;
  text += "#/score\n";
  return text;
}

inline Result<LoadedScore> readText(std::string_view text) {
  return readKntText(text, kProgramVersion);
}

}  // namespace kanata::testing
