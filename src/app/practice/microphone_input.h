#pragma once
// The default audio input device through Qt Multimedia, read as mono float samples.

#include <QPointer>
#include <memory>
#include <vector>

#include "app/practice/practice_input.h"

class QAudioSource;
class QIODevice;

namespace kanata {

class MicrophoneInput : public PracticeInput {
  Q_OBJECT

 public:
  explicit MicrophoneInput(QObject* parent = nullptr);
  ~MicrophoneInput() override;

  Result<int32_t> start(SampleSink sink) override;
  void stop() override;

 private:
  void readAvailable();

  std::unique_ptr<QAudioSource> source_;
  QPointer<QIODevice> device_;
  SampleSink sink_;
  int channels_ = 1;
  std::vector<float> mono_;
};

}  // namespace kanata
