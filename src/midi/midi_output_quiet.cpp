#include "midi/midi_output_quiet.h"

#include <fluidsynth.h>

#include <initializer_list>

#ifdef KANATA_HAVE_ALSA
#include <alsa/error.h>
#endif
#ifdef KANATA_HAVE_JACK
#include <jack/jack.h>
#endif

namespace kanata {

namespace {

#ifdef KANATA_HAVE_ALSA
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif
#ifdef KANATA_HAVE_JACK
void ignoreJackMessage(const char*) {}
#endif

void install() {
  // A panic is still worth seeing: the synthesizer cannot go on.
  for (const int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
#ifdef KANATA_HAVE_ALSA
  snd_lib_error_set_handler(ignoreAlsaError);
#endif
#ifdef KANATA_HAVE_JACK
  jack_set_error_function(ignoreJackMessage);
  jack_set_info_function(ignoreJackMessage);
#endif
}

}  // namespace

void quietSoundLibraryDiagnostics() {
  // The libraries keep these handlers process-wide; installing them once is enough.
  [[maybe_unused]] static const bool installed = (install(), true);
}

}  // namespace kanata
