/*
 * Makes room for a unit caption in each distance row by narrowing the full field and putting the
 * caption at its right end. The constructor creates the captions hidden, and Show then lays out
 * every row. It starts each time from the designed left edge and width, not the current ones, so
 * repeated calls do not shrink a field further.
 */
#include "panel/distance_unit_view.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>

namespace panel {
namespace {

struct DistanceRow {
  core::Readout whole;
  core::Readout full;
};

// The position of a row here is also its index in captions_ and the number that Caption takes.
constexpr std::array<DistanceRow, 3> kRows = {{
    {core::Readout::WholeDistanceOA, core::Readout::DistanceOA},
    {core::Readout::WholeDistanceOB, core::Readout::DistanceOB},
    {core::Readout::WholeDistanceAB, core::Readout::DistanceAB},
}};

// The full fields' designed left edge and width; the caption takes its room from their right.
constexpr int kFullLeft = 88;
// Together with kFullLeft this repeats the left and width columns of the three full distance rows
// in the design table, so both places must change together.
constexpr int kFullWidth = 84;
constexpr int kGap = 2;
// The widest caption, so that a long unit name leaves the field most of its width.
constexpr int kMaxCaptionWidth = 40;

}  // namespace

// Only a reference to the controls is kept, so they must outlive this view.
DistanceUnitView::DistanceUnitView(const PanelControls& controls) : controls_(controls) {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const qt::Edit& field = controls_.Edit(kRows[i].full);
    // The container is the Qt parent and deletes the caption, so the array holds plain pointers.
    auto* caption = new QLabel(&controls_.Container());
    caption->setObjectName(QStringLiteral("DistanceUnit%1").arg(i));
    caption->setFont(field.font());
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->hide();
    captions_[i] = caption;
  }
}

void DistanceUnitView::Show(const std::string& unit) {
  unit_ = unit;
  const PanelScale& scale = controls_.Scale();
  const QString text = QString::fromStdString(unit);
  const QString description =
      text.isEmpty() ? QString()
                     : QCoreApplication::translate("DistanceUnitView", "単位: %1").arg(text);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    qt::Edit& full = controls_.Edit(kRows[i].full);
    QLabel& caption = *captions_[i];
    const QRect designed = scale.ScaledRect(kFullLeft, full.geometry().y(), kFullWidth, 0);
    QRect field(designed.x(), full.y(), designed.width(), full.height());
    if (text.isEmpty()) {
      caption.hide();
    } else {
      const int width = std::min(QFontMetrics(caption.font()).horizontalAdvance(text),
                                 scale.Length(kMaxCaptionWidth));
      // At scale 1 a caption 20 pixels wide leaves 84 - 20 - 2 = 62 for the field.
      field.setWidth(designed.width() - width - scale.Length(kGap));
      caption.setText(QFontMetrics(caption.font()).elidedText(text, Qt::ElideRight, width));
      caption.setToolTip(text);
      // QRect::right() is the last pixel inside the rectangle, hence the + 1. In the same example
      // the caption starts at 149 + 1 + 2 = 152 and ends at 172, the designed right edge.
      caption.setGeometry(field.right() + 1 + scale.Length(kGap), field.y(), width, field.height());
      caption.show();
    }
    full.setGeometry(field);
    full.setAccessibleDescription(description);
    controls_.Edit(kRows[i].whole).setAccessibleDescription(description);
  }
}

}  // namespace panel
