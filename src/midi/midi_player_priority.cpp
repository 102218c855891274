#include "midi/midi_player_priority.h"

#if defined(__unix__) || defined(__APPLE__)
#include <pthread.h>
#include <sched.h>
#endif

namespace kanata {

bool raiseToRealTimePriority() {
#if defined(__unix__) || defined(__APPLE__)
  // Below the priority audio back ends give their own threads (FluidSynth's is 60), so that
  // our short bursts never delay the sound itself.
  constexpr int kPriority = 40;
  sched_param param{};
  param.sched_priority = kPriority;
  return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
#else
  return false;
#endif
}

}  // namespace kanata
