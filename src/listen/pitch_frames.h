#pragma once
// What is heard, 20 ms at a time: pitch with its confidence (aubio's YIN), the level, and
// whether a new attack (an onset) begins in the frame. Sound arrives at any rate and is
// resampled to the analysis rate first.

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/result.h"

namespace kanata::listen {

inline constexpr int32_t kAnalysisRate = 16000;
inline constexpr int32_t kHopSamples = 320;  // 20 ms
inline constexpr int32_t kFrameMs = kHopSamples * 1000 / kAnalysisRate;
inline constexpr int32_t kWindowSamples = 1024;
// Rates a device or a file may have.
inline constexpr int32_t kMinInputRate = 8000;
inline constexpr int32_t kMaxInputRate = 384000;

struct PitchFrame {
  int64_t ms = 0;        // where the frame starts in the input
  float cents = NAN;     // MIDI × 100; NaN when no pitch is heard
  float confidence = 0;  // 0..1
  float levelDb = -120;  // RMS of the frame, dB full scale
  bool onset = false;
};

// Turns mono samples at the input's rate into frames. Not copyable: it owns the library's
// state.
class FrameAnalyser {
 public:
  // Failure 621 (with the rate) for a rate outside kMinInputRate..kMaxInputRate.
  static Result<std::unique_ptr<FrameAnalyser>> create(int32_t inputRate);
  ~FrameAnalyser();
  FrameAnalyser(const FrameAnalyser&) = delete;
  FrameAnalyser& operator=(const FrameAnalyser&) = delete;

  // Appends a frame for every 20 ms completed.
  void push(std::span<const float> samples, std::vector<PitchFrame>& out);
  // The samples still held, padded with silence to a whole frame.
  void finish(std::vector<PitchFrame>& out);

 private:
  struct State;
  explicit FrameAnalyser(std::unique_ptr<State> state);
  void analyseHops(std::vector<PitchFrame>& out);
  std::unique_ptr<State> state_;
};

}  // namespace kanata::listen
