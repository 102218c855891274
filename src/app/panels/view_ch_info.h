#pragma once
// The track information pane: the current track's instrument (with its school or notation
// style) and its name, in large type at the top of the left column.

#include <QSize>
#include <QWidget>
#include <string>

#include "document/document_change.h"

namespace kanata {

class CkanataDoc;

// The pane's two lines for the current track: the instrument name, with the school of a
// shakuhachi or the style of a shamisen in parentheses, and the track's name. Both empty when
// the document has no current track.
struct TrackInfoTexts {
  std::string instrument;
  std::string name;
};
TrackInfoTexts trackInfoTexts(const CkanataDoc& doc);

class CkanataViewChInfo : public QWidget {
  Q_OBJECT

 public:
  // doc must outlive the pane.
  explicit CkanataViewChInfo(CkanataDoc& doc, QWidget* parent = nullptr);
  ~CkanataViewChInfo() override;
  CkanataViewChInfo(const CkanataViewChInfo&) = delete;
  CkanataViewChInfo& operator=(const CkanataViewChInfo&) = delete;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);

  CkanataDoc& doc_;
  int subscription_ = 0;
};

}  // namespace kanata
