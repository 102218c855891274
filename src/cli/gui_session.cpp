/*
 * Starts a Qt GUI application for a drawing command's run unless one already exists, adding
 * "-platform offscreen" when QT_QPA_PLATFORM is unset or empty.
 */
#include "cli/gui_session.h"

#include <QCoreApplication>
#include <cstdlib>

namespace kanata::cli {

GuiSession::GuiSession() {
  if (QCoreApplication::instance() != nullptr) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') argc_ = 3;
  app_.emplace(argc_, argv_.data());
}

}  // namespace kanata::cli
