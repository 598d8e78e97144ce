// The start-up baseline: the least a Qt Widgets program does to show a window,
// one window with one button, of the calculator's size.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(495, 338);
    QPushButton button(QStringLiteral("OK"), &window);
    button.move(20, 20);
    window.show();
    return QApplication::exec();
}
