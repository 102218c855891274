/*
 * Turns a failed call's error number or error_code into text shown to the user. A fixed table
 * pairs the errno values users meet with files with a Bilingual text, and any value not in it
 * falls back to the system's own message. The error_code overload sends the system and generic
 * categories through the number lookup and leaves other categories to their own message.
 */
#include "core/system_error_text.h"

#include <cerrno>
#include <string_view>

#include "core/bilingual.h"

namespace kanata {

namespace {

struct ErrorText {
  int error;
  Bilingual text;
};

// The table is searched linearly and the first matching entry wins; EMFILE and ENFILE share one
// text, as do ENXIO and ENODEV.
constexpr ErrorText kErrorTexts[] = {
    {ENOENT, {"ファイルまたはフォルダーが見つかりません", "No such file or folder"}},
    {EACCES, {"アクセスする権限がありません", "Permission denied"}},
    {EPERM, {"この操作は許可されていません", "This operation is not permitted"}},
    {ENOSPC, {"ディスクの空き容量が足りません", "The disk is full"}},
    {EDQUOT, {"ディスクの使用量が上限に達しています", "The disk quota is used up"}},
    {EROFS, {"読み取り専用の場所には書き込めません", "A read-only place cannot be written to"}},
    {EISDIR, {"同じ名前のフォルダーがあります", "A folder of the same name exists"}},
    {ENOTDIR, {"パスの途中にフォルダーではないものがあります", "Part of the path is not a folder"}},
    {EEXIST, {"同じ名前のファイルが既にあります", "A file of the same name already exists"}},
    {ENAMETOOLONG, {"ファイル名が長すぎます", "The file name is too long"}},
    {ELOOP,
     {"シンボリックリンクが多すぎるか、循環しています",
      "Too many symbolic links, or a loop of them"}},
    {EIO,
     {"読み書き中に入出力エラーが起きました",
      "An input/output error occurred while reading or writing"}},
    {EPIPE, {"書き込み先が閉じられました", "The receiving end was closed"}},
    {EBUSY, {"ファイルまたは装置が使用中です", "The file or device is busy"}},
    {ETXTBSY, {"ファイルが使用中です", "The file is in use"}},
    {EMFILE, {"開いているファイルが多すぎます", "Too many files are open"}},
    {ENFILE, {"開いているファイルが多すぎます", "Too many files are open"}},
    {EFBIG, {"ファイルが大きすぎます", "The file is too large"}},
    {EXDEV, {"別のドライブへは移動できません", "Cannot move to another drive"}},
    {ENOTEMPTY, {"フォルダーが空ではありません", "The folder is not empty"}},
    {ENOMEM, {"メモリが足りません", "Out of memory"}},
    {ENXIO, {"装置が見つかりません", "No such device"}},
    {ENODEV, {"装置が見つかりません", "No such device"}},
    {EINVAL, {"引数が正しくありません", "Invalid argument"}},
    {EAGAIN,
     {"一時的に利用できません。もう一度お試しください",
      "Temporarily unavailable; please try again"}},
    {ETIMEDOUT, {"時間内に応答がありませんでした", "No answer in time"}},
};

}  // namespace

std::string systemErrorText(int error) {
  for (const ErrorText& entry : kErrorTexts) {
    if (entry.error == error) return std::string(entry.text);
  }
  // Values outside the table, 0 included, take the system category's own message.
  return std::system_category().message(error);
}

std::string systemErrorText(const std::error_code& error) {
  // Both categories carry errno-style numbers here, so either is looked up in the table; for
  // example, std::make_error_code(std::errc::permission_denied) is generic with the value EACCES
  // and gets the table's text.
  const bool errnoValue =
      error.category() == std::system_category() || error.category() == std::generic_category();
  return errnoValue ? systemErrorText(error.value()) : error.message();
}

}  // namespace kanata
