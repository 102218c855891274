#include "app/shell/playback_relay.h"

#include <QMetaObject>

namespace kanata {

namespace {

class RelayObserver final : public PlaybackObserver {
 public:
  RelayObserver(PlaybackRelay* relay, quint64 playback) : relay_(relay), playback_(playback) {}

  void playBegin() override {
    post([relay = relay_, id = playback_] { emit relay->playBegin(id); });
  }
  void playPosition(Tick tick) override {
    post([relay = relay_, id = playback_, tick] { emit relay->playPosition(id, tick); });
  }
  void playEnd() override {
    post([relay = relay_, id = playback_] { emit relay->playEnd(id); });
  }
  void instrumentNoteOn(int32_t a, int32_t b) override {
    post([relay = relay_, a, b] { emit relay->instrumentNoteOn(a, b); });
  }
  void instrumentNoteOnSet(int32_t a, int32_t fingering) override {
    post([relay = relay_, a, fingering] { emit relay->instrumentNoteOnSet(a, fingering); });
  }
  void instrumentNoteOff(int32_t a) override {
    post([relay = relay_, a] { emit relay->instrumentNoteOff(a); });
  }

 private:
  template <typename F>
  void post(F&& notice) {
    QMetaObject::invokeMethod(relay_, std::forward<F>(notice), Qt::QueuedConnection);
  }

  PlaybackRelay* relay_;
  quint64 playback_;
};

}  // namespace

std::shared_ptr<PlaybackObserver> PlaybackRelay::observer(quint64 playback) {
  return std::make_shared<RelayObserver>(this, playback);
}

}  // namespace kanata
