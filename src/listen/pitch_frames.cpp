/*
 * Turns a stream of mono samples into 20 ms frames. push resamples what arrives into a pending
 * buffer, or copies it when the input is already at 16 kHz. analyseHops then cuts whole 320-sample
 * hops from that buffer, runs aubio's YIN pitch and spectral-flux onset detectors on each hop, and
 * emits one PitchFrame per hop. Samples short of a hop wait in the buffer across calls, and finish
 * pads them with zeros so the tail is analysed too. All the library objects live in State, made
 * once by create and freed by the deleters.
 */
#include "listen/pitch_frames.h"

#include <aubio/aubio.h>
#include <samplerate.h>

#include <algorithm>
#include <string>

#include "core/string_table.h"

namespace kanata::listen {

namespace {

// Below this a frame is silence: no pitch is looked for.
constexpr float kSilenceDb = -62.0f;

// Deleters that let unique_ptr release each library object through that library's own free
// function.
struct SrcClose {
  void operator()(SRC_STATE* s) const { src_delete(s); }
};
struct PitchClose {
  void operator()(aubio_pitch_t* p) const { del_aubio_pitch(p); }
};
struct OnsetClose {
  void operator()(aubio_onset_t* o) const { del_aubio_onset(o); }
};
struct VecClose {
  void operator()(fvec_t* v) const { del_fvec(v); }
};

}  // namespace

// frames counts the hops analysed so far and gives each frame its start time.
struct FrameAnalyser::State {
  double ratio = 1.0;
  std::unique_ptr<SRC_STATE, SrcClose> resampler;  // none when the input is at the analysis rate
  std::unique_ptr<aubio_pitch_t, PitchClose> pitch;
  std::unique_ptr<aubio_onset_t, OnsetClose> onset;
  std::unique_ptr<fvec_t, VecClose> hop;
  std::unique_ptr<fvec_t, VecClose> pitchOut;
  std::unique_ptr<fvec_t, VecClose> onsetOut;
  std::vector<float> resampled;  // at the analysis rate, not yet analysed
  std::vector<float> scratch;
  int64_t frames = 0;
};

Result<std::unique_ptr<FrameAnalyser>> FrameAnalyser::create(int32_t inputRate) {
  if (inputRate < kMinInputRate || inputRate > kMaxInputRate)
    return Failure{kStrListenBadRate, std::to_string(inputRate)};
  auto state = std::make_unique<State>();
  if (inputRate != kAnalysisRate) {
    int error = 0;
    state->resampler.reset(src_new(SRC_SINC_FASTEST, 1, &error));
    if (!state->resampler) return Failure{kStrListenBadRate, std::to_string(inputRate)};
    // Output samples per input sample, e.g. 16000 / 48000 = 1/3 for a 48 kHz device.
    state->ratio = double{kAnalysisRate} / inputRate;
  }
  state->pitch.reset(new_aubio_pitch("yinfast", kWindowSamples, kHopSamples, kAnalysisRate));
  state->onset.reset(new_aubio_onset("specflux", kWindowSamples, kHopSamples, kAnalysisRate));
  state->hop.reset(new_fvec(kHopSamples));
  state->pitchOut.reset(new_fvec(1));
  state->onsetOut.reset(new_fvec(1));
  // A failed allocation is reported with the same failure as a bad rate.
  if (!state->pitch || !state->onset || !state->hop || !state->pitchOut || !state->onsetOut)
    return Failure{kStrListenBadRate, std::to_string(inputRate)};
  // Pitch comes out as a MIDI number, which becomes cents later.
  aubio_pitch_set_unit(state->pitch.get(), "midi");
  aubio_pitch_set_tolerance(state->pitch.get(), 0.2f);
  aubio_pitch_set_silence(state->pitch.get(), kSilenceDb);
  aubio_onset_set_silence(state->onset.get(), kSilenceDb);
  // Onsets closer than 60 ms to the last one are not reported.
  aubio_onset_set_minioi_ms(state->onset.get(), 60.0f);
  return std::unique_ptr<FrameAnalyser>(new FrameAnalyser(std::move(state)));
}

FrameAnalyser::FrameAnalyser(std::unique_ptr<State> state) : state_(std::move(state)) {}
FrameAnalyser::~FrameAnalyser() = default;

void FrameAnalyser::push(std::span<const float> samples, std::vector<PitchFrame>& out) {
  State& s = *state_;
  if (!s.resampler) {
    s.resampled.insert(s.resampled.end(), samples.begin(), samples.end());
  } else {
    // The converter is fed whatever comes; it keeps what it cannot use yet.
    s.scratch.resize(static_cast<std::size_t>(samples.size() * s.ratio) + 64);
    SRC_DATA data{};
    data.data_in = samples.data();
    data.input_frames = static_cast<long>(samples.size());
    data.src_ratio = s.ratio;
    while (data.input_frames > 0) {
      data.data_out = s.scratch.data();
      data.output_frames = static_cast<long>(s.scratch.size());
      if (src_process(s.resampler.get(), &data) != 0) break;
      s.resampled.insert(s.resampled.end(), s.scratch.begin(),
                         s.scratch.begin() + data.output_frames_gen);
      data.data_in += data.input_frames_used;
      data.input_frames -= data.input_frames_used;
      // When the converter neither takes input nor gives output, it needs more input, and stopping
      // here keeps the loop from spinning.
      if (data.input_frames_used == 0 && data.output_frames_gen == 0) break;
    }
  }
  analyseHops(out);
}

void FrameAnalyser::finish(std::vector<PitchFrame>& out) {
  State& s = *state_;
  if (s.resampled.empty()) return;
  // Rounds up to a whole hop: 500 held samples become 640, the last 140 of them zeros.
  const std::size_t whole = (s.resampled.size() + kHopSamples - 1) / kHopSamples * kHopSamples;
  s.resampled.resize(whole, 0.0f);
  analyseHops(out);
}

void FrameAnalyser::analyseHops(std::vector<PitchFrame>& out) {
  State& s = *state_;
  std::size_t used = 0;
  while (s.resampled.size() - used >= kHopSamples) {
    double energy = 0;
    for (int32_t i = 0; i < kHopSamples; ++i) {
      const float v = s.resampled[used + static_cast<std::size_t>(i)];
      s.hop->data[i] = v;
      energy += double{v} * v;
    }
    used += kHopSamples;
    aubio_pitch_do(s.pitch.get(), s.hop.get(), s.pitchOut.get());
    aubio_onset_do(s.onset.get(), s.hop.get(), s.onsetOut.get());
    PitchFrame frame;
    frame.ms = s.frames++ * kFrameMs;
    // Mean square in dB; the 1e-12 floor puts an all-zero hop at -120 dB instead of taking
    // log10(0).
    frame.levelDb = static_cast<float>(10.0 * std::log10(energy / kHopSamples + 1e-12));
    frame.confidence = std::clamp(aubio_pitch_get_confidence(s.pitch.get()), 0.0f, 1.0f);
    const float midi = s.pitchOut->data[0];
    // cents stays NaN unless aubio found a pitch and the hop is louder than -62 dB.
    if (midi > 0.0f && frame.levelDb > kSilenceDb) frame.cents = midi * 100.0f;
    frame.onset = s.onsetOut->data[0] > 0.0f;
    out.push_back(frame);
  }
  // Only the hops used are dropped; a partial hop waits for the next push.
  s.resampled.erase(s.resampled.begin(), s.resampled.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace kanata::listen
