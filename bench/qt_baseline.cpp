// Qt's baseline for the memory comparison: a frameless, top-level widget over the whole screen
// holding a label and a line edit with Japanese text in the panel's font, shown and painted once,
// doing nothing else. So it pays what Qt itself costs for such a window (backing store, fonts,
// text shaping) and the comparison shows what Vantor adds to it.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  QFont font(QStringList{"IPAGothic", "Noto Sans CJK JP"});
  font.setPixelSize(11);
  window.setFont(font);
  QLabel label(QStringLiteral("角度"), &window);
  label.setGeometry(8, 8, 40, 13);
  QLineEdit edit(QStringLiteral("244.10038918445"), &window);
  edit.setGeometry(54, 8, 84, 15);
  window.show();
  QTimer::singleShot(0, [] {
    std::puts("ready");
    std::fflush(stdout);
  });
  return QApplication::exec();
}
