#pragma once
// The sound libraries print their own diagnostics to stderr (ALSA's "cannot find card", JACK's
// "server not running", FluidSynth's errors) while we only probe for a device. Turned off for
// the whole process before the first probe, so that the user sees our one message instead.

namespace kanata {

void quietSoundLibraryDiagnostics();

}  // namespace kanata
