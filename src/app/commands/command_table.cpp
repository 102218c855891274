/*
 * Holds one constexpr array of CommandSpec entries, together with the menu bar, toolbar and
 * context-menu layouts, which name commands only by identifier. Builders resolve each identifier
 * through findCommand to get its text, shortcuts and rule, so a command offered in several places
 * carries the same label and the same enabling rule in each. Each prompt holds the status-bar text
 * and the tooltip in one string, split at the first newline by statusPrompt and tooltipText. The
 * sanshin grid menu differs from the plain grid menu by one extra command, and contextMenuText
 * gives its repeat insert its own label.
 */
#include "app/commands/command_table.h"

#include <algorithm>
#include <string>

#include "document/kanata_doc.h"

namespace kanata {

namespace {

using R = CommandRule;

// Entry order is the order commandTable returns and findCommand searches, and it does not have to
// match any menu. Rules can be shared: MusicXML import uses R::MidiImport, so it is disabled at
// the same track limit as MIDI import. The entries with empty menu text are the speed box, the
// track selector, next and previous track, and the two pane commands; none of them appears in a
// menu layout below.
constexpr CommandSpec kCommands[] = {
    // File
    {cmd::kFileNew, "新規作成(&N)", "新しい譜面を作成\n新規作成", {"Ctrl+N"}, R::Always},
    {cmd::kFileOpen, "開く(&O)...", "保存した譜面ファイルを開く\n開く", {"Ctrl+O"}, R::Always},
    {cmd::kFileClose, "閉じる(&C)", "作業中の譜面を閉じる\n閉じる", {}, R::DocumentOpen},
    {cmd::kFileSave,
     "上書き保存(&S)",
     "作業中の譜面を上書きして保存\n上書き保存",
     {"Ctrl+S"},
     R::DocumentOpen},
    {cmd::kFileSaveAs,
     "名前を付けて保存(&A)...",
     "作業中の譜面を新しい名前で保存\n名前を付けて保存",
     {},
     R::DocumentOpen},
    {cmd::kImageExport,
     "譜面の画像保存(&T)",
     "作業中の譜面を清書して画像に保存\n画像保存",
     {},
     R::ImageExport},
    {cmd::kMidiImport,
     "midiファイルを開く(&L)",
     "midiファイルの特定トラックを開く\nmidiファイルを開く",
     {},
     R::MidiImport},
    {cmd::kMidiExport,
     "midiファイルの保存(&M)",
     "作業中の譜面をmidiファイルに保存\nmidiファイルの保存",
     {},
     R::NotPlaying},
    {cmd::kMusicXmlImport,
     "MusicXMLファイルを開く(&X)",
     "MusicXMLファイルの特定パートを五線譜として開く\nMusicXMLファイルを開く",
     {},
     R::MidiImport},
    {cmd::kMusicXmlExport,
     "MusicXMLファイルの保存(&Y)",
     "作業中の譜面をMusicXMLファイルに保存\nMusicXMLファイルの保存",
     {},
     R::NotPlaying},
    {cmd::kSongInfo,
     "楽曲情報の設定(&F)",
     "曲名、著者、歌詞、コメントを設定\n楽曲情報の設定",
     {},
     R::NotPlaying},
    {cmd::kSettings,
     "ソフトウェア設定(&E)",
     "画像保存、midi保存、譜面の表記を設定\nソフトウェア設定",
     {},
     R::DocumentOpen},
    {cmd::kPrint, "印刷(&P)...", "作業中の譜面を印刷\n印刷", {"Ctrl+P"}, R::Print},
    {cmd::kPrintPreview, "印刷プレビュー(&V)", "印刷イメージを表示\n印刷プレビュー", {}, R::Print},
    {cmd::kPrintSetup,
     "プリンターの設定...",
     "プリンターと印刷オプションを設定\n印刷設定",
     {},
     R::Print},
    {cmd::kRecentFiles, "最近使ったファイル", "最近使った譜面ファイルを開く", {}, R::RecentFiles},
    {cmd::kAppExit,
     "アプリケーションの終了(&X)",
     "アプリケーションを終了、変更した譜面は保存を確認\n終了",
     {},
     R::Always},

    // Edit
    {cmd::kUndo,
     "元に戻す(&U)",
     "直前の編集を元に戻す\n元に戻す",
     {"Ctrl+Z", "Alt+Backspace"},
     R::Undo},
    {cmd::kRedo,
     "やり直し(&R)",
     "元に戻した編集をやり直す\nやり直し",
     {"Ctrl+Y", "Ctrl+Shift+Z"},
     R::Redo},
    {cmd::kCut,
     "切り取り(&T)",
     "選択した音符を切り取ってクリップボードへ\n切り取り",
     {"Ctrl+X", "Shift+Del"},
     R::EditCommand},
    {cmd::kCopy,
     "コピー(&C)",
     "選択した音符をクリップボードにコピー\nコピー",
     {"Ctrl+C", "Ctrl+Ins"},
     R::EditCommand},
    {cmd::kPaste,
     "貼り付け(&P)",
     "クリップボードの音符を挿入位置に貼り付け\n貼り付け",
     {"Ctrl+V", "Shift+Ins"},
     R::EditCommand},
    {cmd::kDelete, "削除(&D)", "選択した音符を削除\n削除", {"Del"}, R::EditCommand},
    {cmd::kTimeInsert, "時間挿入(&N)", "選択範囲に空白を追加\n時間挿入", {}, R::EditCommand},
    {cmd::kTimeDelete,
     "時間削除(&L)",
     "選択範囲を全てのトラックから削除して詰める\n時間削除",
     {},
     R::EditCommand},
    {cmd::kTimeSignatureInsert,
     "拍子挿入(&1)",
     "挿入位置の小節から拍子を変更\n拍子挿入",
     {},
     R::EditCommand},
    {cmd::kTimeSignatureModify,
     "拍子変更(&2)",
     "挿入位置の拍子を変更\n拍子変更",
     {},
     R::EditCommand},
    {cmd::kTimeSignatureDelete,
     "拍子削除(&3)",
     "挿入位置の拍子の指定を削除\n拍子削除",
     {},
     R::EditCommand},
    {cmd::kTempoInsert,
     "テンポ挿入(&4)",
     "挿入位置からテンポを変更\nテンポ挿入",
     {},
     R::EditCommand},
    {cmd::kTempoModify, "テンポ変更(&5)", "挿入位置のテンポを変更\nテンポ変更", {}, R::EditCommand},
    {cmd::kTempoDelete,
     "テンポ削除(&6)",
     "挿入位置のテンポの指定を削除\nテンポ削除",
     {},
     R::EditCommand},
    {cmd::kTuningInsert,
     "調律挿入(&7)",
     "挿入位置から編集中のトラックの調律を変更\n調律挿入",
     {},
     R::EditCommand},
    {cmd::kTuningModify, "調律変更(&8)", "挿入位置の調律を変更\n調律変更", {}, R::EditCommand},
    {cmd::kTuningDelete,
     "調律削除(&9)",
     "挿入位置の調律の指定を削除\n調律削除",
     {},
     R::EditCommand},
    {cmd::kRepeatInsert,
     "繰り返し記号挿入",
     "選択範囲に繰り返し記号を挿入\n繰り返し記号挿入",
     {},
     R::EditCommand},
    {cmd::kRepeatInsertCircle,
     "繰り返し記号（○表記）挿入",
     "選択範囲に○表記の繰り返し記号を挿入\n繰り返し記号（○表記）挿入",
     {},
     R::EditCommand},
    {cmd::kRepeatDelete,
     "繰り返し記号削除",
     "挿入位置の繰り返し記号を削除\n繰り返し記号削除",
     {},
     R::EditCommand},
    {cmd::kTriplet, "3連符の挿入", "挿入位置に3連符を挿入\n3連符の挿入", {}, R::EditCommand},
    {cmd::kQuintuplet, "5連符の挿入", "挿入位置に5連符を挿入\n5連符の挿入", {}, R::EditCommand},
    {cmd::kSextuplet, "6連符の挿入", "挿入位置に6連符を挿入\n6連符の挿入", {}, R::EditCommand},

    // Tracks and playback
    {cmd::kTrackAdd,
     "トラック追加(&A)",
     "編集中のトラックの後にトラックを追加\nトラック追加",
     {},
     R::EditNotPlaying},
    {cmd::kTrackDelete,
     "トラック削除(&D)",
     "編集中のトラックを削除\nトラック削除",
     {},
     R::TrackDelete},
    {cmd::kTrackSettings,
     "トラック設定(&T)",
     "編集中のトラックの名称と表記を設定\nトラック設定",
     {},
     R::EditNotPlaying},
    {cmd::kMute,
     "音量ミュート(&M)",
     "編集中のトラックの音量を0にする\n音量ミュート",
     {},
     R::EditMode},
    {cmd::kConvert,
     "西洋音階・和楽器譜変換(&C)",
     "トラックを別の楽器の譜面に書き換えて追加\n西洋音階・和楽器譜変換",
     {},
     R::EditNotPlaying},
    {cmd::kTranspose,
     "移調(&K)",
     "トラックの音符を半音単位で上下に移す\n移調",
     {},
     R::EditNotPlaying},
    {cmd::kPlayStop,
     "再生・停止(&S)",
     "譜面を再生、再生中は停止\n再生・停止",
     {"Space"},
     R::PlayStop},
    {cmd::kPlayLoop,
     "区間ループ再生(&L)",
     "選択した時間範囲を停止するまで繰り返し再生\n区間ループ再生",
     {},
     R::PlayLoop},
    {cmd::kPracticeListen,
     "聴いて練習(&P)",
     "演奏をマイクで聴いて譜面を追い、音符ごとに正しく吹けたか弾けたかを表示\n聴いて練習",
     {},
     R::PracticeListen},
    {cmd::kPlaySpeed, "", "再生速度を50%から150%の間で変更\n再生速度", {}, R::NotPlaying},
    {cmd::kNextTrack, "", "次の譜面を表示\n次のトラック", {}, R::DocumentOpen},
    {cmd::kPreviousTrack, "", "前の譜面を表示\n前のトラック", {}, R::DocumentOpen},
    {cmd::kTrackSelector, "", "編集するトラックを選択\nトラックの選択", {}, R::DocumentOpen},

    // View and window
    {cmd::kEditMode,
     "編集モード(&E)",
     "音符を編集する画面に切り替え\n編集モード",
     {},
     R::EditModeSwitch},
    {cmd::kFullScoreMode,
     "総譜表示モード(&A)",
     "全てのトラックを並べて表示\n総譜表示モード",
     {},
     R::FullScoreSwitch},
    {cmd::kToolbarList, "ツール バー(&T)", "ツール バーの表示と非表示を切り替え", {}, R::Always},
    {cmd::kStatusBar,
     "ステータス バー(&S)",
     "ステータス バーの表示と非表示を切り替え\nステータス バー",
     {},
     R::Always},
    {cmd::kToolbarReset,
     "ツールバーの初期化(&R)",
     "次回起動時にツールバーを初期状態に戻す\nツールバーの初期化",
     {},
     R::Always},
    {cmd::kCustomize,
     "カスタマイズ...",
     "ツールバーに表示するボタンを選択\nカスタマイズ",
     {},
     R::Always},
    {cmd::kNewWindow,
     "新しいウィンドウを開く(&N)",
     "作業中の譜面を表示するウィンドウをもう一つ開く\n新しいウィンドウを開く",
     {},
     R::DocumentOpen},
    {cmd::kWindowList,
     "ウィンドウ(&W)...",
     "開いているウィンドウの一覧を表示\nウィンドウ",
     {},
     R::Always},
    {cmd::kNextPane, "", "次のペインに切り替え\n次のペイン", {"F6"}, R::DocumentOpen},
    {cmd::kPreviousPane, "", "前のペインに切り替え\n前のペイン", {"Shift+F6"}, R::DocumentOpen},
    {cmd::kManual, "マニュアル(&M)", "操作マニュアルをブラウザーで開く\nマニュアル", {}, R::Always},
    {cmd::kPaneHelp,
     "この画面の説明(&H)",
     "選択中の画面の説明をマニュアルで開く\nこの画面の説明",
     {"F1"},
     R::Always},
    {cmd::kAbout,
     "バージョン情報(&A)...",
     "プログラムのバージョンと著作権を表示\nバージョン情報",
     {},
     R::Always},
};

// Each layout lists identifiers in display order, and kSeparator (0) draws a line. Here
// kRecentFiles stands for the recent-file submenu rather than a single item.
constexpr CommandId kFileMenu[] = {
    cmd::kFileNew,      cmd::kFileOpen,       cmd::kFileClose,      cmd::kFileSave,
    cmd::kFileSaveAs,   kSeparator,           cmd::kImageExport,    cmd::kMidiImport,
    cmd::kMidiExport,   cmd::kMusicXmlImport, cmd::kMusicXmlExport, kSeparator,
    cmd::kSongInfo,     cmd::kSettings,       kSeparator,           cmd::kPrint,
    cmd::kPrintPreview, cmd::kPrintSetup,     kSeparator,           cmd::kRecentFiles,
    kSeparator,         cmd::kAppExit};
// The edit menu has neither the circle-notation repeat insert nor the three tuplet commands. Only
// the grid context menus offer them.
constexpr CommandId kEditMenu[] = {cmd::kUndo,
                                   cmd::kRedo,
                                   kSeparator,
                                   cmd::kCut,
                                   cmd::kCopy,
                                   cmd::kPaste,
                                   cmd::kDelete,
                                   kSeparator,
                                   cmd::kTimeInsert,
                                   cmd::kTimeDelete,
                                   kSeparator,
                                   cmd::kTimeSignatureInsert,
                                   cmd::kTimeSignatureModify,
                                   cmd::kTimeSignatureDelete,
                                   cmd::kTempoInsert,
                                   cmd::kTempoModify,
                                   cmd::kTempoDelete,
                                   cmd::kTuningInsert,
                                   cmd::kTuningModify,
                                   cmd::kTuningDelete,
                                   kSeparator,
                                   cmd::kRepeatInsert,
                                   cmd::kRepeatDelete};
// In this menu, kToolbarList stands for the toolbar submenu.
constexpr CommandId kViewMenu[] = {cmd::kToolbarList, cmd::kStatusBar,     kSeparator,
                                   cmd::kEditMode,    cmd::kFullScoreMode, kSeparator,
                                   cmd::kToolbarReset};
// Play/stop, loop and listening practice are also on the track toolbar. Both places use the same
// table entry, so they are enabled and checked together.
constexpr CommandId kTrackMenu[] = {cmd::kTrackAdd,  cmd::kTrackDelete,   cmd::kTrackSettings,
                                    cmd::kMute,      kSeparator,          cmd::kConvert,
                                    cmd::kTranspose, kSeparator,          cmd::kPlayStop,
                                    cmd::kPlayLoop,  cmd::kPracticeListen};
constexpr CommandId kWindowMenu[] = {cmd::kNewWindow, kSeparator, cmd::kWindowList};
constexpr CommandId kHelpMenu[] = {cmd::kManual, cmd::kPaneHelp, kSeparator, cmd::kAbout};

// The menu bar, left to right. Each MenuSpec holds a span over one of the static arrays above, so
// the spans stay valid for the whole program.
constexpr MenuSpec kMenuBar[] = {
    {"ファイル(&F)", kFileMenu},  {"編集(&E)", kEditMenu},         {"表示(&V)", kViewMenu},
    {"トラック(&T)", kTrackMenu}, {"ウィンドウ(&W)", kWindowMenu}, {"ヘルプ(&H)", kHelpMenu},
};

constexpr CommandId kToolbar1[] = {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, kSeparator,
                                   cmd::kCut,     cmd::kCopy,     cmd::kPaste,    kSeparator,
                                   cmd::kPrint,   cmd::kAbout};
// The track toolbar includes kTrackSelector and kPlaySpeed, which stand for a drop-down and a spin
// box rather than buttons.
constexpr CommandId kToolbar2[] = {cmd::kNextTrack,     cmd::kPreviousTrack, cmd::kTrackSelector,
                                   cmd::kTrackSettings, kSeparator,          cmd::kPlayStop,
                                   cmd::kPlayLoop,      cmd::kPlaySpeed,     cmd::kPracticeListen};
constexpr ToolbarSpec kToolbars[] = {{kToolbarStandard, kToolbar1}, {kToolbarTrack, kToolbar2}};

// The full-score view's menu offers the three clipboard commands only.
constexpr CommandId kContextEdit[] = {cmd::kCut, cmd::kCopy, cmd::kPaste};
// Follows the edit menu from cut onwards in the same order, without undo and redo, and adds the
// three tuplet commands after a final separator.
constexpr CommandId kContextGrid[] = {cmd::kCut,
                                      cmd::kCopy,
                                      cmd::kPaste,
                                      cmd::kDelete,
                                      kSeparator,
                                      cmd::kTimeInsert,
                                      cmd::kTimeDelete,
                                      kSeparator,
                                      cmd::kTimeSignatureInsert,
                                      cmd::kTimeSignatureModify,
                                      cmd::kTimeSignatureDelete,
                                      cmd::kTempoInsert,
                                      cmd::kTempoModify,
                                      cmd::kTempoDelete,
                                      cmd::kTuningInsert,
                                      cmd::kTuningModify,
                                      cmd::kTuningDelete,
                                      kSeparator,
                                      cmd::kRepeatInsert,
                                      cmd::kRepeatDelete,
                                      kSeparator,
                                      cmd::kTriplet,
                                      cmd::kQuintuplet,
                                      cmd::kSextuplet};
// Identical to kContextGrid except that kRepeatInsertCircle follows kRepeatInsert.
constexpr CommandId kContextGridSanshin[] = {cmd::kCut,
                                             cmd::kCopy,
                                             cmd::kPaste,
                                             cmd::kDelete,
                                             kSeparator,
                                             cmd::kTimeInsert,
                                             cmd::kTimeDelete,
                                             kSeparator,
                                             cmd::kTimeSignatureInsert,
                                             cmd::kTimeSignatureModify,
                                             cmd::kTimeSignatureDelete,
                                             cmd::kTempoInsert,
                                             cmd::kTempoModify,
                                             cmd::kTempoDelete,
                                             cmd::kTuningInsert,
                                             cmd::kTuningModify,
                                             cmd::kTuningDelete,
                                             kSeparator,
                                             cmd::kRepeatInsert,
                                             cmd::kRepeatInsertCircle,
                                             cmd::kRepeatDelete,
                                             kSeparator,
                                             cmd::kTriplet,
                                             cmd::kQuintuplet,
                                             cmd::kSextuplet};

}  // namespace

// The returned span refers to the static array, so it stays valid for the program's lifetime.
std::span<const CommandSpec> commandTable() {
  return kCommands;
}

// A linear search in table order, where the first matching entry wins. The returned pointer refers
// into the static table, so it never needs freeing. It is null for any identifier the table does
// not hold.
const CommandSpec* findCommand(CommandId id) {
  const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                               [id](const CommandSpec& c) { return c.id == id; });
  return it == std::end(kCommands) ? nullptr : &*it;
}

// Returns the text before the first newline. With no newline, find returns npos and substr returns
// the whole prompt. For example, "A\nB" gives "A", and "A" gives "A".
std::string_view statusPrompt(std::string_view prompt) {
  return prompt.substr(0, prompt.find('\n'));
}

// Returns the text after the first newline, or the whole prompt when there is none. For example,
// "A\nB" gives "B". The recent-files and toolbar-list prompts have no newline, so their tooltip is
// the same text as their status prompt.
std::string_view tooltipText(std::string_view prompt) {
  const std::size_t lineBreak = prompt.find('\n');
  return lineBreak == std::string_view::npos ? prompt : prompt.substr(lineBreak + 1);
}

std::span<const MenuSpec> mainMenus() {
  return kMenuBar;
}

std::span<const ToolbarSpec> toolbars() {
  return kToolbars;
}

// Any other menu number gives an empty span, meaning no items.
std::span<const CommandId> contextMenu(int32_t menuId) {
  switch (menuId) {
    case kContextMenuEdit:
      return kContextEdit;
    case kContextMenuGrid:
      return kContextGrid;
    case kContextMenuGridSanshin:
      return kContextGridSanshin;
    default:
      return {};
  }
}

int32_t editContextMenuId(const CkanataDoc& doc) {
  // hasTrack is checked first so that currentTrackRecord is read only for an existing track. With
  // no current track, the function picks the plain grid menu (kContextMenuGrid).
  const bool sanshin =
      doc.score().hasTrack(doc.currentTrack()) && doc.currentTrackRecord().kind == kKindSanshin;
  return sanshin ? kContextMenuGridSanshin : kContextMenuGrid;
}

std::string contextMenuText(int32_t menuId, CommandId id) {
  // This is the one relabelled entry. In the sanshin grid menu, kRepeatInsert gets a fixed text of
  // its own with no shortcut, while the menu bar and the plain grid menu keep the table text.
  if (menuId == kContextMenuGridSanshin && id == cmd::kRepeatInsert)
    return "繰り返し記号（△表記）挿入";
  const CommandSpec* entry = findCommand(id);
  // Every other command uses its menu bar label, shortcut included. An identifier the table does
  // not hold gives an empty string.
  return entry == nullptr ? std::string() : menuLabel(*entry);
}

std::string menuLabel(const CommandSpec& entry) {
  std::string label(entry.menuText);
  // Only the first shortcut follows the tab. For example, Undo's label ends in "\tCtrl+Z", and its
  // second shortcut, Alt+Backspace, does not appear in the label.
  if (!entry.shortcuts[0].empty()) label.append("\t").append(entry.shortcuts[0]);
  return label;
}

}  // namespace kanata
