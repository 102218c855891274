#pragma once
// File-dialog filters are written the classic way, "name (*.a; *.b)|*.a; *.b|...||"; Qt takes
// "name (*.a *.b);;...". The patterns come from the pattern column, so what the dialog matches
// is what the classic form names even where the description says otherwise.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace kanata {

std::string qtFileFilter(std::string_view classicFilter);
// The same filter as the QString a file dialog takes.
QString qtFilter(std::string_view classicFilter);

// A path a file dialog chose, in the file system's own encoding.
std::filesystem::path localPath(const QString& path);

}  // namespace kanata
