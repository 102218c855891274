#pragma once
// The notation preview of the edit mode: the current track's strip, 220 px high, with the
// Western-staff renderer. Its offset and play cursor are those of every time-axis strip.

#include <QSize>
#include <cstdint>
#include <span>
#include <vector>

#include "app/strips/strip_tiles.h"
#include "app/strips/time_axis_strip.h"
#include "app/strips/verdict_layer.h"
#include "document/app_settings.h"
#include "document/document_change.h"

namespace kanata {

class CkanataDoc;

class CkanataViewScore : public TimeAxisStrip {
  Q_OBJECT

 public:
  // doc and settings must outlive the view.
  CkanataViewScore(CkanataDoc& doc, const AppSettings& settings, QWidget* parent = nullptr);
  ~CkanataViewScore() override;
  CkanataViewScore(const CkanataViewScore&) = delete;
  CkanataViewScore& operator=(const CkanataViewScore&) = delete;

  // The player's query: the width it may show (client width plus a scroll bar's extent).
  int queryWidth() const;

  // For tests: tiles drawn so far (a cached tile is not drawn again).
  uint64_t tilesDrawn() const { return tiles_.tilesDrawn(); }

  QSize sizeHint() const override;

  // The practice's verdicts over the notation; empty: none shown.
  void setVerdictMarks(std::vector<VerdictMark> marks);
  std::span<const VerdictMark> verdictMarks() const { return verdictMarks_; }

 public slots:
  // The settings changed: draw the notation again.
  void redrawAll();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);

  CkanataDoc& doc_;
  const AppSettings& settings_;
  StripTiles tiles_;
  std::vector<VerdictMark> verdictMarks_;
  int subscription_ = 0;
};

}  // namespace kanata
