#include "desktop/platform_qt/qt_platform.h"
#include "desktop/present/present_platform.h"

#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

// The scale a screen asks for is settled when the application starts: this binary starts as
// the program does, on an offscreen screen of 144 dpi, 1.5 times the usual 96.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + OSKEVA_HIGH_DPI_SCREEN);
    Uoskeva::ChooseScaleRounding();
    QApplication app(argc, argv);
    Uoskeva::InstallQtPlatform();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
