// Starts the calculator: shows its one window and runs the event loop until
// the exit command or the window's frame ends it.
#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Зорвандик"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zorvandik"));

    window::Form1 form;
    form.show();
    return QApplication::exec();
}
