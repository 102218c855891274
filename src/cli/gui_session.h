#pragma once
// Fonts and images need a GUI application; the commands that draw make one for their run, on the
// off-screen platform when no platform is chosen (no display needed).

#include <QGuiApplication>
#include <optional>
#include <string>
#include <vector>

namespace kanata::cli {

class GuiSession {
 public:
  // Does nothing when an application already exists (the tests make their own).
  GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  std::string name_ = "kanata-cli";
  std::string platformOption_ = "-platform";
  std::string offscreen_ = "offscreen";
  // QGuiApplication keeps both for its lifetime.
  std::vector<char*> argv_{name_.data(), platformOption_.data(), offscreen_.data(), nullptr};
  int argc_ = 1;
  std::optional<QGuiApplication> app_;
};

}  // namespace kanata::cli
