#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // The widgets need a QApplication; without a display the tests run offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
