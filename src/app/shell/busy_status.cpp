/*
 * Shows a busy status and wait cursor for the life of a BusyStatus, and when it ends, swallows
 * queued user input before restoring both.
 */
#include "app/shell/busy_status.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

#include "app/shell/child_frame.h"
#include "core/string_table.h"

namespace kanata {

namespace {

class InputDropper : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        // Returning true consumes the event, so it never reaches its target.
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

BusyStatus::BusyStatus(CChildFrame& frame, int32_t textId) : frame_(frame) {
  frame_.setStatusText(textId);
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyStatus::~BusyStatus() {
  // Input is dropped first, while the wait cursor and busy text are still up.
  discardPendingInput();
  QApplication::restoreOverrideCursor();
  frame_.setStatusText(kStrReady);
}

void discardPendingInput() {
  InputDropper dropper;
  // Installed on the application, the filter sees events for every object; it is removed before
  // the stack object is destroyed.
  QCoreApplication::instance()->installEventFilter(&dropper);
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(&dropper);
}

}  // namespace kanata
