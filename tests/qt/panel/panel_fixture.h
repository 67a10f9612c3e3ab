#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "panel/panel_builder.h"
#include "tests/qt/panel/controls_by_name.h"
#include "toolkit/dispatcher.h"

// A shown form holding the built panel, and mouse input sent to the form's window, so that Qt
// picks the receiver by position and clipping, with its implicit grab from press to release.
class PanelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<QWidget>();
    form_->resize(400, 700);
    controls_ = panel::BuildPanel(form_.get(), dispatcher_);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  [[nodiscard]] QPoint InForm(const QWidget& widget, QPoint local) const {
    return widget.mapTo(form_.get(), local);
  }
  void Press(const QWidget& widget, Qt::MouseButton button, QPoint local) const {
    QTest::mousePress(form_->windowHandle(), button, {}, InForm(widget, local));
  }
  void Release(const QWidget& widget, Qt::MouseButton button, QPoint local) const {
    QTest::mouseRelease(form_->windowHandle(), button, {}, InForm(widget, local));
  }
  void Click(const QWidget& widget, Qt::MouseButton button, QPoint local) const {
    Press(widget, button, local);
    Release(widget, button, local);
  }
  void MoveTo(const QWidget& widget, QPoint local) const {
    QTest::mouseMove(form_->windowHandle(), InForm(widget, local));
  }

  [[nodiscard]] qt::BevelPanel& Container() const { return controls_.Container(); }

  toolkit::Dispatcher dispatcher_;
  std::unique_ptr<QWidget> form_;
  panel::PanelControls controls_;
};
