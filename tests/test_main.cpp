#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sprites/qt/services.h>

// Fonts and widgets need an application object; one per test binary, offscreen unless the
// caller chose a platform.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    Sprites::QtPlatform::InstallServices();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
