#include "app/practice/microphone_input.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>

#include "core/string_table.h"

namespace kanata {

namespace {

// Reads come every 20 ms or so; a 100 ms buffer rides out a busy moment of the window.
constexpr int kBufferMs = 100;

}  // namespace

MicrophoneInput::MicrophoneInput(QObject* parent) : PracticeInput(parent) {}

MicrophoneInput::~MicrophoneInput() {
  stop();
}

Result<int32_t> MicrophoneInput::start(SampleSink sink) {
  stop();
  const QAudioDevice device = QMediaDevices::defaultAudioInput();
  if (device.isNull()) return Failure{kStrListenNoMicrophone, {}};
  QAudioFormat format = device.preferredFormat();
  format.setSampleFormat(QAudioFormat::Float);
  format.setChannelCount(1);
  if (!device.isFormatSupported(format))
    format.setChannelCount(device.preferredFormat().channelCount());
  if (!device.isFormatSupported(format)) return Failure{kStrListenNoMicrophone, {}};
  channels_ = std::max(1, format.channelCount());
  source_ = std::make_unique<QAudioSource>(device, format);
  source_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
  sink_ = std::move(sink);
  device_ = source_->start();
  // Without a permission to record, the device refuses to open.
  if (device_ == nullptr || source_->error() == QAudio::OpenError) {
    stop();
    return Failure{kStrListenMicrophoneDenied, {}};
  }
  connect(device_, &QIODevice::readyRead, this, &MicrophoneInput::readAvailable);
  connect(source_.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::StoppedState && source_ && source_->error() != QAudio::NoError)
      emit ended();
  });
  return format.sampleRate();
}

void MicrophoneInput::stop() {
  if (source_) {
    source_->disconnect(this);
    source_->stop();
    // Not deleted at once: stop may come from inside its device's signal.
    source_.release()->deleteLater();
  }
  device_.clear();  // the sink stays: stop may be called from inside it
}

void MicrophoneInput::readAvailable() {
  if (device_ == nullptr) return;
  const QByteArray bytes = device_->readAll();
  const auto frames =
      static_cast<std::size_t>(bytes.size()) / sizeof(float) / static_cast<std::size_t>(channels_);
  mono_.resize(frames);
  const auto channels = static_cast<std::size_t>(channels_);
  for (std::size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (std::size_t c = 0; c < channels; ++c) {
      float v = 0;
      std::memcpy(&v, bytes.constData() + (f * channels + c) * sizeof(float), sizeof(float));
      sum += v;
    }
    mono_[f] = sum / static_cast<float>(channels);
  }
  if (frames > 0) sink_(mono_);  // may stop this input
}

}  // namespace kanata
