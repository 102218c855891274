#pragma once
// A recording played in as the microphone would hear it: as time passes, the samples of that
// time, so the mode follows it exactly as it follows a player.

#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/practice/practice_input.h"

namespace kanata {

namespace listen {
class SoundReader;
}

class SoundFileInput : public PracticeInput {
  Q_OBJECT

 public:
  explicit SoundFileInput(std::filesystem::path path, QObject* parent = nullptr);
  ~SoundFileInput() override;

  Result<int32_t> start(SampleSink sink) override;
  void stop() override;

 private:
  void deliver();

  std::filesystem::path path_;
  std::unique_ptr<listen::SoundReader> reader_;
  SampleSink sink_;
  QTimer tick_;
  QElapsedTimer clock_;
  int64_t delivered_ = 0;  // samples handed on so far
  std::vector<float> block_;
};

}  // namespace kanata
