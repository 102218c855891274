/*
 * Edits the song's title, author, lyrics and comment: two single-line edits and two multi-line
 * edits in a form, followed by a notice label and the OK and キャンセル buttons. The multi-line texts
 * are converted from the score's CR LF breaks to LF on the way in, by editorLineBreaks, and back
 * on the way out, by storedLineBreaks. accept() writes all four texts into values_ before closing,
 * and the caller reads them through values().
 */
#include "app/dialogs/dialog_file_info.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 344;
constexpr int32_t kIdTitle = 1013;
constexpr int32_t kIdAuthor = 1014;
constexpr int32_t kIdLyrics = 1015;
constexpr int32_t kIdComment = 1016;

QLineEdit* makeLineEdit(int32_t id, const std::string& text, QWidget* parent) {
  auto* edit = new QLineEdit(qtText(text), parent);
  edit->setObjectName(controlName(id));
  return edit;
}

QPlainTextEdit* makeTextEdit(int32_t id, const std::string& stored, QWidget* parent) {
  auto* edit = new QPlainTextEdit(qtText(editorLineBreaks(stored)), parent);
  edit->setObjectName(controlName(id));
  // As in any dialog, Tab moves on to the next control.
  edit->setTabChangesFocus(true);
  return edit;
}

// What the edit holds, in the score's form; the stored text itself when the user left it alone,
// so its line breaks come back exactly as they were.
std::string storedText(const QPlainTextEdit* edit, const std::string& stored) {
  const std::string edited = stdText(edit->toPlainText());
  // Comparing against the LF form of the stored text keeps the original breaks of an untouched
  // text. A stored "a\rb" is shown as "a\nb"; if the user leaves it alone it comes back as "a\rb",
  // not "a\r\nb".
  return edited == editorLineBreaks(stored) ? stored : storedLineBreaks(edited);
}

}  // namespace

std::string editorLineBreaks(std::string_view stored) {
  std::string text;
  text.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\r') {
      text += '\n';
      // A CR followed by LF counts as one break: "a\r\nb" becomes "a\nb", and a lone CR in "a\rb"
      // also becomes "a\nb".
      if (i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
    } else {
      text += stored[i];
    }
  }
  return text;
}

std::string storedLineBreaks(std::string_view edited) {
  std::string text;
  text.reserve(edited.size());
  for (char c : edited) {
    if (c == '\n') {
      // Each LF becomes two bytes, so "a\nb" is stored as "a\r\nb"; any other character, CR
      // included, passes through as it is.
      text += "\r\n";
    } else {
      text += c;
    }
  }
  return text;
}

CkanataDialogFileInfo::CkanataDialogFileInfo(const SongInfo& values, QWidget* parent)
    : TextEntryDialog(parent), values_(values) {
  setUpDialog(this, kResource, Bilingual{"楽曲情報の設定", "Piece Information"});
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  title_ = makeLineEdit(kIdTitle, values_.title, this);
  author_ = makeLineEdit(kIdAuthor, values_.author, this);
  lyrics_ = makeTextEdit(kIdLyrics, values_.lyrics, this);
  comment_ = makeTextEdit(kIdComment, values_.comment, this);
  fields->addRow(makeStatic(Bilingual{"楽曲の名称", "Title"}, this), title_);
  fields->addRow(makeStatic(Bilingual{"著者情報", "Author"}, this), author_);
  fields->addRow(makeStatic(Bilingual{"歌詞情報", "Lyrics"}, this), lyrics_);
  fields->addRow(makeStatic(Bilingual{"コメント", "Comment"}, this), comment_);
  layout->addLayout(fields);
  layout->addWidget(noticeLabel());
  addOkCancel(this, layout);

  // Each edit is paired with its own limit: title 64, author 128, lyrics 1024 and comment 1024.
  guardTextInput(title_, kSongTitleMaxLength);
  guardTextInput(author_, kSongAuthorMaxLength);
  guardTextInput(lyrics_, kSongLyricsMaxLength);
  guardTextInput(comment_, kSongCommentMaxLength);
}

void CkanataDialogFileInfo::accept() {
  // The single-line texts are taken as they stand; only the multi-line ones go through storedText.
  values_.title = stdText(title_->text());
  values_.author = stdText(author_->text());
  values_.lyrics = storedText(lyrics_, values_.lyrics);
  values_.comment = storedText(comment_, values_.comment);
  QDialog::accept();
}

}  // namespace kanata
