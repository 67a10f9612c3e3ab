/*
 * Shows a magnified patch of the screen beside a moving marker, in a paint box whose width also
 * tells whether it is showing. Follow places the box, prefetches the pixels and marks the old ones
 * stale, and the next paint reads them. The settle timer reads again and repaints the box alone,
 * while the linger timer or switching off shrinks the box to nothing and repaints the window.
 */
#include "loupe/loupe.h"

#include "loupe/loupe_figure.h"
#include "i18n/translate.h"

namespace loupe {

Loupe::Loupe(toolkit::OverlayWindow& window, platform::ScreenReader* reader, std::int32_t block,
             std::unique_ptr<toolkit::Timer> linger, std::unique_ptr<toolkit::Timer> settle)
    : window_(window),
      reader_(reader),
      block_(block),
      linger_(std::move(linger)),
      settle_(std::move(settle)) {
  // Filled at full size up front, so a paint has a whole buffer even if no read has succeeded.
  pixels_.colours.assign(kLoupeSourceSide * kLoupeSourceSide, 0);
  box_.OnPaint = [this](raster::Canvas& canvas) {
    // A failed read leaves the flag false: this paint uses the pixels at hand and the next one
    // tries again.
    if (!read_) read_ = ReadSource();
    PaintLoupe(canvas, pixels_, layout_.block);
  };
  window_.AddPaintBox(box_);
  linger_->OnTimeout = [this] { Hide(); };
  settle_->OnTimeout = [this] { Settle(); };
}

Loupe::~Loupe() {
  window_.RemovePaintBox(box_);
}

bool Loupe::SetOn(bool on) {
  // Only switching on needs a readable screen; switching off works even if access has been lost
  // since.
  if (on && !Missing().empty()) return false;
  on_ = on;
  if (!on) Hide();
  return true;
}

std::string Loupe::Missing() const {
  // A null reader counts as NoScreen and gets the general message at the end.
  const auto refusal =
      reader_ != nullptr ? reader_->Availability() : platform::ScreenReader::Refusal::NoScreen;
  switch (refusal) {
    case platform::ScreenReader::Refusal::None:
      return {};
    case platform::ScreenReader::Refusal::Wayland:
      return i18n::Translate("PanelMenu", "Wayland のセッションでは画面を読み取れないため使えません");
    case platform::ScreenReader::Refusal::ServerRefused:
      return i18n::Translate("PanelMenu", "X サーバーが画面の読み取りを拒否したため使えません");
    case platform::ScreenReader::Refusal::NoScreen:
      break;
  }
  return i18n::Translate("PanelMenu", "この環境では画面を読み取れないため使えません");
}

void Loupe::Follow(const core::Rect& marker, const core::Rect& client, core::Point origin) {
  if (!on_) return;
  layout_ = PlaceLoupe(marker, client, block_);
  origin_ = origin;
  // The screen answers while the rest of the frame is drawn; the box's paint takes the answer.
  if (reader_ != nullptr) reader_->Prefetch(SourceOnScreen());
  read_ = false;
  box_.Left = layout_.place.x;
  box_.Top = layout_.place.y;
  box_.Width = layout_.place.width;
  box_.Height = layout_.place.height;
  linger_->Start(kLingerMs);
  settle_->Start(kSettleMs);
}

core::Rect Loupe::SourceOnScreen() const {
  // Uses the layout and origin of the latest Follow, which must set both before prefetching:
  // source x 40 with origin x 100 is read at 140.
  return {layout_.source.x + origin_.x, layout_.source.y + origin_.y, layout_.source.width,
          layout_.source.height};
}

bool Loupe::ReadSource() {
  return reader_ != nullptr && reader_->Read(SourceOnScreen(), pixels_.colours);
}

void Loupe::Settle() {
  if (!Showing()) return;
  if (ReadSource()) window_.RepaintBox(box_);
}

void Loupe::Hide() {
  // Stopped even when nothing is showing; the window is repainted only if the box was visible.
  linger_->Stop();
  settle_->Stop();
  if (!Showing()) return;
  box_.Width = 0;
  box_.Height = 0;
  window_.Repaint();
}

}  // namespace loupe
