/*
 * Holds every program text in one compile-time table of bilingual entries sorted by id, and
 * answers lookups by binary search in a given language or the current one. formatAppString fills
 * integer placeholders in a looked-up text, taking values in order or by a one-digit position, so
 * a translation can reorder them. failureMessage puts a Failure's detail in place of the first
 * "%s" of its entry's text, and failureMessageNamesDetail tells whether that happens. An unknown
 * id is not an error anywhere here; it gives empty text.
 */
#include "core/string_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/bilingual.h"
#include "core/layout_strings.h"

namespace kanata {
namespace {

// One table row: the id callers pass to appString and its text in both languages.
struct AppStringEntry {
  int id;
  // appString reads this through in(language).
  Bilingual text;
};

// Sorted by id for the binary search below.
constexpr std::array kAppStrings = {
    AppStringEntry{kStrUnreadableScore,
                   {"このファイルは、読み込めません。\n"
                    "ファイルが破損しているか、彼方歌道楽譜データでない可能性があります。",
                    "This file cannot be read.\n"
                    "It may be damaged, or it may not be a Kanata score."}},
    AppStringEntry{kStrRepeatCount, {"%d回繰り返し", "repeat %d times"}},
    AppStringEntry{kStrUntitled, {"無題", "Untitled"}},
    AppStringEntry{
        kStrDocTemplate,
        {"\n無題\n彼方歌道\n彼方歌道 楽譜ファイル (*.knt)\n.knt\nkanata.Document\n"
         "kanata.Document",
         "\nUntitled\nKanata\nKanata score (*.knt)\n.knt\nkanata.Document\nkanata.Document"}},
    AppStringEntry{kStrKindShakuhachi, {"尺八", "Shakuhachi (尺八)"}},
    AppStringEntry{kStrKindShinobue, {"篠笛", "Shinobue (篠笛)"}},
    AppStringEntry{kStrKindShamisen, {"三味線", "Shamisen (三味線)"}},
    AppStringEntry{kStrKindKoto, {"箏", "Koto (箏)"}},
    AppStringEntry{kStrKindKoto17, {"十七絃箏", "17-string koto (十七絃箏)"}},
    AppStringEntry{kStrKindTaishogoto, {"大正琴", "Taishogoto (大正琴)"}},
    AppStringEntry{kStrKindSanshin, {"沖縄三線", "Okinawan sanshin (沖縄三線)"}},
    AppStringEntry{kStrKindWadaiko, {"和太鼓", "Wadaiko (和太鼓)"}},
    AppStringEntry{kStrKindStaff, {"西洋五線譜", "Western staff"}},
    AppStringEntry{kStrKindLyrics, {"歌詞", "Lyrics"}},
    AppStringEntry{kStrKindLyricsPitch, {"歌詞の音程", "Lyrics with pitch"}},
    AppStringEntry{kStrSchoolKinko, {"琴古流", "Kinko school (琴古流)"}},
    AppStringEntry{kStrSchoolTozan, {"都山流", "Tozan school (都山流)"}},
    AppStringEntry{kStrStyleBunka, {"文化譜", "Bunka-fu (文化譜)"}},
    AppStringEntry{kStrStyleKateishiki, {"家庭式譜", "Kateishiki-fu (家庭式譜)"}},
    AppStringEntry{kStrStyleKenseikai, {"研精会譜", "Kenseikai-fu (研精会譜)"}},
    AppStringEntry{kStrStyleAoyagi, {"青柳譜", "Aoyagi-fu (青柳譜)"}},
    AppStringEntry{kStrKindNarimono, {"鳴物", "Narimono (鳴物)"}},
    AppStringEntry{kStrKindBiwa, {"琵琶", "Biwa (琵琶)"}},
    AppStringEntry{kStrKindHichiriki, {"篳篥", "Hichiriki (篳篥)"}},
    AppStringEntry{kStrKindRyuteki, {"龍笛", "Ryuteki (龍笛)"}},
    AppStringEntry{kStrKindSho, {"笙", "Sho (笙)"}},
    AppStringEntry{kStrTimeSignature, {"%d分の%d拍子", "%2$d/%1$d"}},
    AppStringEntry{kStrTempo, {"%d拍/分", "%d beats/min"}},
    AppStringEntry{kStrPanelTitle, {"音符の設定", "Note settings"}},
    AppStringEntry{kStrPanelComment, {"コメントを入力", "Enter a comment"}},
    AppStringEntry{kStrPanelNarimonoLink,
                   {"直前の音符と線でつなぐ設定", "Join to the previous note with a line"}},
    AppStringEntry{kStrPanelFinger, {"指記号を選択", "Choose a finger mark"}},
    AppStringEntry{kStrPanelTechnique, {"演奏手法を選択", "Choose a technique"}},
    AppStringEntry{
        kStrPanelTieFirst,
        {"タイ記号でつなぐ最初の音符の糸を選択", "Choose the string of the first tied note"}},
    AppStringEntry{
        kStrPanelTieLast,
        {"タイ記号でつなぐ最後の音符の糸を選択", "Choose the string of the last tied note"}},
    AppStringEntry{kStrPanelTieShape, {"記号の表記を選択", "Choose how the mark is written"}},
    AppStringEntry{kStrPanelRestString, {"糸を選択", "Choose a string"}},
    AppStringEntry{kStrPanelKotoTechnique, {"演奏手法を選択", "Choose a technique"}},
    AppStringEntry{kStrPanelUraren,
                   {"裏連で弾く最後の絃を選択", "Choose the last string of the uraren (裏連)"}},
    AppStringEntry{
        kStrPanelNagashizume,
        {"流爪で弾く最後の絃を選択", "Choose the last string of the nagashizume (流爪)"}},
    AppStringEntry{kStrPanelHikiren,
                   {"引連で弾く最後の絃を選択", "Choose the last string of the hikiren (引連)"}},
    AppStringEntry{kStrPanelShoga, {"唱歌を入力", "Enter the shoga (唱歌)"}},
    AppStringEntry{kStrPanelLyric, {"歌詞を入力", "Enter the lyric"}},
    AppStringEntry{kStrPanelBiwaFingers, {"指使いを選択", "Choose the fingering"}},
    AppStringEntry{kStrPanelBiwaTechnique, {"演奏手法を選択", "Choose a technique"}},
    AppStringEntry{kStrPanelBiwaExtent,
                   {"連続演奏する弦を選択", "Choose the strings played in one stroke"}},
    AppStringEntry{kStrPanelHichirikiKana, {"仮名を選択", "Choose the kana"}},
    AppStringEntry{kStrPanelHichirikiFlag, {"演奏手法を選択", "Choose a technique"}},
    AppStringEntry{kStrPanelRyutekiKana, {"仮名を選択", "Choose the kana"}},
    AppStringEntry{kStrPanelSanshinMark,
                   {"絃番号の表記を選択", "Choose how string numbers are written"}},
    AppStringEntry{kStrCopied, {"コピーしました", "Copied"}},
    AppStringEntry{kStrCut, {"切り取りしました", "Cut"}},
    AppStringEntry{kStrUnreadableMidi,
                   {"ファイルの読み込みに失敗しました。\n"
                    "ファイルが破損しているか、彼方歌道が非対応のファイルである可能性があります。",
                    "The file could not be read.\n"
                    "It may be damaged, or Kanata may not support this kind of file."}},
    AppStringEntry{kStrConvertLeftOut,
                   {"変換先の譜面で表記できない音符がありました。\n音符の音程を確認してください。",
                    "Some notes cannot be written in the new notation.\nPlease check the pitches "
                    "of the notes."}},
    AppStringEntry{kStrCannotConvert,
                   {"選択したトラックは変換できません。", "The chosen track cannot be converted."}},
    AppStringEntry{
        kStrTransposeAborted,
        {"移調した場合に表記できなくなる音符があるため、処理を中止しました。\n"
         "音符の音程を確認してください。",
         "Transposing would leave some notes that cannot be written, so nothing was changed.\n"
         "Please check the pitches of the notes."}},
    AppStringEntry{
        kStrCannotTranspose,
        {"選択したトラックは移調できません。", "The chosen track cannot be transposed."}},
    AppStringEntry{
        kStrTrackLimit,
        {"トラックの数が上限に達しています。不要なトラックを削除してください。",
         "The score has as many tracks as it can hold. Please delete a track you do not need."}},
    AppStringEntry{
        kStrImportOneVoice,
        {"第%d声部の音符のみを読み込みました。", "Only the notes of voice %d were read."}},
    AppStringEntry{
        kStrImportReplaced,
        {"楽譜ファイルに保存できない文字が%d個あったため、「〓」に置き換えました。",
         "%d characters cannot be saved in a score file and were replaced with \"〓\"."}},
    AppStringEntry{kStrOpenedFolder,
                   {"「%s」はフォルダーです。開くのは楽譜ファイル（.knt）です。",
                    "\"%s\" is a folder. Open a score file (.knt)."}},
    AppStringEntry{kStrOctaveLeftOutCount,
                   {"（表記できない音符：%d個）", " (notes that cannot be written: %d)"}},
    AppStringEntry{kStrNoPages,
                   {"五線譜と歌詞のトラックには、ページがありません。",
                    "Staff and lyrics tracks have no pages."}},
    AppStringEntry{kStrNotWhilePlaying, {"再生中は使えません。", "Not available during playback."}},
    AppStringEntry{kStrEditModeOnly, {"編集モードで使えます。", "Available in edit mode."}},
    AppStringEntry{kStrLastTrack,
                   {"トラックが1つだけのため、削除できません。",
                    "The only track of a score cannot be deleted."}},
    AppStringEntry{kStrNoInstrumentPicture,
                   {"和楽器のトラックでは、ここに楽器の図と音の押さえ方を示します。",
                    "For a track of a Japanese instrument, the instrument and how to play the note "
                    "are shown here."}},
    AppStringEntry{kStrNoManual,
                   {"マニュアルが見つかりません。彼方歌道をインストールし直してください。",
                    "The manual cannot be found. Please reinstall Kanata."}},
    AppStringEntry{kStrNoBrowser,
                   {"ブラウザーを起動できませんでした。次のファイルを開いてください。",
                    "No web browser could be started. Please open this file:"}},
    AppStringEntry{kStrListenUnreadableSound,
                   {"演奏の音声ファイルを読み込めません。\n"
                    "WAVファイルでないか、ファイルが破損している可能性があります。",
                    "The recording cannot be read.\n"
                    "It may not be a WAV file, or it may be damaged."}},
    AppStringEntry{kStrListenBadRate,
                   {"この録音の標本化周波数（%s Hz）には対応していません。",
                    "Recordings at this sample rate (%s Hz) are not supported."}},
    AppStringEntry{kStrListenNoTrack,
                   {"指定したトラックがありません。", "There is no such track."}},
    AppStringEntry{kStrListenNothingToHear,
                   {"このトラックには、聴き取れる音程の音符がありません。",
                    "This track has no pitched notes to listen for."}},
    AppStringEntry{
        kStrListenNoMicrophone,
        {"マイクが見つかりません。\n"
         "聴いて練習する機能は使えませんが、再生での練習はそのまま使えます。",
         "No microphone was found.\n"
         "Practice by listening is not available; practice with playback works as before."}},
    AppStringEntry{
        kStrListenMicrophoneDenied,
        {"マイクを使う許可がありません。\n"
         "聴いて練習する機能は使えませんが、再生での練習はそのまま使えます。",
         "Kanata is not allowed to use the microphone.\n"
         "Practice by listening is not available; practice with playback works as before."}},
    AppStringEntry{kStrListenToggle, {"聴いて練習", "Practice by listening"}},
    AppStringEntry{kStrListenSummary,
                   {"正しい %d　音程 %d　タイミング %d　抜け %d　余分 %d",
                    "right %d   pitch %d   timing %d   missed %d   extra %d"}},
    AppStringEntry{kStrListenWorstMeasures,
                   {"間違いの多い小節（クリックでその小節を繰り返し再生します）",
                    "Measures with the most mistakes (click one to play it in a loop)"}},
    AppStringEntry{kStrListenMeasureLine, {"%d小節　%d音中%d音", "measure %d   %d of %d notes"}},
    AppStringEntry{kStrImportOctavesUp,
                   {"音域に合わせて、全ての音符を%dオクターブ上げて読み込みました。",
                    "All notes were read %d octave(s) higher to fit the range."}},
    AppStringEntry{kStrImportOctavesDown,
                   {"音域に合わせて、全ての音符を%dオクターブ下げて読み込みました。",
                    "All notes were read %d octave(s) lower to fit the range."}},
    AppStringEntry{kStrImportOutsideWindow,
                   {"選んだ音域の外にある音符が%d個あったため、読み込みませんでした。",
                    "%d notes outside the chosen range were not read."}},
    AppStringEntry{
        kStrImportGraceNotes,
        {"装飾音符が%d個あったため、読み込みませんでした。", "%d grace notes were not read."}},
    AppStringEntry{kStrImportUnpitched,
                   {"音程のない打楽器の音符が%d個あったため、読み込みませんでした。",
                    "%d unpitched percussion notes were not read."}},
    AppStringEntry{kStrImportMicrotones,
                   {"半音の間の音程（微分音）の音符が%d個あったため、最も近い半音に丸めました。",
                    "%d microtonal notes were rounded to the nearest semitone."}},
    AppStringEntry{kStrImportRoundedTimes,
                   {"位置や長さを譜面に表記できない音符や休符が%d個あったため、"
                    "最も近い位置と長さに丸めました。",
                    "%d notes or rests whose place or length the score cannot show were "
                    "rounded to the nearest place and length."}},
    AppStringEntry{kStrImportRoundedTempos,
                   {"譜面に表記できないテンポが%d個あったため、最も近い値に丸めました。",
                    "%d tempos the score cannot show were rounded to the nearest value."}},
    AppStringEntry{kStrImportSignatures,
                   {"譜面に表記できない拍子が%d個あったため、読み込みませんでした。",
                    "%d time signatures the score cannot show were not read."}},
    AppStringEntry{kStrImportEndings,
                   {"反復の番号かっこ（1番かっこ、2番かっこ）が%d個あったため、"
                    "読み込みませんでした。",
                    "%d volta brackets (1st and 2nd endings) were not read."}},
    AppStringEntry{kStrImportComposite,
                   {"複合拍子（%s）を、%sとして読み込みました。",
                    "The composite time signature (%s) was read as %s."}},
    AppStringEntry{kStrLayoutPaper,
                   {"用紙「%s」は使えません。A4、B4、A3、B5、Letterから選んでください。",
                    "The paper \"%s\" cannot be used. Choose A4, B4, A3, B5 or Letter."}},
    AppStringEntry{kStrLayoutScale,
                   {"倍率 %s％ は使えません。60～200％で指定してください。",
                    "A scale of %s percent cannot be used. Give 60 to 200 percent."}},
    AppStringEntry{
        kStrLayoutMeasures,
        {"1段の小節数 %s は使えません。1～64（0は入るだけ）で指定してください。",
         "%s measures a column or row cannot be used. Give 1 to 64 (0: as many as fit)."}},
    AppStringEntry{kStrLayoutMargin,
                   {"余白 %s mm は使えません。0～50 mmで指定してください。",
                    "A margin of %s mm cannot be used. Give 0 to 50 mm."}},
    AppStringEntry{
        kStrLayoutBreak,
        {"小節 %s で改段・改ページはできません。曲の中の小節（1以降）を指定してください。",
         "There can be no column, row or page break at measure %s. Give a measure of the piece "
         "(1 or later)."}},
    AppStringEntry{
        kStrLayoutDamaged,
        {"ページレイアウトの設定が壊れているため、既定のレイアウトで開きました（%s）。",
         "The page layout stored in the file is damaged, so the default layout is used (%s)."}},
    AppStringEntry{kStrLayoutDpi,
                   {"解像度 %s dpi は使えません。36～1200 dpiで指定してください。",
                    "A resolution of %s dpi cannot be used. Give 36 to 1200 dpi."}},
    AppStringEntry{kStrLayoutTitle, {"ページレイアウト", "Page layout"}},
    AppStringEntry{kStrLayoutPaperLabel, {"用紙", "Paper"}},
    AppStringEntry{kStrLayoutOrientation, {"向き", "Orientation"}},
    AppStringEntry{kStrLayoutFormOrientation, {"譜面の標準", "As the notation prints"}},
    AppStringEntry{kStrLayoutPortrait, {"縦", "Portrait"}},
    AppStringEntry{kStrLayoutLandscape, {"横", "Landscape"}},
    AppStringEntry{kStrLayoutMarginLabel, {"余白（mm）", "Margin (mm)"}},
    AppStringEntry{kStrLayoutScaleLabel, {"倍率（％）", "Scale (%)"}},
    AppStringEntry{kStrLayoutMeasuresLabel, {"1段の小節数", "Measures a column or row"}},
    AppStringEntry{kStrLayoutAsManyAsFit, {"入るだけ", "As many as fit"}},
    AppStringEntry{kStrLayoutBandBreak,
                   {"この小節から改段", "New column or row from this measure"}},
    AppStringEntry{kStrLayoutPageBreak, {"この小節から改ページ", "New page from this measure"}},
    AppStringEntry{kStrConfirmTimeDelete,
                   {"選択した範囲を、全てのトラックから削除します。よろしいですか？",
                    "The chosen range will be deleted from every track. Continue?"}},
    AppStringEntry{kStrReady, {"準備完了", "Ready"}},
    AppStringEntry{kStrLoading,
                   {"読み込み中です。しばらくお待ちください。", "Loading. Please wait."}},
    AppStringEntry{kStrConverting,
                   {"譜面の変換処理中です。しばらくお待ちください。",
                    "Converting the notation. Please wait."}},
    AppStringEntry{kStrWorking, {"処理中です。しばらくお待ちください。", "Working. Please wait."}},
};

// adjacent_find with greater_equal stops at the first neighbouring pair whose earlier id is not
// below the later one, so a duplicate or misplaced entry fails the build instead of making the
// lower_bound in appString miss it. For example, 127 followed by 127 or by 126 trips the
// assertion.
static_assert(std::ranges::adjacent_find(kAppStrings, std::ranges::greater_equal{},
                                         &AppStringEntry::id) == kAppStrings.end(),
              "string-table ids must be strictly increasing");

}  // namespace

std::string_view appString(int id, Language language) {
  // lower_bound returns the first entry whose id is not below the one asked for, so the id check
  // afterwards tells a hit from a neighbour. Example: 128 has no entry and lands on 129, whose id
  // differs, so the result is an empty view; an id above the last entry gives end().
  const auto it = std::ranges::lower_bound(kAppStrings, id, {}, &AppStringEntry::id);
  return it != kAppStrings.end() && it->id == id ? it->text.in(language) : std::string_view();
}

// The language is read at each call, so a change of currentLanguage() shows in the next lookup.
std::string_view appString(int id) {
  return appString(id, currentLanguage());
}

// Copied in table order, so the ids come out strictly ascending, as the static_assert above
// requires.
std::vector<int> appStringIds() {
  std::vector<int> ids;
  for (const AppStringEntry& entry : kAppStrings)
    ids.push_back(entry.id);
  return ids;
}

// Walks the text from one '%' to the next, copying the plain stretches between them. Trace with
// kStrTimeSignature and values {4, 3}: the Japanese "%d分の%d拍子" gives "4分の3拍子", while the English
// "%2$d/%1$d" takes the second value, then the first, giving "3/4".
std::string formatAppString(int id, std::initializer_list<int> values, Language language) {
  // "%d" takes the next value; "%2$d" takes the second, for a language that orders them otherwise.
  const std::string_view text = appString(id, language);
  // An unknown id yields an empty text, so the loop never runs and the result is empty.
  std::string out;
  // next counts the unnumbered placeholders used so far; done is the first input character not yet
  // copied to out.
  std::size_t next = 0;
  std::size_t done = 0;
  // Each search resumes at done, so a placeholder already turned into a value is not examined
  // again.
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', done)) {
    out.append(text.substr(done, at - done));
    // end starts at the character after '%' and is moved past any "n$" so that it points at the
    // conversion letter.
    std::size_t end = at + 1;
    std::size_t index = next;
    // Only one digit from 1 to 9 followed by '$' counts as a position, and both characters must
    // lie inside the text; anything else, such as "%10$d", is not read as a position and is then
    // left as written.
    const bool positional =
        end + 1 < text.size() && text[end] >= '1' && text[end] <= '9' && text[end + 1] == '$';
    if (positional) {
      // Positions count from 1 in the text but values from 0, so "%2$d" reads values.begin()[1].
      index = static_cast<std::size_t>(text[end] - '1');
      end += 2;
    }
    // A value is written only for a 'd' with a value to fill it; "%s", a stray '%' or a
    // placeholder beyond the given values falls to the else branch.
    if (end < text.size() && text[end] == 'd' && index < values.size()) {
      out.append(std::to_string(values.begin()[index]));
      // A numbered placeholder leaves next alone, so in "%2$d %d" the unnumbered one still takes
      // the first value.
      if (!positional) ++next;
      done = end + 1;
    } else {
      // Only the '%' itself is copied and the scan resumes right after it, so the rest of the
      // placeholder comes through with the next plain stretch: "%d回繰り返し" with no values comes out
      // unchanged.
      out.push_back('%');
      done = at + 1;
    }
  }
  // Copies whatever follows the last placeholder, or the whole text if it had none.
  out.append(text.substr(done));
  return out;
}

std::string formatAppString(int id, std::initializer_list<int> values) {
  return formatAppString(id, values, currentLanguage());
}

namespace {
// The placeholder that stands for Failure's detail, shared by the two functions below so they
// agree on it.
constexpr std::string_view kDetailPlaceholder = "%s";
}

// Copies the entry's text in the current language and replaces only its first "%s" with the
// detail; a text without one is returned as is, and an unknown stringId gives an empty string.
// Example: kStrOpenedFolder in English with detail songs becomes "songs" is a folder. Open a score
// file (.knt).
std::string failureMessage(const Failure& failure) {
  std::string text(appString(failure.stringId));
  // The replace runs only on a hit, since std::string::replace at npos would throw.
  if (const std::size_t at = text.find(kDetailPlaceholder); at != std::string::npos)
    text.replace(at, kDetailPlaceholder.size(), failure.detail);
  return text;
}

// Checks the same text failureMessage uses, so true means the detail appears in the message; false
// for a text without "%s" and for an unknown stringId, whose text is empty.
bool failureMessageNamesDetail(const Failure& failure) {
  return appString(failure.stringId).find(kDetailPlaceholder) != std::string_view::npos;
}

}  // namespace kanata
