#include "app/practice/sound_file_input.h"

#include "listen/sound_file.h"

namespace kanata {

namespace {

// As often as a sound card's driver would hand over a buffer.
constexpr int kDeliveryMs = 10;

}  // namespace

SoundFileInput::SoundFileInput(std::filesystem::path path, QObject* parent)
    : PracticeInput(parent), path_(std::move(path)) {
  tick_.setInterval(kDeliveryMs);
  tick_.setTimerType(Qt::PreciseTimer);
  connect(&tick_, &QTimer::timeout, this, &SoundFileInput::deliver);
}

SoundFileInput::~SoundFileInput() = default;

Result<int32_t> SoundFileInput::start(SampleSink sink) {
  stop();
  auto reader = listen::SoundReader::open(path_);
  if (!reader) return reader.failure();
  reader_ = std::move(reader).value();
  sink_ = std::move(sink);
  delivered_ = 0;
  clock_.start();
  tick_.start();
  return reader_->rate();
}

void SoundFileInput::stop() {
  // The sink stays: stop may be called from inside it.
  tick_.stop();
  reader_.reset();
}

void SoundFileInput::deliver() {
  if (!reader_) return;
  // What the clock says has been played by now, however late the timer came.
  const int64_t due = clock_.elapsed() * reader_->rate() / 1000;
  while (delivered_ < due) {
    block_.resize(static_cast<std::size_t>(due - delivered_));
    const std::size_t got = reader_->read(block_);
    if (got == 0) {
      stop();
      emit ended();
      return;
    }
    delivered_ += static_cast<int64_t>(got);
    sink_(std::span<const float>(block_.data(), got));
    if (!reader_) return;  // the sink stopped the input
  }
}

}  // namespace kanata
