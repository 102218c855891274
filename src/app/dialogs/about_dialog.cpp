#include "app/dialogs/about_dialog.h"

#include <QCommandLinkButton>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"
#include "kanata/version.h"

namespace kanata {

namespace {
constexpr int32_t kResource = 100;
constexpr int32_t kIdVersion = 1001;
constexpr int32_t kIdCopyright = 1002;
constexpr int32_t kIdLink = 1033;
constexpr Bilingual kAboutCaption{"バージョン情報", "About Kanata"};
constexpr Bilingual kAboutLinkText{"彼方歌道のホームページ", "Kanata's home page"};
}  // namespace

QString aboutVersionText() {
  // In English the program's name, with its Japanese name beside it.
  const QString name = currentLanguage() == Language::English
                           ? QStringLiteral("Kanata (%1)").arg(qtText(version::kFileDescription))
                           : qtText(version::kFileDescription);
  return name + QStringLiteral(" Ver ") + qtText(version::kProductVersion);
}

CkanataDialogAbout::CkanataDialogAbout(QWidget* parent) : QDialog(parent) {
  setUpDialog(this, kResource, kAboutCaption);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  top->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  auto* versionText = new QLabel(aboutVersionText(), this);
  versionText->setObjectName(controlName(kIdVersion));
  auto* copyright = new QLabel(qtText(version::kLegalCopyright), this);
  copyright->setObjectName(controlName(kIdCopyright));
  texts->addWidget(versionText);
  texts->addWidget(copyright);
  top->addLayout(texts, 1);
  layout->addLayout(top);

  auto* link = new QCommandLinkButton(qtText(kAboutLinkText), this);
  link->setObjectName(controlName(kIdLink));
  const QUrl page(QString::fromLatin1(version::kHomepage));
  // The URL is captured by value, and with the dialog as context the connection ends when the
  // dialog is destroyed.
  connect(link, &QCommandLinkButton::clicked, this, [page] { QDesktopServices::openUrl(page); });
  layout->addWidget(link);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(controlName(kIdOk));
  // As the default button, OK is the one Enter presses.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace kanata
