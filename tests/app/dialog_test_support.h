#pragma once
// Finding a dialog's controls by their resource numbers and pressing its buttons, as a user
// would.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs/dialog_common.h"

namespace kanata::test {

// The control with this number under `root`; fails the test when there is none.
template <typename Widget>
Widget* control(const QObject& root, int32_t id) {
  auto* widget = root.findChild<Widget*>(controlName(id));
  EXPECT_NE(widget, nullptr) << "no control " << id;
  return widget;
}

inline void pressOk(QDialog& dialog) {
  auto* ok = control<QAbstractButton>(dialog, kIdOk);
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

inline void pressCancel(QDialog& dialog) {
  auto* cancel = control<QAbstractButton>(dialog, kIdCancel);
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

inline std::vector<std::string> itemsOf(const QComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; list != nullptr && i < list->count(); ++i)
    items.push_back(list->itemText(i).toStdString());
  return items;
}

// Every static text of the dialog, in creation order.
inline std::vector<std::string> staticTextsOf(const QObject& root) {
  std::vector<std::string> texts;
  for (const QLabel* label : root.findChildren<QLabel*>())
    if (label->objectName().isEmpty()) texts.push_back(label->text().toStdString());
  return texts;
}

inline QString q(std::string_view utf8) {
  return qtText(utf8);
}

// Types text as a user would: ASCII as key presses, everything else as the commit strings an
// input method sends, one character each.
inline void typeText(QWidget* widget, std::string_view utf8) {
  ASSERT_NE(widget, nullptr);
  const QString text = q(utf8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
      continue;
    }
    const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QInputMethodEvent commit;
    commit.setCommitString(text.mid(i, length));
    QApplication::sendEvent(widget, &commit);
    i += length - 1;
  }
}

}  // namespace kanata::test
