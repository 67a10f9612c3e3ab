#pragma once

#include <QEvent>
#include <QObject>
#include <QResizeEvent>
#include <QWidget>

#include "toolkit/paint_box.h"

namespace qt {

// Keeps a paint box the size of its form's client area, as a box aligned to fill the client
// does: it follows every resize before the form repaints for it.
class FillsClientArea final : public QObject {
 public:
  FillsClientArea(QWidget& form, toolkit::PaintBox& box) : QObject(&form), form_(form), box_(box) {
    Fit(form.size());
    form.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &form_ && event->type() == QEvent::Resize) {
      Fit(static_cast<QResizeEvent*>(event)->size());
    }
    return false;
  }

 private:
  void Fit(QSize size) {
    const qreal ratio = form_.devicePixelRatioF();
    box_.Left = 0;
    box_.Top = 0;
    box_.Width = static_cast<std::int32_t>(size.width() * ratio);
    box_.Height = static_cast<std::int32_t>(size.height() * ratio);
  }

  QWidget& form_;
  toolkit::PaintBox& box_;
};

}  // namespace qt
