#pragma once
// The application-wide flags of the settings dialog. The renderers, the page export and the MIDI
// export read them; the application loads and stores them (section "settings", in table order).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kanata {

struct AppSettings {
  bool printTitle = true;
  bool printAuthor = true;
  bool printTuning = true;
  bool printTempo = false;
  bool printBeat = true;
  bool printRepeat = false;
  bool printSong = true;
  bool shakuhachiRepeat = true;
  bool shakuhachiFingering = false;
  bool shinobueFingering = false;
  bool shinobueKanji = false;
  bool kotoRepeat = true;
  bool midiPitchBend = true;
  bool shamisenSuri = false;
  bool printTuningPitch = true;
  bool operator==(const AppSettings&) const = default;
};

struct AppSettingField {
  std::string_view name;  // the stored value name
  bool AppSettings::*flag;
};

// Read and written in this order.
inline constexpr std::array<AppSettingField, 15> kAppSettingFields{{
    {"PrintTitle", &AppSettings::printTitle},
    {"PrintAuthor", &AppSettings::printAuthor},
    {"PrintTuning", &AppSettings::printTuning},
    {"PrintTempo", &AppSettings::printTempo},
    {"PrintBeat", &AppSettings::printBeat},
    {"PrintRepeat", &AppSettings::printRepeat},
    {"PrintSong", &AppSettings::printSong},
    {"ShakuhachiRepeat", &AppSettings::shakuhachiRepeat},
    {"ShakuhachiFingering", &AppSettings::shakuhachiFingering},
    {"ShinobueFingering", &AppSettings::shinobueFingering},
    {"ShinobueKanji", &AppSettings::shinobueKanji},
    {"KotoRepeat", &AppSettings::kotoRepeat},
    {"MidiPitchBend", &AppSettings::midiPitchBend},
    {"ShamisenSuri", &AppSettings::shamisenSuri},
    {"PrintTuningPitch", &AppSettings::printTuningPitch},
}};

// The field with this value name, if any.
inline std::optional<AppSettingField> findAppSetting(std::string_view name) {
  for (const auto& field : kAppSettingFields) {
    if (field.name == name) return field;
  }
  return std::nullopt;
}

}  // namespace kanata
