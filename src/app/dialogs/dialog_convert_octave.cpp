/*
 * Builds the octave dialog's list from the conversion outcomes and shows it as a ListChoiceDialog
 * with resource number 390.
 */
#include "app/dialogs/dialog_convert_octave.h"

#include <algorithm>

#include "core/bilingual.h"
#include "document/conversion_command.h"

namespace kanata {

namespace {
// A resource number of its own, as every dialog has (the window's object name).
constexpr int32_t kResource = 390;
}  // namespace

ListChoiceValues convertOctaveDialogValues(const std::vector<OctaveOutcome>& outcomes) {
  const std::optional<OctaveChoice> best = bestOctave(outcomes);
  // Looks for the outcome whose choice equals bestOctave's result. When best is empty or matches
  // no outcome, find returns end and selected becomes outcomes.size(). The list has no line with
  // that index, so no line is shown.
  const auto at = std::ranges::find(outcomes, best, &OctaveOutcome::choice);
  return {.items = octaveOutcomeLines(outcomes),
          .selected = static_cast<int32_t>(at - outcomes.begin())};
}

CkanataDialogConvertOctave::CkanataDialogConvertOctave(const ListChoiceValues& values,
                                                       QWidget* parent)
    : ListChoiceDialog(
          kResource, Bilingual{"変換する音の高さ", "Pitch of the Converted Notes"},
          Bilingual{
              "変換後の音の高さを選択してください。括弧内は表記できずに除かれる音符の数です。",
              "Choose how the converted notes are pitched. In brackets: how many notes could not "
              "be written and would be left out."},
          values, parent) {}

}  // namespace kanata
