// The note property panel as data: which sections a note shows, what each control shows, and
// what a choice writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_table.h"
#include "document/edit_commands.h"
#include "document/grid_selection.h"
#include "document/note_panel_sections.h"

namespace kanata {
namespace {

// A note event of length 8 holding one item, the note as the panel sees it.
ScoreEvent noteOf(NoteItem item) {
  return {.len = 8, .items = {std::move(item)}};
}

// An event that has only a type, for ties, breaths and text events.
ScoreEvent eventOf(EventType type) {
  return {.type = type};
}

// Finds a control by id across all sections; when none matches, the test is marked failed and a
// shared empty control is returned so the test can go on.
const PanelControl& control(const std::vector<PanelSection>& sections, int32_t id) {
  for (const PanelSection& s : sections)
    for (const PanelControl& c : s.controls)
      if (c.id == id) return c;
  ADD_FAILURE() << "no control " << id;
  static const PanelControl none;
  return none;
}

// The caption ids of the sections, in order, showing which sections a note gets.
std::vector<int32_t> captions(const std::vector<PanelSection>& sections) {
  std::vector<int32_t> ids;
  for (const PanelSection& s : sections)
    ids.push_back(s.captionId);
  return ids;
}

// One choice on a control of a freshly built panel.
ScoreEvent choose(InstrumentKind kind, const ScoreEvent& event, int32_t id, int32_t choice = 0) {
  // Builds the panel afresh for this event and writes one choice, so nested calls each see the
  // fields written before them.
  return panelWrite(control(panelSections(kind, event, 0), id), choice, event, 0);
}

// Ids from first to last, both included.
std::vector<int32_t> range(int32_t first, int32_t last) {
  std::vector<int32_t> ids;
  for (int32_t id = first; id <= last; ++id)
    ids.push_back(id);
  return ids;
}

struct SectionCase {
  const char* name;
  InstrumentKind kind;
  ScoreEvent event;
  std::vector<int32_t> ids;  // every control, in order
};

class PanelSectionsTest : public testing::TestWithParam<SectionCase> {};

TEST_P(PanelSectionsTest, ShowsTheControlsOfTheNote) {
  // The whole id sequence is compared, so a missing, extra or reordered control fails the case.
  EXPECT_EQ(panelControlIds(panelSections(GetParam().kind, GetParam().event, 0)), GetParam().ids);
}

// Concatenates id runs for panels whose controls skip some ids.
std::vector<int32_t> joined(std::initializer_list<std::vector<int32_t>> parts) {
  std::vector<int32_t> out;
  for (const auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The case name becomes the test's name; the number is the instrument kind that is passed to
// panelSections.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelSectionsTest,
    testing::Values(
        SectionCase{"ShakuhachiNote", 0, noteOf(ShakuhachiItem{.note = 5}), range(20002, 20007)},
        SectionCase{"ShakuhachiRest", 0, noteOf(ShakuhachiItem{.note = -1}), {}},
        SectionCase{"ShinobueNote", 1, noteOf(ShinobueItem{.note = 3}), range(20021, 20029)},
        SectionCase{"ShamisenRestShowsOnlyTheString", 2, noteOf(ShamisenItem{.note = -1}),
                    range(20055, 20057)},
        SectionCase{"ShamisenNote", 2, noteOf(ShamisenItem{.note = 3, .string = 1}),
                    range(20031, 20046)},
        SectionCase{"ShamisenTie", 2, eventOf(EventType::Tie), range(20047, 20054)},
        SectionCase{"ShamisenBreath", 2, eventOf(EventType::Breath), {}},
        SectionCase{"KotoWithoutGlissando", 3, noteOf(KotoItem{.string = 5}),
                    joined({range(20061, 20070), {20072}})},
        SectionCase{"KotoWithGlissando", 3, noteOf(KotoItem{.string = 5, .glissando = 65}),
                    range(20061, 20072)},
        SectionCase{"Taishogoto", 5, noteOf(TaishogotoItem{.note = 3}),
                    joined({range(20081, 20086), range(20091, 20093)})},
        SectionCase{"Sanshin", 6, noteOf(SanshinItem{.note = 3}),
                    joined({range(20101, 20108), range(20401, 20405), range(20411, 20412)})},
        SectionCase{"Wadaiko", 7, noteOf(WadaikoItem{.stroke = 1}), {}},
        SectionCase{"NarimonoDrum", 8, noteOf(NarimonoItem{.line = 3, .stroke = 1}),
                    range(20011, 20015)},
        SectionCase{"NarimonoFluteLine", 8, noteOf(NarimonoItem{.line = 5, .stroke = 1}), {}},
        SectionCase{"BiwaPlain", 9, noteOf(BiwaItem{.note = 2}),
                    joined({range(20111, 20112), range(20121, 20133)})},
        SectionCase{"BiwaRunningStroke", 9, noteOf(BiwaItem{.note = 2, .technique = 12}),
                    joined({range(20111, 20112), range(20121, 20133), {20151}})},
        SectionCase{"BiwaTie", 9, eventOf(EventType::Tie), range(20152, 20159)},
        SectionCase{"HichirikiKana", 10, noteOf(GagakuWindItem{.role = 2, .note = 50}), {20201}},
        SectionCase{"HichirikiHole", 10, noteOf(GagakuWindItem{.role = 1, .note = 3}),
                    range(20211, 20212)},
        SectionCase{"HichirikiKanaRow", 10, noteOf(GagakuWindItem{.role = 2, .note = 3}), {}},
        SectionCase{"RyutekiKana", 11, noteOf(GagakuWindItem{.role = 2, .note = 50}), {20301}},
        SectionCase{"RyutekiHole", 11, noteOf(GagakuWindItem{.role = 1, .note = 3}), {}},
        SectionCase{"Sho", 12, noteOf(ShoItem{.chord = 1, .note = 3}), {}},
        SectionCase{"Staff", 13, noteOf(StaffItem{.pitch = 3}), {}},
        SectionCase{"Comment", 6, eventOf(EventType::Text), {20001}},
        SectionCase{"Lyric", 14, eventOf(EventType::Text), {20099}},
        // A note whose item is not of its track's layout shows nothing rather than misreading.
        SectionCase{"ForeignItem", 2, noteOf(KotoItem{.string = 5}), {}}),
    [](const testing::TestParamInfo<SectionCase>& row) { return row.param.name; });

TEST(PanelSections, ShakuhachiFingeringOpensAllHolesThenTakesEachHole) {
  const ScoreEvent plain = noteOf(ShakuhachiItem{.note = 5});
  const std::vector<PanelSection> sections = panelSections(0, plain, 0);
  EXPECT_EQ(sections.front().pictureId, kShakuhachiPictureId);
  EXPECT_FALSE(panelControlEnabled(control(sections, 20003), plain, 0));
  EXPECT_EQ(panelControlState(control(sections, 20003), plain, 0), -1);

  // Turning fingering on writes 11111, one digit for each hole list from 20003 to 20007; the lists
  // store the choice plus one, so each one reads back choice 0.
  const ScoreEvent on = choose(0, plain, 20002, 1);
  EXPECT_EQ(std::get<ShakuhachiItem>(on.items[0]).fingering, 11111);
  // The sections built for the plain note are reused: enabling and state are read from the event
  // passed in, not fixed when the panel was built.
  for (int32_t id = 20003; id <= 20007; ++id) {
    EXPECT_TRUE(panelControlEnabled(control(sections, id), on, 0));
    EXPECT_EQ(panelControlState(control(sections, id), on, 0), 0) << "開 on list " << id;
  }
  // Choice 1 on the first hole makes its digit 2, so 11111 becomes 21111.
  const ScoreEvent closed = choose(0, on, 20003, 1);
  EXPECT_EQ(std::get<ShakuhachiItem>(closed.items[0]).fingering, 21111);
  // Choice 3 on the fifth hole sets its digit to 4, giving 21114.
  const ScoreEvent shaded = choose(0, closed, 20007, 3);
  EXPECT_EQ(std::get<ShakuhachiItem>(shaded.items[0]).fingering, 21114);
  EXPECT_EQ(panelControlState(control(sections, 20007), shaded, 0), 3);

  // Turning fingering off clears the whole number to 0, which disables the hole lists again.
  const ScoreEvent off = choose(0, shaded, 20002, 0);
  EXPECT_EQ(std::get<ShakuhachiItem>(off.items[0]).fingering, 0);
  // A disabled list writes nothing.
  EXPECT_EQ(choose(0, off, 20004, 1), off);
}

TEST(PanelSections, ShinobueGraceAndSevenHoleFingering) {
  const ScoreEvent plain = noteOf(ShinobueItem{.note = 3});
  EXPECT_EQ(panelSections(1, plain, 0).front().pictureId, kShinobuePictureId);
  EXPECT_EQ(std::get<ShinobueItem>(choose(1, plain, 20021, 1).items[0]).grace, 1);
  // Seven hole lists give a seven-digit fingering, and choice 2 on the last one makes its digit 3.
  const ScoreEvent on = choose(1, plain, 20022, 1);
  EXPECT_EQ(std::get<ShinobueItem>(on.items[0]).fingering, 1111111);
  EXPECT_EQ(std::get<ShinobueItem>(choose(1, on, 20029, 2).items[0]).fingering, 1111113);
}

TEST(PanelSections, KotoGlissandoTakesItsEndStringFromTheList) {
  const ScoreEvent plain = noteOf(KotoItem{.string = 7, .technique = 2});
  // Choosing the glissando button clears the note's technique, 2, and starts the glissando at 61.
  const ScoreEvent run = choose(3, plain, 20069);  // 流爪, no end string yet
  EXPECT_EQ(std::get<KotoItem>(run.items[0]).glissando, 61);
  EXPECT_EQ(std::get<KotoItem>(run.items[0]).technique, 0);

  const std::vector<PanelSection> sections = panelSections(3, run, 0);
  EXPECT_EQ(captions(sections),
            (std::vector<int32_t>{kStrPanelKotoTechnique, kStrPanelNagashizume, kStrPanelShoga}));
  // The glissando button now reads as chosen and the first technique button as not chosen.
  EXPECT_EQ(panelControlState(control(sections, 20069), run, 0), 1);
  EXPECT_EQ(panelControlState(control(sections, 20061), run, 0), 0);
  EXPECT_EQ(control(sections, 20071).choices,
            (std::vector<std::string>{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
                                      "斗", "為", "巾"}));
  // The expected values are a multiple of ten plus the one-based end string: choice 4 is the fifth
  // name, so 61 becomes 65.
  const ScoreEvent five = choose(3, run, 20071, 4);
  EXPECT_EQ(std::get<KotoItem>(five.items[0]).glissando, 65);
  EXPECT_EQ(panelControlState(control(sections, 20071), five, 0), 4);

  // Another glissando keeps the end string; a technique clears the glissando.
  EXPECT_EQ(std::get<KotoItem>(choose(3, five, 20070).items[0]).glissando, 85);
  const ScoreEvent scrape = choose(3, five, 20066);
  EXPECT_EQ(std::get<KotoItem>(scrape.items[0]).glissando, 0);
  EXPECT_EQ(std::get<KotoItem>(scrape.items[0]).technique, 5);
}

TEST(PanelSections, SeventeenStringKotoNamesItsUpperStringsInFigures) {
  const ScoreEvent run = noteOf(KotoItem{.string = 3, .glissando = 41});
  EXPECT_EQ(control(panelSections(4, run, 0), 20071).choices,
            (std::vector<std::string>{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
                                      "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(captions(panelSections(4, run, 0))[1], kStrPanelUraren);
  // The same sum holds past ten strings: choice 16 is the seventeenth name, and 41 becomes 40 plus
  // 17, that is 57.
  EXPECT_EQ(std::get<KotoItem>(choose(4, run, 20071, 16).items[0]).glissando, 57);
}

TEST(PanelSections, RadioGroupsWriteTheirFields) {
  const ScoreEvent shamisen = noteOf(ShamisenItem{.note = 3, .string = 2});
  // Each radio button is its own control and its id picks the value: 20034 writes technique 3,
  // 20039 finger 3, 20044 showString 1 and 20046 stroke 1, and each later write keeps the earlier
  // ones.
  const ScoreEvent set =
      choose(2, choose(2, choose(2, choose(2, shamisen, 20034), 20039), 20044), 20046);
  EXPECT_EQ(
      std::get<ShamisenItem>(set.items[0]),
      (ShamisenItem{
          .note = 3, .string = 2, .technique = 3, .finger = 3, .showString = 1, .stroke = 1}));
  // A rest shows only the string buttons; the third one writes string 3.
  EXPECT_EQ(
      std::get<ShamisenItem>(choose(2, noteOf(ShamisenItem{.note = -1}), 20057).items[0]).string,
      3);

  const ScoreEvent tie =
      choose(2, choose(2, choose(2, eventOf(EventType::Tie), 20048), 20052), 20054);
  // Tie buttons write the event's own tie fields, not an item, and the biwa tie buttons fill the
  // same fields.
  EXPECT_EQ((std::vector{tie.tieFrom, tie.tieTo, tie.tieShape}), (std::vector{2, 3, 1}));
  const ScoreEvent biwaTie = choose(9, choose(9, eventOf(EventType::Tie), 20155), 20156);
  EXPECT_EQ((std::vector{biwaTie.tieFrom, biwaTie.tieTo}), (std::vector{4, 1}));

  EXPECT_EQ(std::get<SanshinItem>(choose(6, noteOf(SanshinItem{.note = 1}), 20412).items[0]).mark,
            1);
  EXPECT_EQ(
      std::get<TaishogotoItem>(choose(5, noteOf(TaishogotoItem{.note = 1}), 20086).items[0]).finger,
      5);
  EXPECT_EQ(
      std::get<GagakuWindItem>(choose(10, noteOf(GagakuWindItem{.role = 1}), 20212).items[0]).flag,
      1);
  // This list writes the chosen index itself, so choice 45 stores sign 45.
  EXPECT_EQ(std::get<GagakuWindItem>(
                choose(11, noteOf(GagakuWindItem{.role = 2, .note = 50}), 20301, 45).items[0])
                .sign,
            45);
}

TEST(PanelSections, NarimonoLinksNameThePairAndTheLine) {
  const ScoreEvent note = noteOf(NarimonoItem{.line = 2, .stroke = 1});
  const std::vector<PanelSection> sections = panelSections(8, note, 0);
  EXPECT_EQ(control(sections, 20012).text, "直前の大鼓／小鼓に直線を引く");
  EXPECT_EQ(control(sections, 20015).text, "直前の小鼓に波線を引く");
  // The last link button writes link 4 into the item.
  EXPECT_EQ(std::get<NarimonoItem>(choose(8, note, 20015).items[0]).link, 4);
}

TEST(PanelSections, BiwaRunningStrokeStartsOnTheFirstStringAndKeepsAChosenOne) {
  const ScoreEvent plain = noteOf(BiwaItem{.note = 2});
  const ScoreEvent hataki = choose(9, plain, 20124);
  // A running stroke starts its extent at 1 when none was set.
  EXPECT_EQ(std::get<BiwaItem>(hataki.items[0]).technique, 3);
  EXPECT_EQ(std::get<BiwaItem>(hataki.items[0]).extent, 1);
  // The extent list stores the choice plus one, so choice 3 gives 4.
  const ScoreEvent four = choose(9, hataki, 20151, 3);
  EXPECT_EQ(std::get<BiwaItem>(four.items[0]).extent, 4);
  // Choosing another technique keeps the extent already set instead of putting it back to 1.
  EXPECT_EQ(std::get<BiwaItem>(choose(9, four, 20133).items[0]).extent, 4);
}

TEST(PanelSections, TextsGoToTheirFields) {
  const ScoreEvent comment = eventOf(EventType::Text);
  const PanelControl box = control(panelSections(0, comment, 0), 20001);
  // Free text is written through panelWriteText rather than panelWrite, into the event's text or
  // lyric field or into the item's shoga.
  EXPECT_EQ(panelWriteText(box, "ここから", comment, 0).text, "ここから");
  const ScoreEvent lyric = eventOf(EventType::Text);
  EXPECT_EQ(panelWriteText(control(panelSections(14, lyric, 0), 20099), "さ", lyric, 0).lyric,
            "さ");
  const ScoreEvent koto = noteOf(KotoItem{.string = 1, .shoga = "テン"});
  const PanelControl shoga = control(panelSections(3, koto, 0), 20072);
  EXPECT_EQ(panelControlText(shoga, koto, 0), "テン");
  EXPECT_EQ(std::get<KotoItem>(panelWriteText(shoga, "トン", koto, 0).items[0]).shoga, "トン");
}

TEST(PanelSections, StepsAreNamed) {
  // These names label undo steps; the fingering write below passes the FingeringHole name to
  // updateEvent.
  EXPECT_EQ(panelStepName(PanelField::FingeringHole), "運指の設定");
  EXPECT_EQ(panelStepName(PanelField::ShamisenTechnique), "奏法の設定");
  EXPECT_EQ(panelStepName(PanelField::CommentText), "コメントの入力");
}

TEST(PanelSections, FollowTheDocumentsEditedNote) {
  CkanataDoc doc;
  doc.newDocument();
  // Track 0 of the template is a shakuhachi.
  doc.queueInsertion(noteOf(ShakuhachiItem{.note = 5}));
  doc.queueInsertion({.pos = 8, .len = 8, .items = {ShakuhachiItem{.note = 7}}});
  doc.commit();
  EditSelection selection;
  selection.selectedNotes = {{0, 0}};
  // refreshPanel sets the document's edited note from the selection; with one note selected, the
  // panel is built for that note.
  refreshPanel(doc, selection);
  EXPECT_FALSE(panelSections(doc.score(), doc.editedNote()).empty());

  selection.selectedNotes = {{0, 0}, {1, 0}};
  // With two notes selected, the edited note yields an empty panel.
  refreshPanel(doc, selection);
  EXPECT_TRUE(panelSections(doc.score(), doc.editedNote()).empty());
  // A reference past the list or its sub-notes shows nothing.
  EXPECT_TRUE(panelSections(doc.score(), NoteRef{99, 0}).empty());
  EXPECT_TRUE(panelSections(doc.score(), NoteRef{0, 3}).empty());
}

TEST(PanelSections, UndoOfAFieldWriteKeepsTheNoteEditedButNotOfAMove) {
  CkanataDoc doc;
  doc.newDocument();
  doc.queueInsertion(noteOf(ShakuhachiItem{.note = 5}));
  doc.commit();
  EditSelection selection;
  selection.selectedNotes = {{0, 0}};
  refreshPanel(doc, selection);
  const std::vector<PanelSection> sections = panelSections(doc.score(), doc.editedNote());
  // The write goes through updateEvent with a step name, which gives it its own undo step after
  // the insertion's commit.
  doc.updateEvent(0, panelWrite(control(sections, 20002), 1, doc.score().events[0], 0),
                  "運指の設定");

  // The fingering goes back to 0, and because the note is still at {0, 0}, the edited note and the
  // selection both stay.
  ASSERT_TRUE(undoEdit(doc, selection));
  EXPECT_EQ(std::get<ShakuhachiItem>(doc.score().events[0].items[0]).fingering, 0);
  EXPECT_EQ(doc.editedNote(), (NoteRef{0, 0}));
  EXPECT_EQ(selection.selectedNotes, (std::vector<NoteRef>{{0, 0}}));

  ASSERT_TRUE(undoEdit(doc, selection));  // the note's placing: it is gone
  EXPECT_FALSE(doc.editedNote().has_value());
  EXPECT_TRUE(selection.selectedNotes.empty());
}

}  // namespace
}  // namespace kanata
