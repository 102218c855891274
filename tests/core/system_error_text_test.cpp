/*
 * Checks that systemErrorText gives Japanese text for common errno values and error codes, and the
 * system's own message for others. A failed save's detail must name the file next to that text.
 */
#include "core/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/safe_file.h"
#include "temp_dir.h"

namespace kanata {
namespace {

TEST(SystemErrorText, CommonErrorsReadInJapaneseOthersKeepTheSystemsText) {
  EXPECT_EQ(systemErrorText(ENOENT), "ファイルまたはフォルダーが見つかりません");
  EXPECT_EQ(systemErrorText(ENOSPC), "ディスクの空き容量が足りません");
  EXPECT_EQ(systemErrorText(std::make_error_code(std::errc::permission_denied)),
            "アクセスする権限がありません");
  EXPECT_EQ(systemErrorText(EPROTONOSUPPORT), std::system_category().message(EPROTONOSUPPORT));
}

TEST(SystemErrorText, AFailedSaveNamesTheFileAndTheReasonInJapanese) {
  testing::TempDir dir("system-error");
  // The folder "missing" does not exist, so the write fails with ENOENT, and its detail must read
  // "score.knt: " followed by the Japanese text.
  const Result<Done> written = writeFileSafely(dir / "missing" / "score.knt", "x");
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.failure().detail.find("score.knt: ファイルまたはフォルダーが見つかりません"),
            std::string::npos)
      << written.failure().detail;
}

}  // namespace
}  // namespace kanata
