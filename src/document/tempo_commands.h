#pragma once
// Tempo commands: insert, modify and delete a TempoEntry, and what the tempo dialog shows first.

#include <cstddef>
#include <optional>

#include "core/score.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// Index of the entry whose span holds the column: from its pos to the next entry's pos, the last
// one reaching to the draw extent. None before the first entry and at or past the extent.
std::optional<std::size_t> tempoEntryInForce(const Score& score, Tick column);

// The tempo dialog for a new entry at the column: the normal form at 120, and on the folk-song
// page tempo1 = tempo2 = 120 with the signature in force at the column (past the draw extent,
// the last signature) and a change offset of 8, or the measure length − 1 for a measure of 8
// Ticks or less. The dialog shows tempo1 on both pages.
TempoEntry tempoDialogPreset(const CkanataDoc& doc, Tick column);

// The tempo dialog for the entry in force at the column: its own values; a normal entry's
// folk-song page as for a new entry, keeping its tempo1; an offset at or past the measure length
// shown as the measure length − 1. None when no entry is in force.
std::optional<TempoEntry> tempoModifyPreset(const CkanataDoc& doc, Tick column);

// Tempo insert (32801), after the dialog: a new entry at the insertion column with the chosen
// form and values (tempo1 only for the normal form), after the entries at or before it.
bool insertTempo(CkanataDoc& doc, const EditSelection& selection, const TempoEntry& values);

// Tempo modify (32802): the entry in force takes the chosen form and values and keeps its pos.
// Not undoable.
bool modifyTempo(CkanataDoc& doc, const EditSelection& selection, const TempoEntry& values);

// Tempo delete (32803): removes the entry in force at the insertion column.
bool deleteTempo(CkanataDoc& doc, const EditSelection& selection);

}  // namespace kanata
