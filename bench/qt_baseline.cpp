// Qt's baseline for the memory comparison: a frameless, top-level widget over the whole screen,
// shown and painted once, doing nothing else. Prints "ready" once its first frame is shown.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  window.show();
  QTimer::singleShot(0, [] {
    std::puts("ready");
    std::fflush(stdout);
  });
  return QApplication::exec();
}
