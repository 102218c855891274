#pragma once
// What the status bar says after a page export: how many pages went out and under which file
// names, since several pages are numbered "_1", "_2", … beside the name the user chose.

#include <filesystem>
#include <span>
#include <string>

namespace kanata {

// "3ページを保存しました: tune_1.png, tune_2.png, tune_3.png". Long lists name the first
// and the last file: "12ページを保存しました: tune_1.png … tune_12.png". Empty when nothing
// was written.
std::string pagesWrittenText(int pageCount, std::span<const std::filesystem::path> written);

}  // namespace kanata
