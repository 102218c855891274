/*
 * Holds every message kanata-cli prints as a Bilingual pair and provides say, which takes the text
 * for the current language and passes it to fillText with each value turned into text. fillText
 * fills the placeholders in order, so the Japanese and English texts of each message must use the
 * same number of "{}" in the same order. The detail::asText overloads turn string views, strings,
 * C strings and integers into std::string for that call.
 */
#pragma once
// What kanata-cli says, in both languages. "{}" marks where a value goes, in order. Option
// names, command names and file patterns stay as typed in either language.

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

#include "core/bilingual.h"

namespace kanata::cli {

namespace detail {
// Copies the view's characters, so say always receives an owning temporary.
inline std::string asText(std::string_view value) {
  return std::string(value);
}
// Returns a copy of the string.
inline std::string asText(const std::string& value) {
  return value;
}
// Builds a string from the C string.
inline std::string asText(const char* value) {
  return value;
}
// Any integral type, signed or unsigned, is printed in decimal by std::to_string.
template <std::integral T>
std::string asText(T value) {
  return std::to_string(value);
}
}  // namespace detail

// The text in the current language with its "{}" filled by values.
template <typename... Values>
std::string say(const Bilingual& text, const Values&... values) {
  // The temporaries live to the end of the statement, past fillText's use of them.
  return fillText(text.text(), {std::string_view(detail::asText(values))...});
}

namespace text {

// Printed alone as the first line of the usage listing.
inline constexpr Bilingual kUsageHead{"使い方: kanata-cli コマンド ...",
                                      "usage: kanata-cli COMMAND ..."};
// A prefix that ends in a space, for putting in front of a command's syntax.
inline constexpr Bilingual kUsage{"使い方: ", "usage: "};
// One value: the word given as the command.
inline constexpr Bilingual kUnknownCommand{"kanata-cli: 「{}」というコマンドはありません",
                                           "kanata-cli: unknown command \"{}\""};
// One value: the first unknown --lang value.
inline constexpr Bilingual kUnknownLanguage{
    "kanata-cli: --lang は en か ja です（「{}」ではありません）",
    "kanata-cli: --lang takes en or ja, not \"{}\""};
// No placeholder. It is printed on the line under "--lang en|ja" in the usage listing.
inline constexpr Bilingual kLangOption{
    "表示の言語（既定は KANATA_LANG、なければ LANG などのロケール）",
    "the language of messages (default: KANATA_LANG, else the locale, as LANG)"};

// Options, for every command; the line starts "kanata-cli COMMAND: ".
inline constexpr Bilingual kOutOfRange{"{} の値 {} は範囲外です", "{} {} is out of range"};
// Two values: the option name, then the text that failed to parse.
inline constexpr Bilingual kNotWholeNumber{"{} には整数を指定してください（「{}」ではありません）",
                                           "{} takes a whole number, not \"{}\""};
// One value: the option as typed.
inline constexpr Bilingual kUnknownOption{"「{}」というオプションはありません",
                                          "unknown option \"{}\""};
// One value: the option name.
inline constexpr Bilingual kNeedsValue{"{} には値を指定してください", "{} needs a value"};
// Two values: the track number given, then the score's track count.
inline constexpr Bilingual kNotATrack{
    "--track {} は譜面のトラックではありません（トラックは{}個、0から数えます）",
    "--track {} is not a track of the score ({} tracks, from 0)"};
// One value: the option that is missing.
inline constexpr Bilingual kRequired{"{} を指定してください", "{} is required"};
// Two values: the two options, in the order they should appear.
inline constexpr Bilingual kBothRequired{"{} と {} を指定してください", "{} and {} are required"};
// Four values in order: the option, the lowest value, the highest value, and the value given.
inline constexpr Bilingual kTakesRange{"{} には {} から {} を指定してください（{} ではありません）",
                                       "{} takes {} to {}, not {}"};
// Two values: the --to value first, then the --from value.
inline constexpr Bilingual kToAfterFrom{"--to {} は --from {} より後にしてください",
                                        "--to {} must lie after --from {}"};
// Ends with an open parenthesis, so in both languages the text reads as the start of a list of
// settings.
inline constexpr Bilingual kUnknownSetting{"「{}」という設定はありません（設定は次のとおり:",
                                           "unknown setting \"{}\" (one of"};
// Two values: the setting name, then the value given.
inline constexpr Bilingual kSettingZeroOrOne{
    "--set {} には 0 か 1 を指定してください（「{}」ではありません）",
    "--set {} takes 0 or 1, not \"{}\""};

// convert
inline constexpr Bilingual kOctaveChoice{
    "--octave は keep-number、keep-sound、-2..2 のいずれかです（「{}」ではありません）",
    "--octave must be keep-number, keep-sound or -2..2, not {}"};
// One value: the kind given for --to.
inline constexpr Bilingual kConvertTarget{
    "--to には変換先にできる楽器の種類（0..6, 9..13）を指定してください（{} ではありません）",
    "--to must be a kind the conversion writes (0..6, 9..13), not {}"};
// Three values: the kind, the preset given, then the kind's presets.
inline constexpr Bilingual kNoPreset{"楽器の種類 {} に調律の型 {} はありません（型は{}個）",
                                     "kind {} has no tuning preset {} (its presets: {})"};
// Two values: the kind, then the base given.
inline constexpr Bilingual kNoBase{"楽器の種類 {} の調律に基準 {} はありません",
                                   "the tuning of kind {} offers no base {}"};
// export-pages
inline constexpr Bilingual kNoPageForm{
    "トラック {}（楽器の種類 {}）にはページがありません。五線譜と歌詞のトラックは印刷しません",
    "track {} (instrument kind {}) has no page form: staff and lyrics tracks are not printed"};
// Two values: the track number, then its instrument kind, in the same order as the no-page-form
// message above.
inline constexpr Bilingual kPagesNotDrawn{
    "トラック {}（楽器の種類 {}）のページは、まだ描けません",
    "the pages of track {} (instrument kind {}) cannot be drawn yet"};
// import-midi, import-musicxml
inline constexpr Bilingual kEntryNotListed{
    "--entry {} はありません（音符のある項目は{}個、1から数えます）",
    "--entry {} is not listed (the file has {} entries with notes, counted from 1)"};
// Two values: the part given, then the file's part count.
inline constexpr Bilingual kPartNotListed{
    "--part {} はありません（パートは{}個、1から数えます）",
    "--part {} is not listed (the file has {} parts, counted from 1)"};
// Three values: the voice given, the part, then that part's voice count.
inline constexpr Bilingual kVoiceNotListed{
    "--voice {} はありません（パート {} の声部は{}個、1から数えます）",
    "--voice {} is not listed (part {} has {} voices, counted from 1)"};
// play, render-audio
inline constexpr Bilingual kPlayTruncated{"譜面が長すぎるため、最初の部分だけを再生します",
                                          "the score is too long to play whole; playing its "
                                          "beginning"};
// No placeholder, a separate text from the play message so that each names its own action.
inline constexpr Bilingual kRenderTruncated{
    "譜面が長すぎるため、最初の部分だけを書き出します",
    "the score is too long to play whole; rendering its beginning"};
// No placeholder.
inline constexpr Bilingual kStopped{"停止しました", "stopped"};
// practice-check
inline constexpr Bilingual kFromNotNegative{"--from には 0 以上を指定してください",
                                            "--from must not be negative"};
// No placeholder, unlike the two-value --to/--from message among the options.
inline constexpr Bilingual kToAfterFromPlain{"--to は --from より後にしてください",
                                             "--to must lie after --from"};
// Two values: the lowest, then the highest tolerance in cents.
inline constexpr Bilingual kToleranceRange{"--tolerance には {}..{} セントを指定してください",
                                           "--tolerance must be {}..{} cents"};
// rows
inline constexpr Bilingual kKindRange{"--kind には 0..{} を指定してください（{} ではありません）",
                                      "--kind must be 0..{}, not {}"};
// strip
inline constexpr Bilingual kStripOutput{
    "{} は .png の画像でも .txt の描画命令の一覧でもありません（- は一覧を標準出力に書きます）",
    "{} is neither a .png picture nor a .txt list of drawing calls (- writes the list to "
    "standard output)"};
// Two values: the option name, then the negative value given.
inline constexpr Bilingual kTickNotNegative{"{} には 0 以上を指定してください（{} ではありません）",
                                            "{} must not be negative, not {}"};
// Two values: the --from value first, then the --to value.
inline constexpr Bilingual kFromBeforeTo{"--from {} は --to {} より前にしてください",
                                         "--from {} must come before --to {}"};
// The English text starts with a space and the Japanese does not, so it can follow other text in
// either language.
inline constexpr Bilingual kEndOfDrawing{"（描画の終わり）", " (the end of the drawing)"};
// One value: what could not be written.
inline constexpr Bilingual kCannotWrite{"書き込めません: {}", "cannot be written: {}"};
// Four values in order: the first Tick, the last Tick, the width in px, and the picture's width
// limit in px.
inline constexpr Bilingual kTooWide{
    "Tick {} から {} は幅 {} px で、画像の上限 {} px を超えます。--from と --to "
    "で短く区切ってください",
    "Ticks {} to {} are {} px wide, more than a picture's {} px; draw a shorter passage with "
    "--from and --to"};
// transpose
inline constexpr Bilingual kStepsRange{
    "--steps には -5..-1 か +1..+5 を指定してください（{} ではありません）",
    "--steps must be -5..-1 or +1..+5, not {}"};

}  // namespace text
}  // namespace kanata::cli
