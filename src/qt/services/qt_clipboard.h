#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "platform/clipboard.h"

namespace qt {

// The X clipboard through Qt.
class QtClipboard final : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
};

}  // namespace qt
