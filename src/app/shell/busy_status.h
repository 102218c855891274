#pragma once
// A long operation on the user-interface thread: while it runs the frame's status text says so
// and the cursor waits; afterwards the text returns to 57345 "準備完了" and the clicks and keys
// that queued up meanwhile are dropped, so they cannot act on a score that has changed under
// them.

#include <cstdint>

namespace kanata {

class CChildFrame;

class BusyStatus {
 public:
  BusyStatus(CChildFrame& frame, int32_t textId);
  ~BusyStatus();
  BusyStatus(const BusyStatus&) = delete;
  BusyStatus& operator=(const BusyStatus&) = delete;

 private:
  CChildFrame& frame_;
};

// Delivers the events waiting now, dropping every keyboard and mouse event among them.
void discardPendingInput();

}  // namespace kanata
