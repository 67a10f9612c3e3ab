#include "qt/accessible_buttons.h"

#include <functional>
#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QVariant>

#include "panel/panel_commands.h"
#include "qt/widgets/bevel_panel.h"
#include "qt/widgets/colour_swatch.h"
#include "toolkit/dispatcher.h"
#include "toolkit/events.h"

namespace qt {

namespace {

// The dynamic property that carries a widget's role from its design row.
constexpr char kRoleProperty[] = "vantorAccessibleRole";

panel::AccessibleRole RoleOf(const QObject& object) {
  const QVariant role = object.property(kRoleProperty);
  return role.isValid() ? static_cast<panel::AccessibleRole>(role.toInt()) : panel::AccessibleRole::Inherited;
}

class ButtonAccessible : public QAccessibleWidget {
 public:
  ButtonAccessible(QWidget* widget, std::function<void()> press)
      : QAccessibleWidget(widget, QAccessible::Button), press_(std::move(press)) {}

  [[nodiscard]] QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  // The command runs after the current event: it may open a modal dialog, and the request to
  // press must be answered at once rather than when that dialog closes.
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      QMetaObject::invokeMethod(widget(), press_, Qt::QueuedConnection);
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  std::function<void()> press_;
};

// The fold button: expanded while the lower part of the panel is shown.
class FoldButtonAccessible : public ButtonAccessible {
 public:
  using ButtonAccessible::ButtonAccessible;

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = ButtonAccessible::state();
    const bool unfolded = static_cast<const qt::BevelPanel&>(*widget()).Expanded();
    state.expandable = true;
    state.expanded = unfolded;
    state.collapsed = !unfolded;
    return state;
  }
};

std::function<void()> ClickOf(qt::BevelPanel* panel) {
  return [panel] { toolkit::RaiseNotify(panel->Dispatch(), panel->OnClick, *panel); };
}

// A swatch's command runs on a mouse-button release; the position is the swatch's centre.
std::function<void()> LeftReleaseOf(qt::ColourSwatch* shape) {
  return [shape] {
    const toolkit::MouseButtonHandler handler = shape->OnMouseUp;
    if (!handler) return;
    shape->Dispatch().Run([&] {
      handler(*shape, toolkit::MouseButton::Left, shape->width() / 2, shape->height() / 2);
    });
  };
}

QAccessibleInterface* ForPanel(qt::BevelPanel* panel) {
  switch (RoleOf(*panel)) {
    case panel::AccessibleRole::Pane:
      return new QAccessibleWidget(panel, QAccessible::Pane);
    case panel::AccessibleRole::Button:
      return new ButtonAccessible(panel, ClickOf(panel));
    case panel::AccessibleRole::FoldButton:
      return new FoldButtonAccessible(panel, ClickOf(panel));
    case panel::AccessibleRole::Inherited:
      break;
  }
  return nullptr;
}

QAccessibleInterface* ForShape(qt::ColourSwatch* shape) {
  if (RoleOf(*shape) != panel::AccessibleRole::Button) return nullptr;
  return new ButtonAccessible(shape, LeftReleaseOf(shape));
}

// Qt asks with each class name of the object's class chain, most derived first.
QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(qt::BevelPanel::staticMetaObject.className())) {
    return ForPanel(static_cast<qt::BevelPanel*>(object));
  }
  if (class_name == QLatin1String(qt::ColourSwatch::staticMetaObject.className())) {
    return ForShape(static_cast<qt::ColourSwatch*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleButtons() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void SetAccessibleRole(QWidget& widget, panel::AccessibleRole role) {
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace qt
