#include "form.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // The scene is pixel art: on a high-DPI screen it is scaled by whole pixels, never
    // blurred by a fractional factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    Uoskeva::TForm1 Form1;
    Form1.setWindowIcon(QIcon(":/pictures/icon.png"));
    Form1.show();
    return QApplication::exec();
}
