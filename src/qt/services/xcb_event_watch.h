#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

namespace qt {

// Sees every X event of Qt's connection as Qt reads it, before Qt turns it into its own events,
// and hands it on with its type (the bit that marks an event sent by another client cleared).
// Watches from construction to destruction; needs a running QCoreApplication.
class XcbEventWatch final : public QAbstractNativeEventFilter {
 public:
  // `event` is the xcb event, laid out as its type says.
  using Seen = std::function<void(std::uint8_t type, const void* event)>;

  explicit XcbEventWatch(Seen seen);
  ~XcbEventWatch() override;
  XcbEventWatch(const XcbEventWatch&) = delete;
  XcbEventWatch& operator=(const XcbEventWatch&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  Seen seen_;
};

}  // namespace qt
