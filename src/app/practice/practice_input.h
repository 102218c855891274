#pragma once
// Where the sound of a practice comes from: the microphone, or a recording played in as if it
// were one (for tests, and for trying the mode without an instrument). Samples arrive on the
// user interface's thread, mono, at the input's own rate.

#include <QObject>
#include <cstdint>
#include <functional>
#include <span>

#include "core/result.h"

namespace kanata {

class PracticeInput : public QObject {
  Q_OBJECT

 public:
  using SampleSink = std::function<void(std::span<const float>)>;

  // Starts hearing; samples go to sink until stop. Returns the rate in Hz, or why it cannot
  // start (no device 624, refused 625, an unreadable recording 620).
  virtual Result<int32_t> start(SampleSink sink) = 0;
  virtual void stop() = 0;

 signals:
  // The input ended by itself: the recording is over, or the device went away.
  void ended();

 protected:
  using QObject::QObject;
};

}  // namespace kanata
