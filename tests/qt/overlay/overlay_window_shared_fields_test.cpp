#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/qt/overlay/overlay_window_fixture.h"
#include "tests/raster/shape_coverage.h"
#include "qt/widgets/edit.h"
#include "qt/widgets/repaint_pacer.h"

namespace qt {
namespace {

// Beneath a compositing manager, with a window system that shares memory: a panel with two
// readouts one above the other, the lower one partly covered by a sibling above it.
class SharedFieldsTest : public OverlayWindowTest {
 protected:
  void SetUp() override {
    window_system.compositor = true;
    window_system.shared = &shared;
    OverlayWindowTest::SetUp();
    // A clock a second on at each reading: the pacer never waits for a frame to end.
    pacer =
        std::make_unique<RepaintPacer>(nullptr, [this] { return now += std::chrono::seconds(1); });
    pacer->SetRepainter([this](QWidget& field) { form->ShowField(field); });
    panel = new QWidget(form.get());
    panel->setGeometry(kPanel);
    upper = MakeField(QRect(5, 5, 80, 14));
    lower = MakeField(QRect(5, 19, 80, 14));
    auto* cover = new QWidget(panel);
    cover->setGeometry(kCover);
    cover->setAutoFillBackground(true);
    panel->show();
    // Qt's first painting of the fields, done with.
    for (int i = 0; i < 200 && (upper->QtPaints() == 0 || lower->QtPaints() == 0); ++i) {
      QTest::qWait(5);
    }
    shared.puts.clear();
    shared.events.clear();
  }
  void TearDown() override {
    form.reset();
    pacer.reset();
  }

  // A readout as the panel makes them: its texts repaint through the pacer, which has the window
  // show them.
  Edit* MakeField(QRect place) {
    auto* edit = new Edit("readout", panel, dispatcher, pacer.get());
    edit->setGeometry(place);
    edit->SetColour(QColor(0xe3, 0xe3, 0xe3));
    edit->SetFontColour(QColor(0x40, 0x40, 0x40));
    edit->SetFlatFrame(true);
    return edit;
  }
  // Lets the window handle the current event to its end, when it shows the fields asked for.
  static void Show() { QCoreApplication::processEvents(); }
  // The field's place in the window.
  [[nodiscard]] QRect InWindow(const Edit& edit) const {
    return QRect(edit.mapTo(form.get(), QPoint(0, 0)), edit.size());
  }

  static constexpr QRect kPanel{50, 40, 120, 60};
  // Over the right part of the lower field, in the panel.
  static constexpr QRect kCover{60, 19, 40, 14};
  std::chrono::steady_clock::time_point now;
  std::unique_ptr<RepaintPacer> pacer;
  doubles::FakeSharedImages shared;
  QWidget* panel = nullptr;
  Edit* upper = nullptr;
  Edit* lower = nullptr;
};

TEST_F(SharedFieldsTest, FieldsHoldingTheirTextGoFromSharedMemoryAsTheyPaintThemselves) {
  upper->SetText("399.801200598497");
  lower->SetText("外心座標x-2506.45");
  ASSERT_TRUE(upper->HoldsText() && lower->HoldsText());
  Show();
  ASSERT_EQ(shared.puts.size(), 1U);
  const auto& put = shared.puts.front();
  EXPECT_EQ(put.window, form->winId());

  // What is put is both fields but the cover, where each pixel is what the field paints.
  const QRect cover(kCover.translated(kPanel.topLeft()));
  const QImage upper_look = upper->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage lower_look = lower->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  std::vector<core::Rect> in_window;
  std::size_t pixel = 0;
  int wrong = 0;
  for (const core::Rect& r : put.rects) {
    in_window.push_back({r.x + put.origin.x, r.y + put.origin.y, r.width, r.height});
    for (int y = r.y + put.origin.y; y < r.y + put.origin.y + r.height; ++y) {
      for (int x = r.x + put.origin.x; x < r.x + put.origin.x + r.width; ++x) {
        const std::uint32_t shown = put.pixels[pixel++];
        const QPoint at(x, y);
        const bool on_upper = InWindow(*upper).contains(at);
        const QImage& look = on_upper ? upper_look : lower_look;
        const QPoint local = at - (on_upper ? InWindow(*upper) : InWindow(*lower)).topLeft();
        if (shown != look.pixel(local)) ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels unlike the field's own painting";
  const std::vector<bool> covered = raster::CoveredPixels(in_window, 200, 150);
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) {
      const QPoint at(x, y);
      const bool expected =
          (InWindow(*upper).contains(at) || InWindow(*lower).contains(at)) && !cover.contains(at);
      ASSERT_EQ(covered[static_cast<std::size_t>(y * 200 + x)], expected) << x << "," << y;
    }
  }

  lower->SetText("外心座標x-2506.5");
  Show();
  EXPECT_EQ(shared.events, (std::vector<std::string>{"wait", "put", "wait", "put"}))
      << "a field is written only once the server has read the put before";
}

TEST_F(SharedFieldsTest, OfAFieldShownBeforeOnlyTheChangedColumnsGoAgain) {
  // The columns of the field that the last put covers, and whether their pixels are the field's.
  const auto last_put = [this](Edit& field, int& first, int& end) {
    const auto& put = shared.puts.back();
    // As the field paints itself: a grab would count as one of Qt's paints.
    QImage look(field.size(), QImage::Format_ARGB32_Premultiplied);
    {
      QPainter painter(&look);
      EXPECT_TRUE(field.PaintHeldField(painter));
    }
    first = field.width();
    end = 0;
    bool alike = true;
    std::size_t pixel = 0;
    for (const core::Rect& r : put.rects) {
      for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
          const QPoint local =
              QPoint(x, y) + QPoint(put.origin.x, put.origin.y) - InWindow(field).topLeft();
          alike = alike && put.pixels[pixel++] == look.pixel(local);
          first = std::min(first, local.x());
          end = std::max(end, local.x() + 1);
        }
      }
    }
    return alike;
  };
  int first = 0;
  int end = 0;
  upper->SetText("1234.5678");
  Show();
  ASSERT_TRUE(last_put(*upper, first, end));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, upper->width());

  upper->SetText("1234.5699");
  Show();
  ASSERT_TRUE(last_put(*upper, first, end));
  EXPECT_GT(first, 20) << "the unchanged digits stay";
  EXPECT_LT(end, upper->width()) << "the blank right part stays";

  shared.puts.clear();
  upper->SetText("1234.5699");
  Show();
  EXPECT_TRUE(shared.puts.empty()) << "nothing changed";

  upper->repaint();  // Qt paints it: the screen may show something else now
  upper->SetText("1234.5698");
  Show();
  ASSERT_TRUE(last_put(*upper, first, end));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, upper->width());
}

TEST_F(SharedFieldsTest, OtherwiseQtRepaintsThem) {
  // Whether Qt repaints the field with a text the program sets, rather than a put.
  const auto repainted_by_qt = [this](Edit& field, const std::string& text) {
    shared.puts.clear();
    field.SetText(text);
    Show();
    return shared.puts.empty();
  };
  upper->SetText("12");
  upper->CommitText();
  shared.puts.clear();
  form->ShowField(*upper);
  Show();
  EXPECT_TRUE(shared.puts.empty()) << "a field whose text QLineEdit holds";

  lower->SetColour(QColor(0, 0, 0, 128));
  EXPECT_TRUE(repainted_by_qt(*lower, "13")) << "a field one sees through";
  lower->SetColour(QColor(0xe3, 0xe3, 0xe3));
  EXPECT_FALSE(repainted_by_qt(*lower, "14"));

  window_system.SetCompositor(false);
  EXPECT_TRUE(repainted_by_qt(*lower, "15")) << "without a compositing manager";
}

}  // namespace
}  // namespace qt
