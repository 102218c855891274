#pragma once
// Texts of the application frame that only the window uses: the application title, toolbar and
// menu names, the toolbar-reset question and the texts of failures the score layers report
// without a text of their own.

#include <string_view>

namespace kanata {

// String 57344: the application title. It also names the settings store.
inline constexpr std::string_view kAppTitle = "彼方歌道";
// String 124: the title of both toolbars.
inline constexpr std::string_view kToolbarTitle = "標準";
// String 306: the name of context menu 119 (cut, copy, paste).
inline constexpr std::string_view kEditContextMenuName = "編集";
// String 32846: asked before the toolbar reset.
inline constexpr std::string_view kToolbarResetQuestion =
    "次回ソフトを起動する時に、ツールバーを初期状態に戻します。よろしいですか？";

// The document type of the score files.
inline constexpr std::string_view kScoreFileFilter = "彼方歌道 楽譜ファイル (*.knt)";
inline constexpr std::string_view kScoreFileExtension = "knt";

// MIDI files.
inline constexpr std::string_view kMidiSaveFilter = "Standard MIDI File (*.mid)|*.mid||";
inline constexpr std::string_view kMidiOpenFilter =
    "Standard MIDI File (*.mid; *.midi)|*.mid; *.midi||";
inline constexpr std::string_view kMidiExtension = "mid";

// MusicXML files.
inline constexpr std::string_view kMusicXmlOpenFilter =
    "MusicXML (*.musicxml; *.xml; *.mxl)|*.musicxml; *.xml; *.mxl||";
inline constexpr std::string_view kMusicXmlSaveFilter =
    "MusicXML (*.musicxml)|*.musicxml|圧縮 MusicXML (*.mxl)|*.mxl||";
inline constexpr std::string_view kMusicXmlExtension = "musicxml";
inline constexpr std::string_view kMusicXmlSaveFailed = "MusicXMLファイルを保存できませんでした。";
inline constexpr std::string_view kMusicXmlLyricsQuestion =
    "このパートの歌詞を歌詞トラックとして読み込みますか？";

// Failures the score layers report only with a detail: the window adds a first line.
inline constexpr std::string_view kSaveFailed = "ファイルを保存できませんでした。";
inline constexpr std::string_view kPrintFailed = "印刷できませんでした。";
inline constexpr std::string_view kPagesFailed = "次のページを保存できませんでした。";
inline constexpr std::string_view kMidiSaveFailed = "midiファイルを保存できませんでした。";
// Unsaved changes, asked before a document window closes; %1 is the document's name.
inline constexpr std::string_view kSaveChangesQuestion = "%1 への変更を保存しますか？";

// A score too long for one playback (a crafted repeat count) plays its beginning.
inline constexpr std::string_view kPlaybackTruncated =
    "譜面が長すぎるため、最初の部分だけを再生します。";

// The image export for a track whose page form cannot be drawn yet.
inline constexpr std::string_view kPagesNotDrawn =
    "このトラックの譜面は、まだ画像に保存できません。";

// Progress of the image export: the page written and the page count.
inline constexpr std::string_view kPageProgress = "ページを保存しています (%1 / %2)";

// The built-in synthesizer could not sound: playback goes on silently. The second is followed by
// the reason (the SoundFont that could not be read).
inline constexpr std::string_view kNoAudioDevice =
    "音声を出力する装置が見つからないため、音を出さずに再生します。";
inline constexpr std::string_view kSynthUnavailable =
    "音源を準備できないため、音を出さずに再生します: ";

// Autosave: the recovery folder could not be set up, or a recovery file not written; each is
// followed by the reason.
inline constexpr std::string_view kAutosaveUnavailable = "自動保存を使用できません: ";
inline constexpr std::string_view kAutosaveFailed = "自動保存できませんでした: ";

// The window list (cmd::kWindowList) and the toolbar customisation (cmd::kCustomize).
inline constexpr std::string_view kWindowListCaption = "ウィンドウ";
inline constexpr std::string_view kActivateWindow = "アクティブ化(&A)";
inline constexpr std::string_view kCloseWindow = "ウィンドウを閉じる(&C)";
inline constexpr std::string_view kCustomizeCaption = "カスタマイズ";

}  // namespace kanata
