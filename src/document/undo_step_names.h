#pragma once
// The names undo steps carry: the status bar and the edit menu show them ("元に戻す: 音符の移動").
// Every command that pushes an undo step names it from this table.

#include <string_view>

namespace kanata::step {

// Notes on the grid and through the clipboard.
inline constexpr std::string_view kNoteEntry = "音符の入力";
inline constexpr std::string_view kNoteMove = "音符の移動";
inline constexpr std::string_view kNoteResize = "音符の長さの変更";
inline constexpr std::string_view kNoteDelete = "音符の削除";
inline constexpr std::string_view kCut = "切り取り";
inline constexpr std::string_view kPaste = "貼り付け";
inline constexpr std::string_view kTuplet = "連符の挿入";
// Time and the lists of the score.
inline constexpr std::string_view kTimeInsert = "時間挿入";
inline constexpr std::string_view kTimeDelete = "時間削除";
inline constexpr std::string_view kTimeSignatureInsert = "拍子挿入";
inline constexpr std::string_view kTimeSignatureDelete = "拍子削除";
inline constexpr std::string_view kTempoInsert = "テンポ挿入";
inline constexpr std::string_view kTempoDelete = "テンポ削除";
inline constexpr std::string_view kTuningInsert = "調律挿入";
inline constexpr std::string_view kTuningDelete = "調律削除";
inline constexpr std::string_view kRepeatInsert = "繰り返し記号挿入";
inline constexpr std::string_view kRepeatDelete = "繰り返し記号削除";
// Tracks.
inline constexpr std::string_view kTrackAdd = "トラックの追加";
inline constexpr std::string_view kTrackDelete = "トラックの削除";
inline constexpr std::string_view kConversion = "譜面の変換";
inline constexpr std::string_view kTransposition = "移調";
inline constexpr std::string_view kMidiImport = "midiファイルの読み込み";

}  // namespace kanata::step
