// The main of the benchmarks that build the real window: Qt needs its application object
// first, and a platform that runs without a display unless one is chosen.

#include "desktop/platform_qt/qt_platform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    Uoskeva::InstallQtPlatform();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
