#include "core/system_error_text.h"

#include <cerrno>
#include <string_view>

namespace kanata {

namespace {

struct ErrorText {
  int error;
  std::string_view text;
};

constexpr ErrorText kErrorTexts[] = {
    {ENOENT, "ファイルまたはフォルダーが見つかりません"},
    {EACCES, "アクセスする権限がありません"},
    {EPERM, "この操作は許可されていません"},
    {ENOSPC, "ディスクの空き容量が足りません"},
    {EDQUOT, "ディスクの使用量が上限に達しています"},
    {EROFS, "読み取り専用の場所には書き込めません"},
    {EISDIR, "同じ名前のフォルダーがあります"},
    {ENOTDIR, "パスの途中にフォルダーではないものがあります"},
    {EEXIST, "同じ名前のファイルが既にあります"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {ELOOP, "シンボリックリンクが多すぎるか、循環しています"},
    {EIO, "読み書き中に入出力エラーが起きました"},
    {EPIPE, "書き込み先が閉じられました"},
    {EBUSY, "ファイルまたは装置が使用中です"},
    {ETXTBSY, "ファイルが使用中です"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ENFILE, "開いているファイルが多すぎます"},
    {EFBIG, "ファイルが大きすぎます"},
    {EXDEV, "別のドライブへは移動できません"},
    {ENOTEMPTY, "フォルダーが空ではありません"},
    {ENOMEM, "メモリが足りません"},
    {ENXIO, "装置が見つかりません"},
    {ENODEV, "装置が見つかりません"},
    {EINVAL, "引数が正しくありません"},
    {EAGAIN, "一時的に利用できません。もう一度お試しください"},
    {ETIMEDOUT, "時間内に応答がありませんでした"},
};

}  // namespace

std::string systemErrorText(int error) {
  for (const ErrorText& entry : kErrorTexts) {
    if (entry.error == error) return std::string(entry.text);
  }
  return std::system_category().message(error);
}

std::string systemErrorText(const std::error_code& error) {
  const bool errnoValue =
      error.category() == std::system_category() || error.category() == std::generic_category();
  return errnoValue ? systemErrorText(error.value()) : error.message();
}

}  // namespace kanata
