#include "core/string_table.h"

#include <algorithm>
#include <array>

#include "core/layout_strings.h"

namespace kanata {
namespace {

struct AppStringEntry {
  int id;
  std::string_view text;
};

// Sorted by id for the binary search below.
constexpr std::array kAppStrings = {
    AppStringEntry{kStrUnreadableScore,
                   "このファイルは、読み込めません。\n"
                   "ファイルが破損しているか、彼方歌道楽譜データでない可能性があります。"},
    AppStringEntry{kStrRepeatCount, "%d回繰り返し"},
    AppStringEntry{kStrUntitled, "無題"},
    AppStringEntry{kStrDocTemplate,
                   "\n無題\n彼方歌道\n彼方歌道 楽譜ファイル (*.knt)\n.knt\nkanata.Document\n"
                   "kanata.Document"},
    AppStringEntry{kStrKindShakuhachi, "尺八"},
    AppStringEntry{kStrKindShinobue, "篠笛"},
    AppStringEntry{kStrKindShamisen, "三味線"},
    AppStringEntry{kStrKindKoto, "箏"},
    AppStringEntry{kStrKindKoto17, "十七絃箏"},
    AppStringEntry{kStrKindTaishogoto, "大正琴"},
    AppStringEntry{kStrKindSanshin, "沖縄三線"},
    AppStringEntry{kStrKindWadaiko, "和太鼓"},
    AppStringEntry{kStrKindStaff, "西洋五線譜"},
    AppStringEntry{kStrKindLyrics, "歌詞"},
    AppStringEntry{kStrKindLyricsPitch, "歌詞の音程"},
    AppStringEntry{kStrSchoolKinko, "琴古流"},
    AppStringEntry{kStrSchoolTozan, "都山流"},
    AppStringEntry{kStrStyleBunka, "文化譜"},
    AppStringEntry{kStrStyleKateishiki, "家庭式譜"},
    AppStringEntry{kStrStyleKenseikai, "研精会譜"},
    AppStringEntry{kStrStyleAoyagi, "青柳譜"},
    AppStringEntry{kStrKindNarimono, "鳴物"},
    AppStringEntry{kStrKindBiwa, "琵琶"},
    AppStringEntry{kStrKindHichiriki, "篳篥"},
    AppStringEntry{kStrKindRyuteki, "龍笛"},
    AppStringEntry{kStrKindSho, "笙"},
    AppStringEntry{kStrTimeSignature, "%d分の%d拍子"},
    AppStringEntry{kStrTempo, "%d拍/分"},
    AppStringEntry{kStrPanelTitle, "音符の設定"},
    AppStringEntry{kStrPanelComment, "コメントを入力"},
    AppStringEntry{kStrPanelNarimonoLink, "直前の音符と線でつなぐ設定"},
    AppStringEntry{kStrPanelFinger, "指記号を選択"},
    AppStringEntry{kStrPanelTechnique, "演奏手法を選択"},
    AppStringEntry{kStrPanelTieFirst, "タイ記号でつなぐ最初の音符の糸を選択"},
    AppStringEntry{kStrPanelTieLast, "タイ記号でつなぐ最後の音符の糸を選択"},
    AppStringEntry{kStrPanelTieShape, "記号の表記を選択"},
    AppStringEntry{kStrPanelRestString, "糸を選択"},
    AppStringEntry{kStrPanelKotoTechnique, "演奏手法を選択"},
    AppStringEntry{kStrPanelUraren, "裏連で弾く最後の絃を選択"},
    AppStringEntry{kStrPanelNagashizume, "流爪で弾く最後の絃を選択"},
    AppStringEntry{kStrPanelHikiren, "引連で弾く最後の絃を選択"},
    AppStringEntry{kStrPanelShoga, "唱歌を入力"},
    AppStringEntry{kStrPanelLyric, "歌詞を入力"},
    AppStringEntry{kStrPanelBiwaFingers, "指使いを選択"},
    AppStringEntry{kStrPanelBiwaTechnique, "演奏手法を選択"},
    AppStringEntry{kStrPanelBiwaExtent, "連続演奏する弦を選択"},
    AppStringEntry{kStrPanelHichirikiKana, "仮名を選択"},
    AppStringEntry{kStrPanelHichirikiFlag, "演奏手法を選択"},
    AppStringEntry{kStrPanelRyutekiKana, "仮名を選択"},
    AppStringEntry{kStrPanelSanshinMark, "絃番号の表記を選択"},
    AppStringEntry{kStrCopied, "コピーしました"},
    AppStringEntry{kStrCut, "切り取りしました"},
    AppStringEntry{kStrUnreadableMidi,
                   "ファイルの読み込みに失敗しました。\n"
                   "ファイルが破損しているか、彼方歌道が非対応のファイルである可能性があります。"},
    AppStringEntry{kStrConvertLeftOut,
                   "変換先の譜面で表記できない音符がありました。\n音符の音程を確認してください。"},
    AppStringEntry{kStrCannotConvert, "選択したトラックは変換できません。"},
    AppStringEntry{kStrTransposeAborted,
                   "移調した場合に表記できなくなる音符があるため、処理を中止しました。\n"
                   "音符の音程を確認してください。"},
    AppStringEntry{kStrCannotTranspose, "選択したトラックは移調できません。"},
    AppStringEntry{kStrTrackLimit,
                   "トラックの数が上限に達しています。不要なトラックを削除してください。"},
    AppStringEntry{kStrImportOneVoice, "第%d声部の音符のみを読み込みました。"},
    AppStringEntry{kStrImportReplaced,
                   "楽譜ファイルに保存できない文字が%d個あったため、「〓」に置き換えました。"},
    AppStringEntry{kStrOpenedFolder, "「%s」はフォルダーです。開くのは楽譜ファイル（.knt）です。"},
    AppStringEntry{kStrOctaveLeftOutCount, "（表記できない音符：%d個）"},
    AppStringEntry{kStrNoPages, "五線譜と歌詞のトラックには、ページがありません。"},
    AppStringEntry{kStrNotWhilePlaying, "再生中は使えません。"},
    AppStringEntry{kStrEditModeOnly, "編集モードで使えます。"},
    AppStringEntry{kStrLastTrack, "トラックが1つだけのため、削除できません。"},
    AppStringEntry{kStrNoInstrumentPicture,
                   "和楽器のトラックでは、ここに楽器の図と音の押さえ方を示します。"},
    AppStringEntry{kStrNoManual,
                   "マニュアルが見つかりません。彼方歌道をインストールし直してください。"},
    AppStringEntry{kStrNoBrowser,
                   "ブラウザーを起動できませんでした。次のファイルを開いてください。"},
    AppStringEntry{kStrListenUnreadableSound,
                   "演奏の音声ファイルを読み込めません。\n"
                   "WAVファイルでないか、ファイルが破損している可能性があります。"},
    AppStringEntry{kStrListenBadRate, "この録音の標本化周波数（%s Hz）には対応していません。"},
    AppStringEntry{kStrListenNoTrack, "指定したトラックがありません。"},
    AppStringEntry{kStrListenNothingToHear, "このトラックには、聴き取れる音程の音符がありません。"},
    AppStringEntry{kStrListenNoMicrophone,
                   "マイクが見つかりません。\n"
                   "聴いて練習する機能は使えませんが、再生での練習はそのまま使えます。"},
    AppStringEntry{kStrListenMicrophoneDenied,
                   "マイクを使う許可がありません。\n"
                   "聴いて練習する機能は使えませんが、再生での練習はそのまま使えます。"},
    AppStringEntry{kStrListenToggle, "聴いて練習"},
    AppStringEntry{kStrListenSummary, "正しい %d　音程 %d　タイミング %d　抜け %d　余分 %d"},
    AppStringEntry{kStrListenWorstMeasures,
                   "間違いの多い小節（クリックでその小節を繰り返し再生します）"},
    AppStringEntry{kStrListenMeasureLine, "%d小節　%d音中%d音"},
    AppStringEntry{kStrImportOctavesUp,
                   "音域に合わせて、全ての音符を%dオクターブ上げて読み込みました。"},
    AppStringEntry{kStrImportOctavesDown,
                   "音域に合わせて、全ての音符を%dオクターブ下げて読み込みました。"},
    AppStringEntry{kStrImportOutsideWindow,
                   "選んだ音域の外にある音符が%d個あったため、読み込みませんでした。"},
    AppStringEntry{kStrImportGraceNotes, "装飾音符が%d個あったため、読み込みませんでした。"},
    AppStringEntry{kStrImportUnpitched,
                   "音程のない打楽器の音符が%d個あったため、読み込みませんでした。"},
    AppStringEntry{kStrImportMicrotones,
                   "半音の間の音程（微分音）の音符が%d個あったため、最も近い半音に丸めました。"},
    AppStringEntry{kStrImportRoundedTimes,
                   "位置や長さを譜面に表記できない音符や休符が%d個あったため、"
                   "最も近い位置と長さに丸めました。"},
    AppStringEntry{kStrImportRoundedTempos,
                   "譜面に表記できないテンポが%d個あったため、最も近い値に丸めました。"},
    AppStringEntry{kStrImportSignatures,
                   "譜面に表記できない拍子が%d個あったため、読み込みませんでした。"},
    AppStringEntry{kStrImportEndings,
                   "反復の番号かっこ（1番かっこ、2番かっこ）が%d個あったため、"
                   "読み込みませんでした。"},
    AppStringEntry{kStrImportComposite, "複合拍子（%s）を、%sとして読み込みました。"},
    AppStringEntry{kStrLayoutPaper,
                   "用紙「%s」は使えません。A4、B4、A3、B5、Letterから選んでください。"},
    AppStringEntry{kStrLayoutScale, "倍率 %s％ は使えません。60～200％で指定してください。"},
    AppStringEntry{kStrLayoutMeasures,
                   "1段の小節数 %s は使えません。1～64（0は入るだけ）で指定してください。"},
    AppStringEntry{kStrLayoutMargin, "余白 %s mm は使えません。0～50 mmで指定してください。"},
    AppStringEntry{
        kStrLayoutBreak,
        "小節 %s で改段・改ページはできません。曲の中の小節（1以降）を指定してください。"},
    AppStringEntry{kStrLayoutDamaged,
                   "ページレイアウトの設定が壊れているため、既定のレイアウトで開きました（%s）。"},
    AppStringEntry{kStrLayoutDpi, "解像度 %s dpi は使えません。36～1200 dpiで指定してください。"},
    AppStringEntry{kStrLayoutTitle, "ページレイアウト"},
    AppStringEntry{kStrLayoutPaperLabel, "用紙"},
    AppStringEntry{kStrLayoutOrientation, "向き"},
    AppStringEntry{kStrLayoutFormOrientation, "譜面の標準"},
    AppStringEntry{kStrLayoutPortrait, "縦"},
    AppStringEntry{kStrLayoutLandscape, "横"},
    AppStringEntry{kStrLayoutMarginLabel, "余白（mm）"},
    AppStringEntry{kStrLayoutScaleLabel, "倍率（％）"},
    AppStringEntry{kStrLayoutMeasuresLabel, "1段の小節数"},
    AppStringEntry{kStrLayoutAsManyAsFit, "入るだけ"},
    AppStringEntry{kStrLayoutBandBreak, "この小節から改段"},
    AppStringEntry{kStrLayoutPageBreak, "この小節から改ページ"},
    AppStringEntry{kStrConfirmTimeDelete,
                   "選択した範囲を、全てのトラックから削除します。よろしいですか？"},
    AppStringEntry{kStrReady, "準備完了"},
    AppStringEntry{kStrLoading, "読み込み中です。しばらくお待ちください。"},
    AppStringEntry{kStrConverting, "譜面の変換処理中です。しばらくお待ちください。"},
    AppStringEntry{kStrWorking, "処理中です。しばらくお待ちください。"},
};

static_assert(std::ranges::adjacent_find(kAppStrings, std::ranges::greater_equal{},
                                         &AppStringEntry::id) == kAppStrings.end(),
              "string-table ids must be strictly increasing");

}  // namespace

std::string_view appString(int id) {
  const auto it = std::ranges::lower_bound(kAppStrings, id, {}, &AppStringEntry::id);
  return it != kAppStrings.end() && it->id == id ? it->text : std::string_view();
}

std::string formatAppString(int id, std::initializer_list<int> values) {
  constexpr std::string_view kPlaceholder = "%d";
  const std::string_view text = appString(id);
  std::string out;
  const int* value = values.begin();
  std::size_t done = 0;
  for (std::size_t at = text.find(kPlaceholder);
       at != std::string_view::npos && value != values.end(); at = text.find(kPlaceholder, done)) {
    out.append(text.substr(done, at - done));
    out.append(std::to_string(*value++));
    done = at + kPlaceholder.size();
  }
  out.append(text.substr(done));
  return out;
}

namespace {
constexpr std::string_view kDetailPlaceholder = "%s";
}

std::string failureMessage(const Failure& failure) {
  std::string text(appString(failure.stringId));
  if (const std::size_t at = text.find(kDetailPlaceholder); at != std::string::npos)
    text.replace(at, kDetailPlaceholder.size(), failure.detail);
  return text;
}

bool failureMessageNamesDetail(const Failure& failure) {
  return appString(failure.stringId).find(kDetailPlaceholder) != std::string_view::npos;
}

}  // namespace kanata
