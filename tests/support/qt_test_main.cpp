#include <gtest/gtest.h>

#include <QApplication>

// The Qt tests need a QApplication for widgets, fonts and events. Unless QT_QPA_PLATFORM names a
// platform they run offscreen, so they never open windows on the caller's display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
