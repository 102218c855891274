#pragma once
// The pictures of the notation preview header, drawn in code so they scale and need no image
// files: the mute button's speaker icons and the two clefs of a Western-staff track.

#include <QIcon>
#include <QPixmap>
#include <cstdint>

namespace kanata {

// Icon resources of the mute button: a speaker struck out, and a speaker.
inline constexpr int kIconSpeakerMuted = 342;
inline constexpr int kIconSpeaker = 343;

// The icon the mute button shows for a track's TrackSound: 343 while the track sounds, 342 while
// it is silent; the picture shows the state, as a user reads a speaker icon.
int muteIconId(int32_t trackSound);

// Icon 342 or 343; a null icon for any other number.
QIcon paneIcon(int id);

// The two halves of the clef picture, each 71 × 71: the treble clef (left), the bass clef (right).
enum class ClefHalf { Treble, Bass };
inline constexpr int kClefSize = 71;

QPixmap clefPixmap(ClefHalf half);

}  // namespace kanata
