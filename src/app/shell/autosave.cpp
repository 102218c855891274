#include "app/shell/autosave.h"

#include <algorithm>

namespace kanata {

Autosave::Autosave(RecoveryStore store, std::function<std::vector<const CkanataDoc*>()> documents,
                   QObject* parent)
    : QObject(parent), store_(std::move(store)), documents_(std::move(documents)) {
  connect(&timer_, &QTimer::timeout, this, &Autosave::saveModified);
}

void Autosave::setInterval(int ms) {
  if (ms <= 0) {
    timer_.stop();
    return;
  }
  timer_.start(ms);
}

void Autosave::saveModified() {
  const std::vector<const CkanataDoc*> open = documents_();
  // Scores closed without forget (a window torn down by other means) leave their file behind
  // for the next start rather than have it removed unasked.
  std::erase_if(slots_, [&open](const auto& entry) {
    return std::find(open.begin(), open.end(), entry.first) == open.end();
  });
  for (const CkanataDoc* doc : open) {
    if (!doc->isModified()) {
      // Undone back to the saved score: the file holds nothing a crash would lose.
      forget(*doc);
      continue;
    }
    auto [at, added] = slots_.try_emplace(doc);
    Written& file = at->second;
    if (added) file.slot = store_.newSlot();
    if (file.revision == doc->revision()) continue;
    const Result<Done> written = store_.write(file.slot, doc->score(), doc->currentTrack(),
                                              doc->programVersion(), doc->path());
    if (written) {
      file.revision = doc->revision();
    } else {
      emit writeFailed(QString::fromStdString(written.failure().detail));
    }
  }
}

void Autosave::forget(const CkanataDoc& doc) {
  const auto it = slots_.find(&doc);
  if (it == slots_.end()) return;
  store_.remove(it->second.slot);
  slots_.erase(it);
}

}  // namespace kanata
