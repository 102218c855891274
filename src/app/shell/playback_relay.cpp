/*
 * Builds the observer that the player calls on its playback thread. Each notice becomes a lambda
 * queued onto the relay's thread, where it is emitted as one of the relay's signals. Begin,
 * position and end carry the playback number the observer was made with, while the three
 * instrument notices carry the source pointer instead.
 */
#include "app/shell/playback_relay.h"

#include <QMetaObject>

namespace kanata {

namespace {

class RelayObserver final : public PlaybackObserver {
 public:
  RelayObserver(PlaybackRelay* relay, quint64 playback, const CkanataDoc* source)
      : relay_(relay), playback_(playback), source_(source) {}

  void playBegin() override {
    post([relay = relay_, id = playback_] { emit relay->playBegin(id); });
  }
  void playPosition(Tick tick) override {
    post([relay = relay_, id = playback_, tick] { emit relay->playPosition(id, tick); });
  }
  void playEnd() override {
    post([relay = relay_, id = playback_] { emit relay->playEnd(id); });
  }
  void instrumentNoteOn(int32_t track, int32_t a, int32_t b) override {
    post([relay = relay_, source = source_, track, a, b] {
      emit relay->instrumentNoteOn(source, track, a, b);
    });
  }
  void instrumentNoteOnSet(int32_t track, int32_t a, int32_t fingering) override {
    post([relay = relay_, source = source_, track, a, fingering] {
      emit relay->instrumentNoteOnSet(source, track, a, fingering);
    });
  }
  void instrumentNoteOff(int32_t track, int32_t a) override {
    post([relay = relay_, source = source_, track, a] {
      emit relay->instrumentNoteOff(source, track, a);
    });
  }

 private:
  template <typename F>
  void post(F&& notice) {
    // With Qt::QueuedConnection the call returns at once and the lambda runs later in the event
    // loop of the thread that owns relay_, so notices posted from one thread are emitted in the
    // order they were posted. Every value the lambdas use is captured by copy.
    QMetaObject::invokeMethod(relay_, std::forward<F>(notice), Qt::QueuedConnection);
  }

  PlaybackRelay* relay_;
  quint64 playback_;
  const CkanataDoc* source_;
};

}  // namespace

std::shared_ptr<PlaybackObserver> PlaybackRelay::observer(quint64 playback,
                                                          const CkanataDoc* source) {
  return std::make_shared<RelayObserver>(this, playback, source);
}

}  // namespace kanata
