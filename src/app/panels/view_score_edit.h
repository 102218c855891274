#pragma once
// The note property panel: the bottom pane of the left column. For the one note selected in the
// grid it shows what the note's instrument lets the user set that the grid row does not fix,
// and writes every change into the document as one named undo step (typing into one text box
// is one step per box and note). What is shown and what is written come from
// document/note_panel_sections.h; this pane places the controls and wires them.

#include <QImage>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/panels/note_panel_layout.h"
#include "document/document_change.h"
#include "document/note_objects.h"
#include "document/note_panel_sections.h"

class QLabel;

namespace kanata {

class CkanataDoc;
class NotePanelPage;

class CkanataViewScoreEdit : public QScrollArea {
  Q_OBJECT

 public:
  // doc must outlive the pane.
  explicit CkanataViewScoreEdit(CkanataDoc& doc, QWidget* parent = nullptr);
  ~CkanataViewScoreEdit() override;
  CkanataViewScoreEdit(const CkanataViewScoreEdit&) = delete;
  CkanataViewScoreEdit& operator=(const CkanataViewScoreEdit&) = delete;

  QSize sizeHint() const override;

  // The control with this id (20000..29000), null when the panel does not show it now.
  QWidget* control(int32_t id) const;
  // Whether the caption is black: exactly one note is being edited.
  bool hasNote() const { return note_.has_value(); }
  // The last explanation of refused input, empty while nothing was refused.
  QString inputNotice() const { return notice_; }

 public slots:
  // The grid's selection changed, or the document did: show the edited note's sections.
  void refresh();

 signals:
  // Characters typed or pasted into a text box were left out; `message` says which and why.
  void inputRefused(const QString& message);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  // The edited note when it names a sub-note of the score; none otherwise.
  std::optional<NoteRef> editedNote() const;
  void rebuild();
  void createControl(const PanelControl& control);
  void showValues();
  void place();
  void write(const PanelControl& control, int32_t choice);
  void writeText(const PanelControl& control, const QString& text);
  void showNotice(const QString& message);

  CkanataDoc& doc_;
  int subscription_ = 0;
  NotePanelPage* page_ = nullptr;
  std::optional<NoteRef> note_;
  std::vector<PanelSection> sections_;
  std::vector<int32_t> ids_;
  std::vector<QWidget*> controls_;  // children of page_, parallel to ids_
  NotePanelLayout layout_;
  QImage picture_;
  int pictureId_ = 0;
  QLabel* noticeLabel_ = nullptr;
  QString notice_;
  // The text box whose typing goes into the step its first change opened, and for which note.
  std::optional<std::pair<int32_t, NoteRef>> openTextStep_;
  bool writing_ = false;  // the document's notices come from our own write
};

}  // namespace kanata
