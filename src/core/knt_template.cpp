/*
 * Holds the text a new score starts from, with CR LF line ends, and reads it through the same
 * reader as a loaded file. A new score and an opened file are therefore built by one path.
 * readKntTemplate unwraps the result without checking it, so the template must always read
 * cleanly.
 */
#include "core/knt_file.h"

namespace kanata {

namespace {

// The new-score template, line for line, with the CR LF line ends it has always had.
constexpr std::string_view kTemplate =
    "#kanata utamichi\r\n"
    "#ver,\r\n"
    "#title,\r\n"
    "#author,\r\n"
    "#lastedit,0\r\n"
    "#comment\r\n"
    "#/comment\r\n"
    "#song\r\n"
    "#/song\r\n"
    "#chdata\r\n"
    "0,0,0,0,1,1\r\n"
    "1,1,0,0,0,1\r\n"
    "2,2,0,0,0,1\r\n"
    "3,3,0,0,0,1\r\n"
    "4,4,0,0,0,1\r\n"
    "5,6,0,0,0,1\r\n"
    "6,7,0,0,0,1\r\n"
    "7,14,0,0,0,0\r\n"
    "#/chdata\r\n"
    "#chname\r\n"
    "0,尺八譜\r\n"
    "1,篠笛譜\r\n"
    "2,三味線譜\r\n"
    "3,箏譜\r\n"
    "4,十七絃箏譜\r\n"
    "5,沖縄三線譜\r\n"
    "6,和太鼓譜\r\n"
    "7,歌詞譜\r\n"
    "#/chname\r\n"
    "#tuning\r\n"
    "0,0,7,0\r\n"
    "1,0,5,0\r\n"
    "2,0,0,3\r\n"
    "3,0,0,5\r\n"
    "4,0,0,5\r\n"
    "5,0,0,3\r\n"
    "6,0,1,0\r\n"
    "7,0,0,0\r\n"
    "#/tuning\r\n"
    "#beat\r\n"
    "0,4,4\r\n"
    "#/beat\r\n"
    "#tempo\r\n"
    "0,0,120\r\n"
    "#/tempo\r\n"
    "#score\r\n"
    "#/score\r\n";

}  // namespace

std::string_view kntTemplateText() {
  return kTemplate;
}

LoadedScore readKntTemplate(const FileVersion& programVersion) {
  // The program's own version is passed through, so the template's empty "#ver," line does not
  // decide the version the new score reports.
  return readKntText(kTemplate, programVersion).value();
}

}  // namespace kanata
