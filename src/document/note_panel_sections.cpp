/*
 * Builds the note property panel's layout as plain data: for one event and sub-note it picks the
 * sections and controls the pane should show, without reading any control's state. The Score
 * overload resolves the edited NoteRef to its event and track. The event type then chooses between
 * a text, tie or note layout, and noteSections dispatches on the shown instrument kind to a
 * per-instrument builder, but only when the sub-note's item holds that instrument's variant
 * alternative. Builders assemble sections from small helpers, and every visible word passes
 * through panelTerm so labels follow the current language.
 */
#include "document/note_panel_sections.h"

#include <array>
#include <initializer_list>
#include <variant>

#include "core/bilingual.h"
#include "core/string_table.h"

namespace kanata {
namespace {

using Labels = std::initializer_list<std::string_view>;

constexpr int32_t kKanaSignNote = 50;  // the hichiriki and ryuteki row その他: a chosen kana
// Values of GagakuWindItem::role that gagakuWind tests: a sounding hichiriki note gets the 叩き
// flag, and a kana-role item on kKanaSignNote gets the kana list.
constexpr int32_t kSoundingRole = 1;
constexpr int32_t kKanaRole = 2;
// Value written by the first glissando radio (裏連). Each later one adds 20, so 流爪 writes 60 and 引連
// writes 80, which matches the division by 20 in koto.
constexpr int32_t kGlissandoFirst = 40;

// Choices of each hole list. List index i stands for fingering digit i + 1, so 開 is digit 1, the
// digit an all-open fingering is made of.
constexpr std::array<std::string_view, 4> kShakuhachiHoleStates{"開", "閉", "半", "かざす"};
constexpr std::array<std::string_view, 3> kShinobueHoleStates{"開", "閉", "半"};
// Names offered by the koto glissando-end drop-down. Its first value is 1, so entry 0 writes
// string 1 and 巾 writes 13.
constexpr std::array<std::string_view, 13> kKotoStrings{"一", "二", "三", "四", "五", "六", "七",
                                                        "八", "九", "十", "斗", "為", "巾"};
// Used instead of kKotoStrings when the kind is kKindKoto17, giving 17 end strings.
constexpr std::array<std::string_view, 17> kKoto17Strings{
    "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "1", "2", "3", "4", "5", "6", "7"};
// The syllables a kana sign may stand for, in the order of the sign values.
constexpr std::array<std::string_view, 46> kKana{
    "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ",
    "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
    "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ", "ン"};
// Biwa extent choices. The drop-down's first value is 1, so 一弦 writes extent 1 and 四五弦 writes 4.
constexpr std::array<std::string_view, 4> kBiwaExtents{"一弦", "二弦", "三弦", "四五弦"};
// The narimono drum lines 1..4 and the pair each belongs to.
constexpr std::array<std::string_view, 4> kNarimonoLineNames{"大鼓", "小鼓", "太鼓右", "太鼓左"};
constexpr std::array<std::string_view, 2> kNarimonoPairNames{"大鼓／小鼓", "太鼓右／太鼓左"};

// The panel's words in English, looked up by their Japanese. What is not here is notation (kana,
// numerals, finger marks) and reads the same in every language.
constexpr Bilingual kPanelTerms[] = {
    Bilingual{"開", "open"},
    Bilingual{"閉", "closed"},
    Bilingual{"半", "half"},
    Bilingual{"かざす", "shaded (kazasu)"},
    Bilingual{"運指を指定する", "Set the fingering"},
    Bilingual{"この音符を装飾音にする", "Make this a grace note"},
    Bilingual{"1の糸", "1st string"},
    Bilingual{"2の糸", "2nd string"},
    Bilingual{"3の糸", "3rd string"},
    Bilingual{"一の糸", "1st string (一の糸)"},
    Bilingual{"二の糸", "2nd string (二の糸)"},
    Bilingual{"三の糸", "3rd string (三の糸)"},
    Bilingual{"無し", "none"},
    Bilingual{"有り", "shown"},
    Bilingual{"ハジキ", "hajiki (ハジキ)"},
    Bilingual{"ウチ", "uchi (ウチ)"},
    Bilingual{"スリ", "suri (スリ)"},
    Bilingual{"コキ", "koki (コキ)"},
    Bilingual{"スクイ", "sukui (スクイ)"},
    Bilingual{"オシ", "oshi - press (オシ)"},
    Bilingual{"前撥", "mae-bachi (前撥)"},
    Bilingual{"後撥", "ushiro-bachi (後撥)"},
    Bilingual{"糸番号を表記しない", "Hide string numbers"},
    Bilingual{"糸番号を表記する", "Show string numbers"},
    Bilingual{"消爪", "keshizume (消爪)"},
    Bilingual{"スクイ爪", "sukuizume (スクイ爪)"},
    Bilingual{"散爪左", "chirashizume, left (散爪左)"},
    Bilingual{"散爪右", "chirashizume, right (散爪右)"},
    Bilingual{"擦爪左", "surizume, left (擦爪左)"},
    Bilingual{"擦爪右", "surizume, right (擦爪右)"},
    Bilingual{"裏連", "uraren (裏連)"},
    Bilingual{"流爪", "nagashizume (流爪)"},
    Bilingual{"引連", "hikiren (引連)"},
    Bilingual{"向こう弾き", "away stroke (向こう弾き)"},
    Bilingual{"返し弾き", "return stroke (返し弾き)"},
    Bilingual{"打音", "struck (打音)"},
    Bilingual{"掛音", "hooked (掛音)"},
    Bilingual{"打抜音", "struck and lifted (打抜音)"},
    Bilingual{"掻音", "plucked up (掻音)"},
    Bilingual{"開音", "open string (開音)"},
    Bilingual{"押下", "pressed down (押下)"},
    Bilingual{"小弾", "light pluck (小弾)"},
    Bilingual{"線を引かない", "No line"},
    Bilingual{"直前の%sに直線を引く", "Straight line from the previous %s"},
    Bilingual{"直前の%sに波線を引く", "Wavy line from the previous %s"},
    Bilingual{"大鼓", "otsuzumi (大鼓)"},
    Bilingual{"小鼓", "kotsuzumi (小鼓)"},
    Bilingual{"太鼓右", "taiko, right (太鼓右)"},
    Bilingual{"太鼓左", "taiko, left (太鼓左)"},
    Bilingual{"大鼓／小鼓", "otsuzumi / kotsuzumi"},
    Bilingual{"太鼓右／太鼓左", "taiko right / left"},
    Bilingual{"一本指", "one finger"},
    Bilingual{"二本指", "two fingers"},
    Bilingual{"打チ撥", "uchi-bachi (打チ撥)"},
    Bilingual{"ハタキ撥", "hataki-bachi (ハタキ撥)"},
    Bilingual{"掻キ撥", "kaki-bachi (掻キ撥)"},
    Bilingual{"返シ撥", "kaeshi-bachi (返シ撥)"},
    Bilingual{"切リ撥", "kiri-bachi (切リ撥)"},
    Bilingual{"シゲ手", "shige-te (シゲ手)"},
    Bilingual{"ユリ", "yuri (ユリ)"},
    Bilingual{"シャン", "shan (シャン)"},
    Bilingual{"一弦", "1st string (一弦)"},
    Bilingual{"二弦", "2nd string (二弦)"},
    Bilingual{"三弦", "3rd string (三弦)"},
    Bilingual{"四弦", "4th string (四弦)"},
    Bilingual{"四五弦", "4th and 5th strings (四五弦)"},
    Bilingual{"叩き", "tataki (叩き)"},
    Bilingual{"曲線（通常）", "Curve (the usual)"},
    Bilingual{"カギ線（文化譜のみ）", "Bracket (bunka-fu only)"},
};

// A linear search of kPanelTerms by the Japanese text. Text missing from the table comes back as
// given, whether it is notation or a label already built from a pattern. The returned view points
// into the table or into the caller's text, so the caller's string must outlive it.
std::string_view panelTerm(std::string_view japanese) {
  if (currentLanguage() == Language::Japanese) return japanese;
  for (const Bilingual& term : kPanelTerms) {
    if (term.in(Language::Japanese) == japanese) return term.in(Language::English);
  }
  return japanese;
}

// Turns each label into an owned string, because list and drop-down controls keep their choices
// inside the control.
template <typename Strings>
std::vector<std::string> texts(const Strings& strings) {
  std::vector<std::string> out;
  for (const std::string_view text : strings)
    out.emplace_back(panelTerm(text));
  return out;
}

// Radio buttons with consecutive ids writing consecutive values.
std::vector<PanelControl> radios(int32_t firstId, PanelField field, Labels labels,
                                 int32_t firstValue = 0) {
  std::vector<PanelControl> controls;
  int32_t i = 0;
  for (const std::string_view label : labels) {
    // Example: radios(20031, field, five labels) gives ids 20031..20035 writing values 0..4. With
    // firstValue 1 the same labels write 1..5. Ids and values advance together.
    controls.push_back({.id = firstId + i,
                        .kind = PanelControlKind::Radio,
                        .field = field,
                        .text = std::string(panelTerm(label)),
                        .value = firstValue + i});
    ++i;
  }
  return controls;
}

// A plain captioned section: pictureId stays 0, so no flute picture is drawn.
PanelSection section(int32_t captionId, std::vector<PanelControl> controls) {
  return {.captionId = captionId, .controls = std::move(controls)};
}

// A lone edit box. Its text is not stored in the control; panelControlText reads it from the
// event.
PanelSection editSection(int32_t captionId, int32_t id, PanelField field) {
  return section(captionId, {{.id = id, .kind = PanelControlKind::Edit, .field = field}});
}

// firstValue is the field value that choice 0 stands for. panelControlState subtracts it to find
// the selected index, and panelWrite adds it back.
PanelSection dropDownSection(int32_t captionId, int32_t id, PanelField field,
                             std::vector<std::string> choices, int32_t firstValue) {
  return section(captionId, {{.id = id,
                              .kind = PanelControlKind::DropDown,
                              .field = field,
                              .value = firstValue,
                              .choices = std::move(choices)}});
}

// The given check boxes come first, then one list per hole with consecutive ids from firstListId.
// Each list's value is its hole number, counting 0 as the top hole, and every list offers the same
// translated states. Example: shakuhachi passes 5 holes from 20003, giving lists 20003..20007 for
// holes 0..4.
template <typename States>
PanelSection fingeringSection(int32_t pictureId, std::vector<PanelControl> checks,
                              int32_t firstListId, int32_t holes, const States& states) {
  PanelSection s{.pictureId = pictureId, .controls = std::move(checks)};
  for (int32_t hole = 0; hole < holes; ++hole)
    s.controls.push_back({.id = firstListId + hole,
                          .kind = PanelControlKind::List,
                          .field = PanelField::FingeringHole,
                          .value = hole,
                          .choices = texts(states)});
  return s;
}

// value stays 0 because a check box's state comes from its field being nonzero, not from comparing
// against a value.
PanelControl check(int32_t id, PanelField field, std::string_view text) {
  return {.id = id,
          .kind = PanelControlKind::Check,
          .field = field,
          .text = std::string(panelTerm(text))};
}

// With firstId 20047 and three strings, the TieFrom radios take ids 20047..20049 and the TieTo
// radios 20050..20052, both writing string numbers 1..3. The shape pair then follows at 20053 and
// 20054, writing 0 and 1. Biwa passes 20152 and four strings, filling 20152..20159 with no shape
// group.
std::vector<PanelSection> tieSections(int32_t firstId, Labels strings, bool withShape) {
  std::vector<PanelSection> out{
      section(kStrPanelTieFirst, radios(firstId, PanelField::TieFrom, strings, 1)),
      section(kStrPanelTieLast, radios(firstId + static_cast<int32_t>(strings.size()),
                                       PanelField::TieTo, strings, 1))};
  if (withShape)
    out.push_back(section(kStrPanelTieShape, radios(20053, PanelField::TieShape,
                                                    {"曲線（通常）", "カギ線（文化譜のみ）"})));
  return out;
}

// Substitutes only the first %s, and a pattern without one comes back whole. Example: 直前の%sに直線を引く
// with 大鼓 gives 直前の大鼓に直線を引く.
std::string replacePattern(std::string_view pattern, std::string_view name) {
  const std::size_t at = pattern.find("%s");
  if (at == std::string_view::npos) return std::string(pattern);
  std::string out(pattern.substr(0, at));
  out += name;
  out += pattern.substr(at + 2);
  return out;
}

std::vector<PanelSection> shakuhachi(const ShakuhachiItem& item) {
  if (item.note < 0) return {};
  // One check box that turns the fingering on and off, followed by five hole lists offering four
  // states each.
  return {fingeringSection(kShakuhachiPictureId,
                           {check(20002, PanelField::Fingering, "運指を指定する")}, 20003, 5,
                           kShakuhachiHoleStates)};
}

std::vector<PanelSection> shinobue(const ShinobueItem& item) {
  if (item.note < 0) return {};
  // The grace check precedes the fingering check, and seven hole lists with three states follow
  // from id 20023.
  return {fingeringSection(kShinobuePictureId,
                           {check(20021, PanelField::Grace, "この音符を装飾音にする"),
                            check(20022, PanelField::Fingering, "運指を指定する")},
                           20023, 7, kShinobueHoleStates)};
}

std::vector<PanelSection> shamisen(const ShamisenItem& item) {
  // A rest-like negative note gets only the string choice, writing 1..3. A sounding note gets the
  // finger, technique, stroke and string-number groups, each writing values from 0.
  if (item.note < 0)
    return {section(kStrPanelRestString,
                    radios(20055, PanelField::ShamisenString, {"1の糸", "2の糸", "3の糸"}, 1))};
  return {section(kStrPanelFinger,
                  radios(20031, PanelField::ShamisenFinger, {"無し", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"})),
          section(kStrPanelTechnique,
                  radios(20036, PanelField::ShamisenTechnique,
                         {"無し", "ハジキ", "ウチ", "スリ", "コキ", "スクイ", "オシ"})),
          section(0, radios(20043, PanelField::ShamisenStroke, {"前撥", "後撥"})),
          section(0, radios(20045, PanelField::ShamisenShowString,
                            {"糸番号を表記しない", "糸番号を表記する"}))};
}

std::vector<PanelSection> koto(InstrumentKind kind, const KotoItem& item) {
  std::vector<PanelControl> play =
      radios(20061, PanelField::KotoPlay,
             {"無し", "消爪", "スクイ爪", "散爪左", "散爪右", "擦爪左", "擦爪右"});
  // The three glissando radios are first built with values 0..2, then rewritten to 40, 60 and 80.
  // This lets a single KotoPlay group hold both the techniques (0..6) and the glissandi.
  int32_t glissando = kGlissandoFirst;
  for (PanelControl& c : radios(20068, PanelField::KotoPlay, {"裏連", "流爪", "引連"})) {
    c.value = glissando;
    glissando += 20;
    play.push_back(std::move(c));
  }
  std::vector<PanelSection> out{section(kStrPanelKotoTechnique, std::move(play))};
  const int32_t kindOfRun = item.glissando / 20;  // 2 裏連, 3 流爪, 4 引連
  // Only a set glissando shows the end-string drop-down. Example: glissando 63 gives kindOfRun 3
  // and caption kStrPanelUraren + 1; the three run kinds take the three caption ids starting at
  // kStrPanelUraren.
  if (kindOfRun >= 2 && kindOfRun <= 4) {
    const std::vector<std::string> strings =
        kind == kKindKoto17 ? texts(kKoto17Strings) : texts(kKotoStrings);
    out.push_back(dropDownSection(kStrPanelUraren + kindOfRun - 2, 20071,
                                  PanelField::KotoGlissandoEnd, strings, 1));
  }
  // The shoga edit box is always present and always comes last.
  out.push_back(editSection(kStrPanelShoga, 20072, PanelField::Shoga));
  return out;
}

// The layout is fixed: the item's contents are not read, and noteSections only checks that the
// item is a TaishogotoItem.
std::vector<PanelSection> taishogoto() {
  return {section(kStrPanelFinger, radios(20081, PanelField::TaishogotoFinger,
                                          {"無し", "一", "二", "三", "四", "五"})),
          section(kStrPanelTechnique, radios(20091, PanelField::TaishogotoTechnique,
                                             {"無し", "向こう弾き", "返し弾き"}))};
}

// Like taishogoto, a fixed layout, shown whenever the item is a SanshinItem.
std::vector<PanelSection> sanshin() {
  return {section(kStrPanelTechnique,
                  radios(20101, PanelField::SanshinTechnique,
                         {"無し", "打音", "掛音", "打抜音", "掻音", "開音", "押下", "小弾"})),
          section(kStrPanelFinger,
                  radios(20401, PanelField::SanshinFinger, {"無し", "１", "２", "３", "４"})),
          section(kStrPanelSanshinMark, radios(20411, PanelField::SanshinMark, {"無し", "有り"}))};
}

std::vector<PanelSection> narimono(const NarimonoItem& item) {
  // Only the four drum lines link to a previous note; line 0 names no drum of its own.
  if (item.line < 1 || item.line > 4) return {};
  const auto line = static_cast<std::size_t>(item.line - 1);
  const std::string_view pair = panelTerm(kNarimonoPairNames[line / 2]);
  const std::string_view own = panelTerm(kNarimonoLineNames[line]);
  // The patterns are translated before substitution, so in English the drum names land inside the
  // English sentence. The finished labels pass through panelTerm again in radios and, not being in
  // the table, stay as built.
  const std::string_view straightLine = panelTerm("直前の%sに直線を引く");
  const std::string_view wavyLine = panelTerm("直前の%sに波線を引く");
  const std::string straight = replacePattern(straightLine, pair);
  const std::string wavy = replacePattern(wavyLine, pair);
  const std::string ownStraight = replacePattern(straightLine, own);
  const std::string ownWavy = replacePattern(wavyLine, own);
  // Five radios writing 0..4: no line, a straight or wavy line to the pair, then a straight or
  // wavy line to the same drum.
  return {section(kStrPanelNarimonoLink,
                  radios(20011, PanelField::NarimonoLink,
                         {"線を引かない", straight, wavy, ownStraight, ownWavy}))};
}

// In the radio order below, techniques 3..6 are ハタキ撥 through 切リ撥 and 12 is シャン. These techniques
// show the extent drop-down, and the writer uses the same test to give them a default extent.
bool biwaTechniqueRuns(int32_t technique) {
  return (technique >= 3 && technique <= 6) || technique == 12;
}

std::vector<PanelSection> biwa(const BiwaItem& item) {
  std::vector<PanelSection> out{
      section(kStrPanelBiwaFingers, radios(20111, PanelField::BiwaFingers, {"一本指", "二本指"})),
      section(kStrPanelBiwaTechnique,
              radios(20121, PanelField::BiwaTechnique,
                     {"無し", "打チ撥", "スクイ", "ハタキ撥", "掻キ撥", "返シ撥", "切リ撥",
                      "シゲ手", "ユリ", "ハジキ", "ウチ", "スリ", "シャン"}))};
  if (biwaTechniqueRuns(item.technique))
    out.push_back(dropDownSection(kStrPanelBiwaExtent, 20151, PanelField::BiwaExtent,
                                  texts(kBiwaExtents), 1));
  return out;
}

std::vector<PanelSection> gagakuWind(InstrumentKind kind, const GagakuWindItem& item) {
  const bool hichiriki = kind == kKindHichiriki;
  // A kana sign is a kana-role item on note 50. It gets a drop-down whose entries 0..45 write sign
  // values in kKana order, with caption and id chosen per instrument.
  if (item.role == kKanaRole && item.note == kKanaSignNote)
    return {dropDownSection(hichiriki ? kStrPanelHichirikiKana : kStrPanelRyutekiKana,
                            hichiriki ? 20201 : 20301, PanelField::KanaSign, texts(kKana), 0)};
  // Only a sounding hichiriki note gets the 叩き flag. Ryuteki sounding notes, and every other role,
  // get no sections.
  if (hichiriki && item.role == kSoundingRole)
    return {section(kStrPanelHichirikiFlag,
                    radios(20211, PanelField::HichirikiFlag, {"無し", "叩き"}))};
  return {};
}

template <typename Item>
const Item* itemAs(const ScoreEvent& event, int32_t subNote) {
  // Returns null when subNote is out of range or when the item at that index holds another
  // alternative. This is how noteSections rejects an item that does not fit the kind's layout.
  if (subNote < 0 || static_cast<std::size_t>(subNote) >= event.items.size()) return nullptr;
  return std::get_if<Item>(&event.items[static_cast<std::size_t>(subNote)]);
}

std::vector<PanelSection> noteSections(InstrumentKind kind, const ScoreEvent& event,
                                       int32_t subNote) {
  // The koto and the 17-string koto share one builder, which receives the kind to choose string
  // names. Kinds without a case, and items of the wrong alternative, end in an empty list.
  switch (kind) {
    case kKindShakuhachi:
      if (const auto* item = itemAs<ShakuhachiItem>(event, subNote)) return shakuhachi(*item);
      break;
    case kKindShinobue:
      if (const auto* item = itemAs<ShinobueItem>(event, subNote)) return shinobue(*item);
      break;
    case kKindShamisen:
      if (const auto* item = itemAs<ShamisenItem>(event, subNote)) return shamisen(*item);
      break;
    case kKindKoto:
    case kKindKoto17:
      if (const auto* item = itemAs<KotoItem>(event, subNote)) return koto(kind, *item);
      break;
    case kKindTaishogoto:
      if (itemAs<TaishogotoItem>(event, subNote) != nullptr) return taishogoto();
      break;
    case kKindSanshin:
      if (itemAs<SanshinItem>(event, subNote) != nullptr) return sanshin();
      break;
    case kKindNarimono:
      if (const auto* item = itemAs<NarimonoItem>(event, subNote)) return narimono(*item);
      break;
    case kKindBiwa:
      if (const auto* item = itemAs<BiwaItem>(event, subNote)) return biwa(*item);
      break;
    case kKindHichiriki:
    case kKindRyuteki:
      if (const auto* item = itemAs<GagakuWindItem>(event, subNote)) return gagakuWind(kind, *item);
      break;
    default:
      break;
  }
  return {};
}

}  // namespace

std::vector<PanelSection> panelSections(InstrumentKind shownKind, const ScoreEvent& event,
                                        int32_t subNote) {
  // A text event gets a lyric edit box on lyric tracks and a comment edit box everywhere else. A
  // tie has a panel only on shamisen and biwa tracks. Breaths get no sections.
  switch (event.type) {
    case EventType::Text:
      return shownKind == kKindLyrics
                 ? std::vector{editSection(kStrPanelLyric, 20099, PanelField::LyricText)}
                 : std::vector{editSection(kStrPanelComment, 20001, PanelField::CommentText)};
    case EventType::Tie:
      if (shownKind == kKindShamisen)
        return tieSections(20047, {"一の糸", "二の糸", "三の糸"}, true);
      if (shownKind == kKindBiwa)
        return tieSections(20152, {"一弦", "二弦", "三弦", "四弦"}, false);
      return {};
    case EventType::Note:
    case EventType::NarimonoNote:
      return noteSections(shownKind, event, subNote);
    case EventType::Breath:
      break;
  }
  return {};
}

std::vector<PanelSection> panelSections(const Score& score, const std::optional<NoteRef>& note) {
  // A stale NoteRef whose event index is past the end, or an event whose track the score lacks,
  // gives an empty panel rather than an out-of-range access.
  if (!note || note->event >= score.events.size()) return {};
  const ScoreEvent& event = score.events[note->event];
  if (!score.hasTrack(event.track)) return {};
  const Track& track = score.tracks[static_cast<std::size_t>(event.track)];
  // The layout follows shownKind of the track, not the event's own data, so one event can show
  // different panels on differently shown tracks.
  return panelSections(shownKind(track), event, note->subNote);
}

std::vector<int32_t> panelControlIds(const std::vector<PanelSection>& sections) {
  // Flattens the sections in order. Two layouts with the same id sequence can keep the same pane
  // controls and only refresh their states.
  std::vector<int32_t> ids;
  for (const PanelSection& s : sections)
    for (const PanelControl& c : s.controls)
      ids.push_back(c.id);
  return ids;
}

}  // namespace kanata
