#pragma once
// Small builders for the strip tests: tracks, events and the calls they are expected to make.

#include <string>
#include <utility>
#include <vector>

#include "core/score.h"
#include "render/kit/draw_call.h"
#include "render/kit/recording_canvas.h"

namespace kanata::testing {

inline constexpr int kStripHeight = 220;
inline constexpr int kCentre = kStripHeight / 2;

inline Track trackOfKind(InstrumentKind kind, int32_t style = 0) {
  Track track;
  track.kind = kind;
  track.style = style;
  return track;
}

// A note group of any family's items; a braced list of fields is read as shakuhachi items.
template <typename Item = ShakuhachiItem>
ScoreEvent group(int32_t track, Tick pos, Tick len, std::vector<Item> items) {
  ScoreEvent e;
  e.track = track;
  e.pos = pos;
  e.len = len;
  e.type = EventType::Note;
  e.count = static_cast<int32_t>(items.size());
  for (Item& item : items)
    e.items.emplace_back(std::move(item));
  return e;
}

inline ScoreEvent note(int32_t track, Tick pos, Tick len, int32_t value, int32_t variant = 0,
                       int32_t fingering = 0) {
  return group(track, pos, len, {{value, variant, fingering}});
}

inline ScoreEvent rest(int32_t track, Tick pos, Tick len) {
  return note(track, pos, len, -1);
}

inline ScoreEvent eventOf(EventType type, int32_t track, Tick pos, Tick len = 0) {
  ScoreEvent e;
  e.track = track;
  e.pos = pos;
  e.len = len;
  e.type = type;
  return e;
}

inline ScoreEvent comment(int32_t track, Tick pos, std::string text) {
  ScoreEvent e = eventOf(EventType::Text, track, pos);
  e.text = std::move(text);
  return e;
}

inline ScoreEvent lyric(int32_t track, Tick pos, std::string text) {
  ScoreEvent e = eventOf(EventType::Text, track, pos);
  e.lyric = std::move(text);
  return e;
}

inline Score scoreOf(std::vector<Track> tracks, std::vector<ScoreEvent> events,
                     std::vector<BeatEntry> beats = {{0, 4, 4}}) {
  Score score;
  score.trackNames.resize(tracks.size());
  score.tracks = std::move(tracks);
  score.events = std::move(events);
  score.beats = std::move(beats);
  return score;
}

inline DrawCall lineCall(int x0, int y0, int x1, int y1, Pen pen = kBlackPen) {
  return LineCall{{x0, y0}, {x1, y1}, pen};
}

inline DrawCall blitCall(int sheet, int column, int row, int x, int y, int cell = 30) {
  return BlitCall{sheet, {column, row, cell, cell}, {x, y}};
}

inline DrawCall textCall(int x, int y, std::string_view text, const Font& font) {
  return horizontalTextCall({x, y}, text, font, kBlack);
}

inline bool isBeatLine(const DrawCall& call) {
  const auto* line = std::get_if<LineCall>(&call);
  return line != nullptr && line->pen == kBeatLinePen;
}

// Measure lines: black, vertical, from c − 20 to c + 20.
inline bool isMeasureLine(const DrawCall& call) {
  const auto* line = std::get_if<LineCall>(&call);
  return line != nullptr && line->pen == kBlackPen && line->from.x == line->to.x &&
         line->from.y == kCentre - 20 && line->to.y == kCentre + 20;
}

// The calls after the beat and measure lines: what the events put on the strip.
// The white under a glyph where a measure or repeat line meets it: it goes with the line.
inline bool isKnockout(const DrawCall& call) {
  const auto* fill = std::get_if<FillRectCall>(&call);
  return fill != nullptr && fill->brush == kWhiteBrush;
}

inline std::vector<DrawCall> eventCalls(const RecordingCanvas& canvas) {
  std::vector<DrawCall> found;
  for (const DrawCall& call : canvas.calls()) {
    if (!isBeatLine(call) && !isMeasureLine(call) && !isKnockout(call)) found.push_back(call);
  }
  return found;
}

inline std::string listing(const std::vector<DrawCall>& calls) {
  std::string text;
  for (const DrawCall& call : calls)
    text += describe(call) + "\n";
  return text;
}

}  // namespace kanata::testing
