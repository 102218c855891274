#pragma once
// Texts of the application frame that only the window uses: the application title, toolbar and
// menu names, the toolbar-reset question and the texts of failures the score layers report
// without a text of their own.

#include <string_view>

#include "core/bilingual.h"

namespace kanata {

// The name the settings store is kept under, the same in every language.
inline constexpr std::string_view kSettingsName = "彼方歌道";
// String 57344: the application title.
inline constexpr Bilingual kAppTitle{"彼方歌道", "Kanata"};
// String 124: the title of both toolbars.
inline constexpr Bilingual kToolbarTitle{"標準", "Standard"};
// String 306: the name of context menu 119 (cut, copy, paste).
inline constexpr Bilingual kEditContextMenuName{"編集", "Edit"};
// String 32846: asked before the toolbar reset.
inline constexpr Bilingual kToolbarResetQuestion{
    "次回ソフトを起動する時に、ツールバーを初期状態に戻します。よろしいですか？",
    "The toolbars will be put back as they were when the program next starts. Continue?"};

// The document type of the score files.
inline constexpr Bilingual kScoreFileFilter{"彼方歌道 楽譜ファイル (*.knt)",
                                            "Kanata score (*.knt)"};
inline constexpr std::string_view kScoreFileExtension = "knt";

// MIDI files.
inline constexpr std::string_view kMidiSaveFilter = "Standard MIDI File (*.mid)|*.mid||";
inline constexpr std::string_view kMidiOpenFilter =
    "Standard MIDI File (*.mid; *.midi)|*.mid; *.midi||";
inline constexpr std::string_view kMidiExtension = "mid";

// MusicXML files.
inline constexpr std::string_view kMusicXmlOpenFilter =
    "MusicXML (*.musicxml; *.xml; *.mxl)|*.musicxml; *.xml; *.mxl||";
inline constexpr Bilingual kMusicXmlSaveFilter{
    "MusicXML (*.musicxml)|*.musicxml|圧縮 MusicXML (*.mxl)|*.mxl||",
    "MusicXML (*.musicxml)|*.musicxml|Compressed MusicXML (*.mxl)|*.mxl||"};
inline constexpr std::string_view kMusicXmlExtension = "musicxml";
inline constexpr Bilingual kMusicXmlSaveFailed{"MusicXMLファイルを保存できませんでした。",
                                               "The MusicXML file could not be saved."};
inline constexpr Bilingual kMusicXmlLyricsQuestion{
    "このパートの歌詞を歌詞トラックとして読み込みますか？",
    "Read this part's lyrics as a lyrics track?"};

// Failures the score layers report only with a detail: the window adds a first line.
inline constexpr Bilingual kSaveFailed{"ファイルを保存できませんでした。",
                                       "The file could not be saved."};
inline constexpr Bilingual kPrintFailed{"印刷できませんでした。",
                                        "The score could not be printed."};
inline constexpr Bilingual kPagesFailed{"次のページを保存できませんでした。",
                                        "This page could not be saved:"};
inline constexpr Bilingual kMidiSaveFailed{"midiファイルを保存できませんでした。",
                                           "The MIDI file could not be saved."};
// Unsaved changes, asked before a document window closes; %1 is the document's name.
inline constexpr Bilingual kSaveChangesQuestion{"%1 への変更を保存しますか？",
                                                "Save the changes to %1?"};

// A score too long for one playback (a crafted repeat count) plays its beginning.
inline constexpr Bilingual kPlaybackTruncated{
    "譜面が長すぎるため、最初の部分だけを再生します。",
    "The score is too long to play whole, so only its beginning is played."};

// The image export for a track whose page form cannot be drawn yet.
inline constexpr Bilingual kPagesNotDrawn{"このトラックの譜面は、まだ画像に保存できません。",
                                          "This track's notation cannot be saved as images yet."};

// Progress of the image export: the page written and the page count.
inline constexpr Bilingual kPageProgress{"ページを保存しています (%1 / %2)",
                                         "Saving pages (%1 / %2)"};

// The built-in synthesizer could not sound: playback goes on silently. The second is followed by
// the reason (the SoundFont that could not be read).
inline constexpr Bilingual kNoAudioDevice{
    "音声を出力する装置が見つからないため、音を出さずに再生します。",
    "No audio output device was found, so playback is silent."};
inline constexpr Bilingual kSynthUnavailable{
    "音源を準備できないため、音を出さずに再生します: ",
    "The synthesizer could not be prepared, so playback is silent: "};

// Autosave: the recovery folder could not be set up, or a recovery file not written; each is
// followed by the reason.
inline constexpr Bilingual kAutosaveUnavailable{"自動保存を使用できません: ",
                                                "Autosave cannot be used: "};
inline constexpr Bilingual kAutosaveFailed{"自動保存できませんでした: ", "Autosave failed: "};

// The window list (cmd::kWindowList) and the toolbar customisation (cmd::kCustomize).
inline constexpr Bilingual kWindowListCaption{"ウィンドウ", "Windows"};
inline constexpr Bilingual kActivateWindow{"アクティブ化(&A)", "&Activate"};
inline constexpr Bilingual kCloseWindow{"ウィンドウを閉じる(&C)", "&Close Window"};
inline constexpr Bilingual kCustomizeCaption{"カスタマイズ", "Customize"};

}  // namespace kanata
