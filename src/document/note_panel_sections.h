#pragma once
// The note property panel as data: for the one selected sub-note, the sections the panel shows
// (caption, controls with their ids, texts and kinds, the field each writes), the state each
// control shows now, and the event a control's choice writes. The pane only places and wires
// what this answers, so a test can ask what any note shows without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/score.h"
#include "document/note_objects.h"

namespace kanata {

enum class PanelControlKind : uint8_t { Radio, Check, List, DropDown, Edit };

// What a control writes: a field of the sub-note's item or of the event.
enum class PanelField : uint8_t {
  CommentText,
  LyricText,
  Fingering,      // shakuhachi and shinobue: on (all holes open) or off
  FingeringHole,  // one hole's digit of the fingering
  Grace,
  ShamisenString,
  ShamisenFinger,
  ShamisenTechnique,
  ShamisenStroke,
  ShamisenShowString,
  TieFrom,
  TieTo,
  TieShape,
  KotoPlay,  // one choice among the techniques (0..6) and the glissandi (40, 60, 80)
  KotoGlissandoEnd,
  Shoga,
  TaishogotoFinger,
  TaishogotoTechnique,
  SanshinTechnique,
  SanshinFinger,
  SanshinMark,
  NarimonoLink,
  BiwaFingers,
  BiwaTechnique,
  BiwaExtent,
  KanaSign,
  HichirikiFlag,
};

struct PanelControl {
  int32_t id = 0;  // 20000..29000
  PanelControlKind kind = PanelControlKind::Radio;
  PanelField field = PanelField::CommentText;
  std::string text{};  // radio buttons and check boxes
  // Radio: the value it writes. Hole list: the hole, 0 the top one. Drop-down: the value its
  // first entry stands for.
  int32_t value = 0;
  std::vector<std::string> choices{};  // lists and drop-downs
  bool operator==(const PanelControl&) const = default;
};

struct PanelSection {
  int32_t captionId = 0;  // string-table entry; 0 none
  int32_t pictureId = 0;  // the flute picture drawn above the hole lists; 0 none
  std::vector<PanelControl> controls{};
  bool operator==(const PanelSection&) const = default;
};

inline constexpr int32_t kShakuhachiPictureId = 326;
inline constexpr int32_t kShinobuePictureId = 327;

// The sections for sub-note subNote of event on a track shown as shownKind (kind 15 as its
// sub-kind). Empty when the note has nothing to set, or its item is not of that kind's layout.
std::vector<PanelSection> panelSections(InstrumentKind shownKind, const ScoreEvent& event,
                                        int32_t subNote);
// The sections for the document's edited note; empty with no note or a stale one.
std::vector<PanelSection> panelSections(const Score& score, const std::optional<NoteRef>& note);

// The ids of all controls, in order: while they stay equal the pane keeps its controls.
std::vector<int32_t> panelControlIds(const std::vector<PanelSection>& sections);

// What a control shows now. Radio and check box: 1 checked, 0 not. List and drop-down: the
// selected entry, −1 none. Edit boxes: 0 (their text is panelControlText).
int32_t panelControlState(const PanelControl& control, const ScoreEvent& event, int32_t subNote);
// Whether the control takes input: the hole lists only while a fingering is set.
bool panelControlEnabled(const PanelControl& control, const ScoreEvent& event, int32_t subNote);
std::string panelControlText(const PanelControl& control, const ScoreEvent& event, int32_t subNote);

// The event after the user's choice: a radio button was clicked (choice unused), a check box
// set to choice (0 or 1), an entry chosen in a list or drop-down (choice = its index). The
// fingering box, ticked, starts from ownFingering, the chart the note is played with (from the
// fingering tables, which the drawing layer keeps); 0 starts from all holes open.
ScoreEvent panelWrite(const PanelControl& control, int32_t choice, ScoreEvent event,
                      int32_t subNote, int32_t ownFingering = 0);
ScoreEvent panelWriteText(const PanelControl& control, std::string text, ScoreEvent event,
                          int32_t subNote);

// The name of the undo step a change of this field makes.
std::string_view panelStepName(PanelField field);

}  // namespace kanata
