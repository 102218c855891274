#pragma once
// Asks for real-time scheduling for the calling thread, so that a busy machine does not make
// messages late: a sleeping real-time thread runs as soon as its wake-up is due, ahead of every
// ordinary thread. Without the right to it (most desktop users) the thread stays as it was.

namespace kanata {

// True when the thread now runs with real-time priority.
bool raiseToRealTimePriority();

}  // namespace kanata
