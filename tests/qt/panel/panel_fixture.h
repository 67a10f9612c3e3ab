/*
 * Gives panel tests a shown form with a built panel in it, and mouse helpers that take a point in
 * a widget's own coordinates. The form is a plain widget that meets the overlay window interface
 * largely with empty overrides: only sizing, showing and closing do anything. Setup hands the
 * dispatcher to the factory, builds the panel on the form and shows it, in that order. Each test
 * has its own fixture object, so no widget state carries over.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "panel/panel_builder.h"
#include "qt/services/null_x_services.h"
#include "qt/window_factory.h"
#include "tests/qt/panel/controls_by_name.h"
#include "toolkit/dispatcher.h"
#include "toolkit/overlay_window.h"

// A plain form that holds the panel: the window it is built on, without the overlay's frame.
class PanelForm final : public QWidget, public toolkit::OverlayWindow {
 public:
  void SetTitle(const std::string&) override {}
  void SetClientSize(std::int32_t width, std::int32_t height) override { resize(width, height); }
  void AddPaintBox(toolkit::PaintBox&) override {}
  void RemovePaintBox(toolkit::PaintBox&) override {}
  void Repaint() override {}
  void RepaintBox(toolkit::PaintBox&) override {}
  void FillBox(toolkit::PaintBox&, core::Colour) override {}
  void ShowOverlay() override { show(); }
  void SetMonitor(platform::Monitor*) override {}
  void SetStayOnTop(bool) override {}
  [[nodiscard]] bool StayOnTop() const override { return false; }
  void RequestClose() override { close(); }
  void CancelCapture() override {}
  [[nodiscard]] toolkit::PaintBox* CapturedBox() const override { return nullptr; }
  [[nodiscard]] core::Point ClientOrigin() const override { return {}; }
};

// A shown form holding the built panel, and mouse input sent to the form's window, so that Qt
// picks the receiver by position and clipping, with its implicit grab from press to release.
class PanelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<PanelForm>();
    form_->resize(400, 700);
    factory_.UseDispatcher(dispatcher_);
    panel_ = panel::BuildPanel(factory_, *form_);
    form_->show();
    // Input is sent to the native window, so it must be on screen first. A fatal failure here
    // makes GoogleTest skip the test body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  [[nodiscard]] QPoint InForm(const QWidget& widget, QPoint local) const {
    // The widget must be a descendant of the form. The result may lie in a part that the container
    // clips away, which lets a test click where a hidden control would be.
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

  // Declaration order matters. The factory is built from windows_, and controls_ from panel_ while
  // that is still empty; SetUp fills it later. Destruction runs backwards, so the form and its
  // widgets go before the factory and the dispatcher.
  toolkit::Dispatcher dispatcher_;
  qt::NullWindowSystem windows_;
  qt::WindowFactory factory_{windows_};
  std::unique_ptr<PanelForm> form_;
  panel::PanelControls panel_;
  QtPanelControls controls_{panel_};
};
