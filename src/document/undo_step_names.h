#pragma once
// The names undo steps carry: the status bar and the edit menu show them ("元に戻す: 音符の移動",
// "Undo: Move Notes"). Every command that pushes an undo step names it from this table.

#include "core/bilingual.h"

namespace kanata::step {

// Notes on the grid and through the clipboard.
inline constexpr Bilingual kNoteEntry{"音符の入力", "Enter Note"};
inline constexpr Bilingual kNoteMove{"音符の移動", "Move Notes"};
inline constexpr Bilingual kNoteResize{"音符の長さの変更", "Change Note Length"};
inline constexpr Bilingual kNoteDelete{"音符の削除", "Delete Notes"};
inline constexpr Bilingual kCut{"切り取り", "Cut"};
inline constexpr Bilingual kPaste{"貼り付け", "Paste"};
inline constexpr Bilingual kTuplet{"連符の挿入", "Insert Tuplet"};
// Time and the lists of the score.
inline constexpr Bilingual kTimeInsert{"時間挿入", "Insert Time"};
inline constexpr Bilingual kTimeDelete{"時間削除", "Delete Time"};
inline constexpr Bilingual kTimeSignatureInsert{"拍子挿入", "Insert Time Signature"};
inline constexpr Bilingual kTimeSignatureDelete{"拍子削除", "Delete Time Signature"};
inline constexpr Bilingual kTempoInsert{"テンポ挿入", "Insert Tempo"};
inline constexpr Bilingual kTempoDelete{"テンポ削除", "Delete Tempo"};
inline constexpr Bilingual kTuningInsert{"調律挿入", "Insert Tuning"};
inline constexpr Bilingual kTuningDelete{"調律削除", "Delete Tuning"};
inline constexpr Bilingual kRepeatInsert{"繰り返し記号挿入", "Insert Repeat Mark"};
inline constexpr Bilingual kRepeatDelete{"繰り返し記号削除", "Delete Repeat Mark"};
// Tracks.
inline constexpr Bilingual kTrackAdd{"トラックの追加", "Add Track"};
inline constexpr Bilingual kTrackDelete{"トラックの削除", "Delete Track"};
inline constexpr Bilingual kConversion{"譜面の変換", "Convert Notation"};
inline constexpr Bilingual kTransposition{"移調", "Transpose"};
inline constexpr Bilingual kMidiImport{"midiファイルの読み込み", "Read MIDI File"};

}  // namespace kanata::step
