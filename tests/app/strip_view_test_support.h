#pragma once
// Scores and reference pictures for the notation panes: a pane's pixels are compared with the
// same region of a strip drawn whole, in one piece, without a window.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/strips/strip_tiles.h"
#include "core/score.h"
#include "document/app_settings.h"
#include "document/kanata_doc.h"
#include "render/families/renderer_set.h"
#include "render/kit/qt_canvas.h"

namespace kanata::test {

inline ScoreEvent stripNote(int32_t track, Tick pos, Tick len, std::vector<int32_t> values) {
  ScoreEvent e;
  e.track = track;
  e.pos = pos;
  e.len = len;
  e.count = static_cast<int32_t>(values.size());
  for (int32_t value : values)
    e.items.emplace_back(ShakuhachiItem{value, 0, 0});
  return e;
}

inline ScoreEvent stripComment(int32_t track, Tick pos, std::string text) {
  ScoreEvent e;
  e.track = track;
  e.pos = pos;
  e.type = EventType::Text;
  e.text = std::move(text);
  return e;
}

// Shakuhachi tracks (or the given kinds) about 6000 px wide, with marks lying across the tile
// edges: notes, triplets, tuning boxes, comments, a repeat and a tie.
inline Score stripScore(std::vector<InstrumentKind> kinds = {0, 0, 0}) {
  Score score;
  for (std::size_t t = 0; t < kinds.size(); ++t) {
    score.tracks.push_back(Track{.kind = kinds[t], .style = static_cast<int32_t>(t % 2)});
    score.trackNames.push_back("track " + std::to_string(t));
    score.tunings.push_back(
        {.track = static_cast<int32_t>(t), .pos = 80 + 3 * static_cast<int32_t>(t)});
  }
  score.beats = {{0, 4, 4}, {8, 3, 4}};
  score.repeats = {{.pos = 160, .span = 64, .count = 2}};
  for (int32_t t = 0; t < static_cast<int32_t>(kinds.size()); ++t) {
    for (Tick pos = 0; pos < 840; pos += 8) {
      if (pos % 48 == 16) {
        score.events.push_back(stripNote(t, pos, 8, {2 + t, 7, 12}));
      } else {
        score.events.push_back(stripNote(t, pos, 8, {(pos / 8 + 5 * t) % 28}));
      }
      if (pos % 168 == 80) score.events.push_back(stripComment(t, pos + 3, "コメントABC"));
    }
    ScoreEvent tie;
    tie.track = t;
    tie.pos = 170;
    tie.len = 12;
    tie.type = EventType::Tie;
    score.events.push_back(tie);
  }
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) {
                     return a.pos != b.pos ? a.pos < b.pos : a.track < b.track;
                   });
  return score;
}

inline void loadScore(CkanataDoc& doc, Score score) {
  doc.scoreForEdit() = std::move(score);
  doc.scoreEdited(true, false);
}

// The strips of tracks drawn whole, one below the other, each ending in a black line when asked.
inline QImage wholeStrips(const Score& score, const std::vector<int>& tracks, bool withWesternStaff,
                          bool bottomLines, const AppSettings& settings = {}) {
  const RendererSet renderers(withWesternStaff);
  const int width = stripContentWidth(score);
  QImage image(width, kStripHeight * static_cast<int>(tracks.size()), QImage::Format_RGB32);
  image.fill(Qt::white);
  for (std::size_t row = 0; row < tracks.size(); ++row) {
    QImage strip(width, kStripHeight, QImage::Format_RGB32);
    strip.fill(Qt::white);
    if (const NotationRenderer* renderer = renderers.forTrack(score, tracks[row])) {
      QtCanvas canvas(strip);
      renderer->drawStrip(canvas, score, tracks[row], {width, kStripHeight}, settings);
    }
    QPainter painter(&image);
    const int top = kStripHeight * static_cast<int>(row);
    painter.drawImage(0, top, strip);
    if (bottomLines) painter.fillRect(0, top + kStripHeight - 1, width, 1, Qt::black);
  }
  return image;
}

inline QImage rgb(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the two pictures differ, or none when they are equal.
inline std::optional<QPoint> firstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QPoint(-1, -1);
  const QImage left = rgb(a);
  const QImage right = rgb(b);
  for (int y = 0; y < left.height(); ++y) {
    for (int x = 0; x < left.width(); ++x) {
      if (left.pixel(x, y) != right.pixel(x, y)) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

inline std::string describe(const std::optional<QPoint>& difference) {
  if (!difference) return "equal";
  return "first difference at (" + std::to_string(difference->x()) + ", " +
         std::to_string(difference->y()) + ")";
}

// Whether every pixel of column x is colour.
inline bool columnIs(const QImage& image, int x, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) return false;
  }
  return true;
}

}  // namespace kanata::test
