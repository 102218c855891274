/*
 * Turns one note-group event into sound requests by handing each of its items to the rule for its
 * instrument family. The constructor works out, once per track, whether it sounds, its starting
 * General MIDI program, its first tuning entry, and a list of follower events sorted by (pos,
 * index). SubNote::forEachFollower later searches that list with lower_bound. sound() builds one
 * SubNote per item, and each one refers to the same track state, output vector and work counter.
 * Program switches and the work count therefore carry over from event to event, which is why
 * events must be sounded in play order.
 */
#include "midi/note_rules.h"

#include <algorithm>
#include <variant>

#include "instruments/catalogue.h"
#include "instruments/pitch.h"
#include "midi/channel_map.h"
#include "midi/note_rules_kinds.h"

namespace kanata {
namespace note_rules {
namespace {

// Lets std::visit take one lambda per item type; std::visit does not compile unless every
// alternative of the variant has a matching lambda.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
// clang 14 does not deduce aggregate bases yet.
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// Technique codes compared against an item's first technique. The shamisen code is the same one
// soundShamisen skips, so a slide listed here as a follower is never struck as well.
constexpr int32_t kShamisenSlide = 3;  // スリ
constexpr int32_t kBiwaVibrato = 8;    // ユリ
constexpr int32_t kBiwaSlide = 11;     // スリ

bool isKotoKind(NotationKind kind) {
  return kind == kKindKoto || kind == kKindKoto17;
}

}  // namespace

// Fields a lambda leaves out stay 0. For example, a koto item gives a = string, b = raise, c = 0
// and fingering 0; only shakuhachi and shinobue fill in a fingering.
NoteValues noteValues(const NoteItem& item) {
  return std::visit(Overloaded{
                        [](const ShakuhachiItem& i) {
                          return NoteValues{i.note, i.variant, 0, i.fingering};
                        },
                        [](const ShinobueItem& i) {
                          return NoteValues{i.note, i.grace, 0, i.fingering};
                        },
                        [](const ShamisenItem& i) {
                          return NoteValues{i.note, i.string};
                        },
                        [](const KotoItem& i) {
                          return NoteValues{i.string, i.raise};
                        },
                        [](const TaishogotoItem& i) { return NoteValues{i.note}; },
                        [](const SanshinItem& i) {
                          return NoteValues{i.note, i.string};
                        },
                        [](const WadaikoItem& i) {
                          return NoteValues{i.stroke, i.hit};
                        },
                        [](const NarimonoItem& i) {
                          return NoteValues{i.stroke, i.line};
                        },
                        [](const BiwaItem& i) {
                          return NoteValues{i.note, i.string, i.press};
                        },
                        [](const GagakuWindItem& i) {
                          return NoteValues{i.note, i.role, i.sign};
                        },
                        [](const ShoItem& i) {
                          return NoteValues{i.note, i.chord};
                        },
                        [](const StaffItem& i) { return NoteValues{i.pitch}; },
                    },
                    item);
}

// Only the first item decides. Shamisen slides count only with pitchBend on, so with bends off
// they are struck as ordinary notes. Koto signs 51..56 count whatever the options.
bool isFollower(NotationKind kind, const ScoreEvent& event, const NoteRuleOptions& options) {
  if (!isNoteGroup(event.type) || event.items.empty()) return false;
  const NoteItem& first = event.items.front();
  if (kind == kKindShamisen) {
    const auto* item = std::get_if<ShamisenItem>(&first);
    return options.pitchBend && item && item->technique == kShamisenSlide;
  }
  if (isKotoKind(kind)) {
    const auto* item = std::get_if<KotoItem>(&first);
    return item && item->string >= 51 && item->string <= 56;
  }
  if (kind == kKindBiwa) {
    const auto* item = std::get_if<BiwaItem>(&first);
    return item && (item->technique == kBiwaVibrato || item->technique == kBiwaSlide);
  }
  return false;
}

std::optional<int32_t> SubNote::midi(int32_t a, int32_t b, int32_t c) const {
  return midiNote(track, state.tuning, a, b, c);
}

// The returned index lets a chain go back and rewrite this request's length after it has walked
// the followers.
std::size_t SubNote::note(int32_t midiNote, RuleTime time, RuleLength length, int32_t a,
                          int32_t b) {
  ++work;
  out.push_back({.type = SoundRequestType::Note,
                 .time = time,
                 .length = length,
                 .value = midiNote,
                 .a = a,
                 .b = b,
                 .fingering = values.fingering});
  return out.size() - 1;
}

void SubNote::bend(RuleTime time, int64_t value) {
  ++work;
  SoundRequest& request = out.emplace_back();
  request.type = SoundRequestType::Bend;
  request.time = time;
  // Bends arrive as int64 sums, such as a semitone difference times the bend per semitone.
  // Clamping keeps a crafted large value at the int32 limit instead of wrapping around to the
  // opposite sign.
  request.value = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void SubNote::program(int32_t program) {
  ++work;
  SoundRequest& request = out.emplace_back();
  request.type = SoundRequestType::Program;
  request.time = start();
  request.value = program;
}

// Does nothing unless a technique switched the program. Clearing the flag means a second call in a
// row makes no further request.
void SubNote::switchBack() {
  if (!state.programChanged) return;
  program(state.program);
  state.programChanged = false;
}

// When midi() gives nullopt (values that do not sound), nothing is appended.
void playPlain(SubNote& s) {
  if (const auto note = s.midi(s.values.a, s.values.b, s.values.c)) {
    s.note(*note, s.start(), s.length(), s.values.a, s.values.b);
  }
}

}  // namespace note_rules

using namespace note_rules;

// The product is taken in 128 bits, so unit × step may exceed int64 before the division. For
// example, unit 3000, step 2, steps 5 gives 1200.
int64_t runOffset(int64_t unit, int64_t step, int64_t steps) {
  __extension__ typedef __int128 Wide;
  return static_cast<int64_t>(static_cast<Wide>(unit) * step / steps);
}

NoteRules::NoteRules(const Score& score, NoteRuleOptions options)
    : score_(score), options_(options) {
  tracks_.resize(score.tracks.size());
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    const Track& track = score.tracks[i];
    TrackState& state = tracks_[i];
    // A track sounds only if its slot has a MIDI channel, it is not a lyrics track and its sound
    // flag is non-zero.
    state.sounds = ChannelMap::channelOf(static_cast<int32_t>(i)).has_value() &&
                   track.kind != kKindLyrics && track.sound != 0;
    state.program = gmProgram(track.kind, track.playKind);
    // Only the track's first tuning entry counts for sound; later ones are for the eye.
    const auto tuning =
        std::find_if(score.tunings.begin(), score.tunings.end(),
                     [i](const TuningEntry& t) { return t.track == static_cast<int32_t>(i); });
    // With no entry for the track, the default TuningEntry is used.
    state.tuning = tuning != score.tunings.end() ? *tuning : TuningEntry{};
  }
  for (std::size_t e = 0; e < score.events.size(); ++e) {
    const ScoreEvent& event = score.events[e];
    if (!score.hasTrack(event.track)) continue;
    TrackState& state = tracks_[static_cast<std::size_t>(event.track)];
    const NotationKind kind = notationKind(score.tracks[static_cast<std::size_t>(event.track)]);
    // Followers are collected only for tracks that sound, pushed in event-list order.
    if (state.sounds && isFollower(kind, event, options_))
      state.followers.emplace_back(event.pos, e);
  }
  // Pairs sort by pos and then by event index, the order forEachFollower's lower_bound comparison
  // expects.
  for (TrackState& state : tracks_)
    std::sort(state.followers.begin(), state.followers.end());
}

int32_t NoteRules::normalProgram(int32_t track) const {
  return score_.hasTrack(track) ? tracks_[static_cast<std::size_t>(track)].program : 0;
}

bool NoteRules::sounds(int32_t track) const {
  return score_.hasTrack(track) && tracks_[static_cast<std::size_t>(track)].sounds;
}

void NoteRules::sound(std::size_t eventIndex, std::vector<SoundRequest>& out) {
  const ScoreEvent& event = score_.events[eventIndex];
  // Returning here for a silent or missing track comes before any use of tracks_.
  if (!isNoteGroup(event.type) || !sounds(event.track)) return;
  const Track& track = score_.tracks[static_cast<std::size_t>(event.track)];
  TrackState& state = tracks_[static_cast<std::size_t>(event.track)];
  const NotationKind kind = notationKind(track);
  // A biwa vibrato or slide only continues the note before it.
  if (kind == kKindBiwa && isFollower(kind, event, options_)) return;
  const ItemLayout layout = itemLayoutOf(track);
  // Count is at least 1 so start() and length() never divide by zero. The items sounded are the
  // smaller of count and the item list: count 3 with 5 items sounds 3, and count 0 with 2 items
  // sounds 1.
  const int32_t count = std::max(event.count, 1);
  const auto items = std::min(static_cast<std::size_t>(count), event.items.size());
  for (std::size_t i = 0; i < items; ++i) {
    const NoteItem& item = event.items[i];
    // Items whose layout differs from the track's layout are skipped.
    if (layoutOf(item) != layout) continue;
    const NoteValues values = noteValues(item);
    if (values.a == -1) continue;  // a rest takes its time and sounds nothing
    // SubNote holds references to state, out and work_, so whatever a kind rule changes lands
    // directly in this NoteRules and the caller's vector.
    SubNote s{.score = score_,
              .track = track,
              .state = state,
              .event = event,
              .eventIndex = eventIndex,
              .item = item,
              .values = values,
              .index = static_cast<int32_t>(i),
              .count = count,
              .len = soundingLength(event),
              .options = options_,
              .out = out,
              .work = work_,
              .workLimit = workLimit_};
    switch (kind) {
      case kKindShamisen:
        soundShamisen(s);
        break;
      case kKindKoto:
      case kKindKoto17:
        soundKoto(s);
        break;
      case kKindSanshin:
        soundSanshin(s);
        break;
      case kKindWadaiko:
        soundWadaiko(s);
        break;
      case kKindNarimono:
        soundNarimono(s);
        break;
      case kKindBiwa:
        soundBiwa(s);
        break;
      case kKindSho:
        soundSho(s);
        break;
      default:  // shakuhachi, shinobue, taishogoto, the gagaku winds, staff
        playPlain(s);
        break;
    }
  }
}

}  // namespace kanata
