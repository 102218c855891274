#pragma once
// Autosave: at each interval, every open score with unsaved changes that changed since its last
// write goes to its recovery file (document/recovery_files.h), never over the score itself. A clean
// save or close removes the file again, so what is left after the program ends is only the work a
// crash would lose.

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "document/kanata_doc.h"
#include "document/recovery_files.h"

namespace kanata {

class Autosave : public QObject {
  Q_OBJECT

 public:
  // documents lists the open scores when asked (each once).
  Autosave(RecoveryStore store, std::function<std::vector<const CkanataDoc*>()> documents,
           QObject* parent = nullptr);

  // Milliseconds between writes; 0 turns autosave off.
  void setInterval(int ms);
  int interval() const { return timer_.isActive() ? timer_.interval() : 0; }

  // Writes every modified score that changed since its last write (the timer calls it).
  void saveModified();
  // The score was saved or closed cleanly: its recovery file goes.
  void forget(const CkanataDoc& doc);

  const RecoveryStore& store() const { return store_; }

 signals:
  // A recovery file could not be written: the reason, for the status bar.
  void writeFailed(const QString& reason);

 private:
  RecoveryStore store_;
  std::function<std::vector<const CkanataDoc*>()> documents_;
  struct Written {
    int32_t slot = 0;
    std::optional<uint64_t> revision;  // what the recovery file holds; none before a write
  };
  std::map<const CkanataDoc*, Written> slots_;
  QTimer timer_;
};

}  // namespace kanata
