// The least a Qt Widgets program can show: one small, plain top-level widget, nothing else. Started
// beside Vantor and KRuler, its start-up is the floor that the toolkit itself sets for both.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::FramelessWindowHint);
  window.setGeometry(0, 0, 200, 200);
  // A colour unlike the test desktop's, so that the first frame shows.
  window.setStyleSheet(QStringLiteral("background: #ff0000"));
  window.show();
  return QApplication::exec();
}
