#include "form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Uoskeva::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
