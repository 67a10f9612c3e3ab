#include "panel/translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <memory>

#include "panel/accessible_names.h"
#include "qt/widgets/bevel_panel.h"
#include "qt/widgets/check_box.h"
#include "qt/widgets/edit.h"
#include "qt/widgets/label.h"

namespace panel {
namespace {

Language current = Language::Japanese;

QTranslator& EnglishTranslator() {
  static QTranslator translator;
  return translator;
}

// The fixed prefixes the centre readouts show, longest first where one begins another.
constexpr std::array<std::string_view, 16> kCentrePrefixes = {
    "重心座標x",  "重心座標y",  "内心座標x",  "内心座標y",  "外心座標x",  "外心座標y",
    "垂心座標x",  "垂心座標y",  "傍心座標Ax", "傍心座標Ay", "傍心座標Bx", "傍心座標By",
    "傍心座標Cx", "傍心座標Cy", "傍心座標x",  "傍心座標y",
};

// The room a label has on its row: up to the next control to its right, or the panel's edge.
int LabelRoom(const ControlDesign& label) {
  constexpr int kGap = 2;
  int right = ContainerDesign().width - kGap;
  for (const ControlDesign& other : ContainerChildren()) {
    const bool same_row =
        other.top < label.top + label.height && label.top < other.top + other.height;
    if (&other != &label && same_row && other.left > label.left) {
      right = std::min(right, other.left - kGap);
    }
  }
  return right - label.left;
}

}  // namespace

void UseLanguage(Language language) {
  QTranslator& translator = EnglishTranslator();
  QCoreApplication::removeTranslator(&translator);
  current = language;
  if (language == Language::English && translator.load(QStringLiteral(":/i18n/vantor_en.qm"))) {
    QCoreApplication::installTranslator(&translator);
  }
}

Language CurrentLanguage() {
  return current;
}

QString Translate(const char* context, std::string_view source) {
  const std::string text(source);
  return QCoreApplication::translate(context, text.c_str());
}

std::string TranslateUtf8(const char* context, std::string_view source) {
  return Translate(context, source).toStdString();
}

void RetranslatePanel(const PanelControls& controls) {
  for (const PanelControl& control : controls.All()) {
    const ControlDesign& design = *control.design;
    if (auto* label = dynamic_cast<qt::Label*>(control.component)) {
      label->SetCaption(TranslateUtf8("Panel", design.text));
      // A translated caption may use the room up to the next control on its row.
      const int width = current == Language::Japanese ? design.width : LabelRoom(design);
      label->setGeometry(
          controls.Scale().ScaledRect(design.left, design.top, width, design.height));
    } else if (auto* box = dynamic_cast<qt::CheckBox*>(control.component)) {
      box->SetCaption(TranslateUtf8("Panel", design.text));
    } else if (auto* edit = dynamic_cast<qt::Edit*>(control.component);
               edit != nullptr && design.text != "0") {
      // A centre field shows its bare prefix until the lower half is first worked out.
      edit->SetText(TranslateUtf8("Panel", design.text));
    }
  }
  ApplyAccessibleTexts(controls);
}

std::string TranslateCentreReadout(const std::string& text) {
  if (current == Language::Japanese) return text;
  for (std::string_view prefix : kCentrePrefixes) {
    if (std::string_view(text).substr(0, prefix.size()) == prefix) {
      return TranslateUtf8("Panel", prefix) + text.substr(prefix.size());
    }
  }
  return text;
}

}  // namespace panel
