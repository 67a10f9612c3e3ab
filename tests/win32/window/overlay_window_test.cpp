/*
 * Runs the whole main window on real Win32 windows, with doubles in place of the services. The
 * fixture creates and shows the form through a window factory over a fixed 800 by 600 monitor,
 * then handles messages for a while before the test body starts. The tests compare what the
 * toolkit objects say with what the system reports for the native handles: styles, texts, focus
 * and pixels. Whatever the dispatcher reports is gathered in one string, which must still be empty
 * when the test ends.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "core/colour.h"
#include "core/marker_id.h"
#include "panel/panel_menu.h"
#include "platform/monitor.h"
#include "platform/null_services.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/markers.h"
#include "toolkit/dispatcher.h"
#include "units/calibration_dialog.h"
#include "win32/window/panel_menu_host.h"
#include "win32/window_factory.h"

namespace win32_window_test {
namespace {

// Keeps the text in memory, so that tests leave the system clipboard alone.
class NullClipboard final : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override { last = text; }
  std::string last;
};

// Gives no scale at once, so no dialog can hold up a test.
class NullCalibration final : public units::CalibrationDialog {
 public:
  [[nodiscard]] std::optional<units::LengthScale> Ask(double) override { return std::nullopt; }
};

// Handles the messages waiting, and those that arrive within `milliseconds`.
void Pump(int milliseconds = 100) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // The body runs before the time is checked, so waiting messages are handled even for a duration
  // of 0.
  do {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
      // A quit message is taken off the queue and dropped, so it neither ends this loop nor
      // reaches a later test on the same thread.
      if (message.message == WM_QUIT) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // Yields the processor between looks at the queue instead of spinning until the end time.
    Sleep(5);
  } while (std::chrono::steady_clock::now() < end);
}

std::wstring WindowText(HWND hwnd) {
  // Holds 255 characters and the terminator; a longer text comes back cut.
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return text;
}

// The whole window on Win32, created and shown, with doubles for every service.
class Win32WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the form is created, so that reports made during creation are gathered too.
    dispatcher_.SetReporter([this](const std::string& message) { failures_ += message + "\n"; });
    form_ = std::make_unique<app::MainWindow>(
        app::WindowServices{keyboard_, cursor_, version_, dialogs_, monitor_, clipboard_,
                            calibration_, dispatcher_},
        factory_);
    dispatcher_.Run([&] { form_->Create(); });
    form_->Show();
    Pump();
  }
  void TearDown() override {
    // The form goes first, while its services still exist. The pump then handles messages left by
    // the destruction, and only after that are the gathered failures compared.
    form_.reset();
    Pump(20);
    EXPECT_EQ(failures_, "");
  }

  [[nodiscard]] win32::OverlayWindow& Window() { return factory_.Window(); }
  [[nodiscard]] HWND Handle() { return Window().Handle(); }
  [[nodiscard]] toolkit::Edit& Field(core::MarkerCoordinate field) {
    return form_->Controls().Edit(field);
  }
  // The frame's pixel at a window pixel: key pixels are zero.
  [[nodiscard]] std::uint32_t FramePixel(int x, int y) { return Window().Frame().Pixel(x, y); }

  platform::NullKeyboardState keyboard_;
  platform::NullCursorPosition cursor_;
  platform::NullVersionSource version_;
  platform::ScriptedDialogs dialogs_;
  // Both rectangles are the same here, and the window's expected size of 800 by 600 comes from
  // them.
  platform::FixedMonitor monitor_{{0, 0, 800, 600}, {0, 0, 800, 600}};
  NullClipboard clipboard_;
  NullCalibration calibration_;
  toolkit::Dispatcher dispatcher_{"Vantor"};
  win32::WindowFactory factory_{GetModuleHandleW(nullptr), dispatcher_};
  // Declared after the services and the factory, because it is built from references to them and
  // members are destroyed in reverse order.
  std::unique_ptr<app::MainWindow> form_;
  std::string failures_;
};

TEST_F(Win32WindowTest, WindowIsALayeredTopmostPopupKeyedOnFuchsiaOverTheWorkArea) {
  ASSERT_NE(Handle(), nullptr);
  EXPECT_TRUE(IsWindowVisible(Handle()));
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  const LONG_PTR ex_style = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  EXPECT_NE(style & WS_POPUP, 0);
  EXPECT_NE(ex_style & WS_EX_LAYERED, 0);
  EXPECT_NE(ex_style & WS_EX_TOPMOST, 0);
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(Handle(), &key, &alpha, &flags));
  EXPECT_EQ(key, RGB(255, 0, 255));
  // The key colour has an effect only while this flag is set, so comparing the colour alone would
  // not be enough.
  EXPECT_NE(flags & LWA_COLORKEY, 0u);
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 800);
  EXPECT_EQ(rect.bottom, 600);
  EXPECT_EQ(form_->Background().Width, 800);
  EXPECT_EQ(form_->Background().Height, 600);
  EXPECT_EQ(WindowText(Handle()), L"Vantor");
  EXPECT_TRUE(form_->Controls().CheckBox(panel::Switch::StayOnTop).Checked());
  EXPECT_TRUE(Window().StayOnTop());
}

TEST_F(Win32WindowTest, StayOnTopMovesTheWindowBetweenTheBands) {
  Window().SetStayOnTop(false);
  // Read from the system rather than from the window object, so a change that is merely remembered
  // would not pass.
  EXPECT_EQ(GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  Window().SetStayOnTop(true);
  EXPECT_NE(GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

// The start-up repaint fills the readouts with the start positions at once.
TEST_F(Win32WindowTest, ReadoutsShowTheStartValues) {
  using core::Axis;
  using core::MarkerId;
  using core::Readout;
  const panel::PanelControls& controls = form_->Controls();
  // O is at (407,206), A straight above at (407,15) and B straight left at (255,206). That makes
  // the angle 90 and its complement 360 - 90 = 270; OA is 206 - 15 = 191, OB is 407 - 255 = 152,
  // and AB is the root of 191² + 152² = 59585, about 244.1. The centroid field still holds its
  // caption, not a number.
  const std::pair<toolkit::Edit*, const char*> expected[] = {
      {&controls.Edit(Readout::Angle), "90"},
      {&controls.Edit(Readout::WholeAngle), "90"},
      {&controls.Edit(Readout::Complement), "270"},
      {&controls.Edit(Readout::WholeComplement), "270"},
      {&controls.Edit({MarkerId::O, Axis::X}), "407"},
      {&controls.Edit({MarkerId::O, Axis::Y}), "206"},
      {&controls.Edit({MarkerId::A, Axis::X}), "407"},
      {&controls.Edit({MarkerId::A, Axis::Y}), "15"},
      {&controls.Edit({MarkerId::B, Axis::X}), "255"},
      {&controls.Edit({MarkerId::B, Axis::Y}), "206"},
      {&controls.Edit(Readout::DistanceOA), "191"},
      {&controls.Edit(Readout::WholeDistanceOA), "191"},
      {&controls.Edit(Readout::DistanceOB), "152"},
      {&controls.Edit(Readout::WholeDistanceOB), "152"},
      {&controls.Edit(Readout::WholeDistanceAB), "244"},
      {&controls.Edit(Readout::CentroidX), "重心座標x"},
      {&controls.Edit(Readout::DistanceAB), "244.10038918445"}};
  for (const auto& [field, text] : expected) {
    EXPECT_EQ(field->Text(), text) << field->Name();
  }
  // What the native control shows.
  EXPECT_EQ(WindowText(win32::HandleOf(controls.Edit(Readout::Angle))), L"90");
  EXPECT_EQ(WindowText(win32::HandleOf(controls.Edit({MarkerId::B, Axis::X}))), L"255");
  EXPECT_EQ(form_->MarkerO().Hint, "(407,206)");
}

TEST_F(Win32WindowTest, TypingACoordinateMovesTheMarker) {
  HWND field = win32::HandleOf(Field({core::MarkerId::O, core::Axis::X}));
  // A change that is not the program's, as the user's typing makes one.
  SetWindowTextW(field, L"300");
  Pump(20);
  // The field holds the marker's centre while Left is its edge, hence the half side.
  EXPECT_EQ(form_->MarkerO().Left, 300 - core::kMarkerSide / 2);
  EXPECT_EQ(Field({core::MarkerId::O, core::Axis::X}).Text(), "300");
  // The measure readouts wait for the next move of a marker.
  EXPECT_EQ(form_->Controls().Edit(core::Readout::Angle).Text(), "90");
  // The program's own writes move nothing.
  Field({core::MarkerId::O, core::Axis::Y}).SetText("100");
  // The marker keeps its start position although the field now says 100.
  EXPECT_EQ(form_->MarkerO().Top, test_support::kStartCornerO.y);
}

TEST_F(Win32WindowTest, KeysOfAControlReachTheKeyPreviewAndTabFollowsTheTabOrder) {
  std::vector<toolkit::KeyCode> down;
  Window().OnKeyDown = [&](toolkit::KeyCode key) { down.push_back(key); };
  const panel::PanelControls& controls = form_->Controls();
  HWND whole_angle = win32::HandleOf(controls.Edit(core::Readout::WholeAngle));
  HWND angle = win32::HandleOf(controls.Edit(core::Readout::Angle));
  // SendMessageW returns only after the message is handled, so the keys can be checked without
  // pumping.
  SendMessageW(whole_angle, WM_KEYDOWN, 'C', 0);
  SendMessageW(whole_angle, WM_KEYDOWN, VK_F10, 0);
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0], toolkit::KeyCode::C);
  EXPECT_EQ(down[1], toolkit::KeyCode::F10);
  SetForegroundWindow(Handle());
  SetFocus(whole_angle);
  // Sent after the count above, so that the list is compared with C and F10 alone. Focus must be
  // on the whole angle first, since Tab moves on from there.
  SendMessageW(whole_angle, WM_KEYDOWN, VK_TAB, 0);
  // Tab order 0 is the whole angle, 1 the angle, though the angle lies lower in the stacking.
  EXPECT_EQ(GetFocus(), angle);
}

TEST_F(Win32WindowTest, FrameIsTheDibWithDrawnLegsOnKeyPixels) {
  ASSERT_FALSE(Window().Frame().IsNull());
  EXPECT_EQ(Window().Frame().Width(), 800);
  EXPECT_EQ(Window().Frame().Height(), 600);
  EXPECT_EQ(FramePixel(407, 100), core::ToArgb(core::kRed));   // vertical leg OA
  EXPECT_EQ(FramePixel(300, 206), core::ToArgb(core::kRed));   // horizontal leg OB
  // Both legs meet here in red, so lime shows that the marker is painted over them.
  EXPECT_EQ(FramePixel(407, 206), core::ToArgb(core::kLime));  // O's cross
  EXPECT_EQ(FramePixel(600, 400), core::kKeyPixel);
  // Only 13 pixels right of the leg OA: nothing may spill beside the line.
  EXPECT_EQ(FramePixel(420, 100), core::kKeyPixel);
}

TEST_F(Win32WindowTest, WindowShowsTheFrameWithKeyPixelsInFuchsia) {
  HDC dc = GetDC(Handle());
  // Reads the window's own pixels, where the key must be real fuchsia for the system to match it,
  // whereas the frame stores the same pixel as zero.
  EXPECT_EQ(GetPixel(dc, 407, 100), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 600, 400), RGB(255, 0, 255));
  ReleaseDC(Handle(), dc);
}

TEST_F(Win32WindowTest, ControlsAreNativeChildrenOfThePanel) {
  const panel::PanelControls& controls = form_->Controls();
  HWND container = win32::HandleOf(controls.Container());
  // The nesting is window, container, field: the edit below has the container as its parent, not
  // the window.
  EXPECT_EQ(GetParent(container), Handle());
  HWND angle = win32::HandleOf(controls.Edit(core::Readout::Angle));
  wchar_t name[32] = {};
  GetClassNameW(angle, name, 32);
  EXPECT_EQ(std::wstring(name), L"Edit");
  EXPECT_EQ(GetParent(angle), container);
  HWND stay = win32::HandleOf(controls.CheckBox(panel::Switch::StayOnTop));
  // Asks the native button itself, so the state must have reached it and not just the toolkit's
  // check box.
  EXPECT_EQ(SendMessageW(stay, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(WindowText(stay), L"常に最前面");
  EXPECT_EQ(controls.Container().Bounds().height, 235);
}

TEST_F(Win32WindowTest, PanelMenuShowsTheStateOfItsItems) {
  // A cast to a reference throws if the menu is of another type, which fails the test here.
  auto& host = dynamic_cast<win32::PanelMenuHost&>(form_->Menu());
  const win32::NativeMenu menu = host.Build();
  ASSERT_NE(menu.Handle(), nullptr);
  EXPECT_GT(GetMenuItemCount(menu.Handle()), 2);
  bool shortcut_shown = false;
  for (int i = 0; i < GetMenuItemCount(menu.Handle()); ++i) {
    wchar_t text[128] = {};
    // Items are addressed by position, so the loop also passes over separators, whose text is
    // empty.
    GetMenuStringW(menu.Handle(), static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    // In a Win32 menu text the tab starts the shortcut column; one item with such a shortcut is
    // enough.
    if (std::wstring(text).find(L"\tCtrl+Shift+") != std::wstring::npos) shortcut_shown = true;
  }
  EXPECT_TRUE(shortcut_shown);
}

}  // namespace
}  // namespace win32_window_test
