#pragma once
// The song-information dialog (344, "楽曲情報の設定"): title, author, lyrics and comment.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/dialogs/dialog_text_entry.h"
#include "core/score.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kanata {

inline constexpr int32_t kSongTitleMaxLength = 64;
inline constexpr int32_t kSongAuthorMaxLength = 128;
inline constexpr int32_t kSongLyricsMaxLength = 1024;
inline constexpr int32_t kSongCommentMaxLength = 1024;

// The score keeps the line breaks of lyrics and comment as CR LF; an edit box uses LF.
std::string editorLineBreaks(std::string_view stored);  // CR LF and lone CR become LF
std::string storedLineBreaks(std::string_view edited);  // LF becomes CR LF

class CkanataDialogFileInfo : public TextEntryDialog {
 public:
  explicit CkanataDialogFileInfo(const SongInfo& values = {}, QWidget* parent = nullptr);

  // The four texts after OK (a multi-line text the user did not change comes back exactly as
  // given); the values given otherwise.
  const SongInfo& values() const { return values_; }
  void accept() override;

 private:
  SongInfo values_;
  QLineEdit* title_ = nullptr;
  QLineEdit* author_ = nullptr;
  QPlainTextEdit* lyrics_ = nullptr;
  QPlainTextEdit* comment_ = nullptr;
};

}  // namespace kanata
