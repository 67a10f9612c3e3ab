#include <QCoreApplication>
#include <QTimer>

// Leaks on purpose inside a handler that a Qt event calls, for the sanitizer build to check that
// LeakSanitizer still reports a leak of ours whose stack runs through Qt, suppressions and all.
namespace {

void LeakFromHandler() {
  int* const leaked = new int[10];
  leaked[0] = 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QTimer::singleShot(0, &application, [] {
    LeakFromHandler();
    QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}
