// The program's own texts, keyed by their string-table numbers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/result.h"

namespace kanata {

inline constexpr int kStrUnreadableScore = 126;
inline constexpr int kStrRepeatCount = 127;
inline constexpr int kStrUntitled = 129;
inline constexpr int kStrDocTemplate = 130;
// Instrument kind names (numbered apart from kind order), shakuhachi schools, shamisen styles.
inline constexpr int kStrKindShakuhachi = 132;
inline constexpr int kStrKindShinobue = 133;
inline constexpr int kStrKindShamisen = 134;
inline constexpr int kStrKindKoto = 135;
inline constexpr int kStrKindKoto17 = 136;
inline constexpr int kStrKindTaishogoto = 137;
inline constexpr int kStrKindSanshin = 138;
inline constexpr int kStrKindWadaiko = 139;
inline constexpr int kStrKindStaff = 140;
inline constexpr int kStrKindLyrics = 141;
inline constexpr int kStrKindLyricsPitch = 142;
inline constexpr int kStrSchoolKinko = 143;
inline constexpr int kStrSchoolTozan = 144;
inline constexpr int kStrStyleBunka = 145;
inline constexpr int kStrStyleKateishiki = 146;
inline constexpr int kStrStyleKenseikai = 147;
inline constexpr int kStrStyleAoyagi = 148;
inline constexpr int kStrKindNarimono = 149;
inline constexpr int kStrKindBiwa = 150;
inline constexpr int kStrKindHichiriki = 151;
inline constexpr int kStrKindRyuteki = 152;
inline constexpr int kStrKindSho = 153;
inline constexpr int kStrTimeSignature = 201;
inline constexpr int kStrTempo = 203;
// The note property panel's header and section captions.
inline constexpr int kStrPanelTitle = 307;
inline constexpr int kStrPanelComment = 308;
inline constexpr int kStrPanelNarimonoLink = 311;
inline constexpr int kStrPanelFinger = 320;
inline constexpr int kStrPanelTechnique = 321;
inline constexpr int kStrPanelTieFirst = 322;
inline constexpr int kStrPanelTieLast = 323;
inline constexpr int kStrPanelTieShape = 324;
inline constexpr int kStrPanelRestString = 325;
inline constexpr int kStrPanelKotoTechnique = 330;
inline constexpr int kStrPanelUraren = 331;
inline constexpr int kStrPanelNagashizume = 332;
inline constexpr int kStrPanelHikiren = 333;
inline constexpr int kStrPanelShoga = 334;
inline constexpr int kStrPanelLyric = 340;
inline constexpr int kStrPanelBiwaFingers = 350;
inline constexpr int kStrPanelBiwaTechnique = 351;
inline constexpr int kStrPanelBiwaExtent = 352;
inline constexpr int kStrPanelHichirikiKana = 360;
inline constexpr int kStrPanelHichirikiFlag = 361;
inline constexpr int kStrPanelRyutekiKana = 370;
inline constexpr int kStrPanelSanshinMark = 380;
inline constexpr int kStrCopied = 400;
inline constexpr int kStrCut = 401;
inline constexpr int kStrUnreadableMidi = 600;
inline constexpr int kStrConvertLeftOut = 601;
inline constexpr int kStrCannotConvert = 602;
inline constexpr int kStrTransposeAborted = 603;
inline constexpr int kStrCannotTranspose = 604;
inline constexpr int kStrTrackLimit = 605;
inline constexpr int kStrImportOneVoice = 607;
inline constexpr int kStrImportReplaced = 608;
inline constexpr int kStrOpenedFolder = 609;
// The conversion's octave dialog: what a choice would leave out.
inline constexpr int kStrOctaveLeftOutCount = 610;
// Why a command is disabled now, and what the empty instrument diagram would show.
inline constexpr int kStrNoPages = 611;
inline constexpr int kStrNotWhilePlaying = 612;
inline constexpr int kStrEditModeOnly = 613;
inline constexpr int kStrLastTrack = 614;
inline constexpr int kStrNoInstrumentPicture = 615;
// The manual: not installed, or no browser to show it.
inline constexpr int kStrNoManual = 616;
inline constexpr int kStrNoBrowser = 617;
// Listening practice.
inline constexpr int kStrListenUnreadableSound = 620;
inline constexpr int kStrListenBadRate = 621;
inline constexpr int kStrListenNoTrack = 622;
inline constexpr int kStrListenNothingToHear = 623;
inline constexpr int kStrListenNoMicrophone = 624;
inline constexpr int kStrListenMicrophoneDenied = 625;
inline constexpr int kStrListenToggle = 626;
inline constexpr int kStrListenSummary = 627;
inline constexpr int kStrListenWorstMeasures = 628;
inline constexpr int kStrListenMeasureLine = 629;
// What a MusicXML import changed or left out, one message each.
inline constexpr int kStrImportOctavesUp = 640;
inline constexpr int kStrImportOctavesDown = 641;
inline constexpr int kStrImportOutsideWindow = 642;
inline constexpr int kStrImportGraceNotes = 643;
inline constexpr int kStrImportUnpitched = 644;
inline constexpr int kStrImportMicrotones = 645;
inline constexpr int kStrImportRoundedTimes = 646;
inline constexpr int kStrImportRoundedTempos = 647;
inline constexpr int kStrImportSignatures = 648;
inline constexpr int kStrImportEndings = 649;
inline constexpr int kStrImportComposite = 650;
inline constexpr int kStrConfirmTimeDelete = 32787;
inline constexpr int kStrReady = 57345;
inline constexpr int kStrLoading = 57346;
inline constexpr int kStrConverting = 57347;
inline constexpr int kStrWorking = 57348;

// The texts that belong to the notation (the repeat count drawn on strips and pages) are the music
// and read the same in every language.
inline constexpr Language kNotationLanguage = Language::Japanese;

// The text of string-table entry id in the current language, or an empty view for an unknown id.
std::string_view appString(int id);
std::string_view appString(int id, Language language);
// Every entry's id, in order.
std::vector<int> appStringIds();

// The entry's text with each "%d" replaced, in order, by the next value, and each "%2$d" by the
// second (missing values leave the placeholder).
std::string formatAppString(int id, std::initializer_list<int> values);
std::string formatAppString(int id, std::initializer_list<int> values, Language language);

// What a failure says to the user: its entry's text, in which "%s" stands for the failure's
// detail (a path, say); empty when the failure has no entry of its own.
std::string failureMessage(const Failure& failure);
// Whether the failure's message already holds its detail.
bool failureMessageNamesDetail(const Failure& failure);

}  // namespace kanata
