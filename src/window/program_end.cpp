// The end of the program: what ends it, with which status, and when the event loop stops.
#include "window/program_end.h"

#include <cstdio>

#include <QApplication>
#include <QWidget>

namespace window {

ProgramEnd::ProgramEnd(QWidget& window) : window_(window) { QApplication::setQuitOnLastWindowClosed(false); }

bool ProgramEnd::commandStarts() {
    if (status_ || !window_.isVisible()) return false;
    ++commandsRunning_;
    return true;
}

void ProgramEnd::commandFinished() {
    --commandsRunning_;
    endIfIdle();
}

void ProgramEnd::windowDestroyed() {
    if (status_) return;
    std::fputs("zorvandik: другая программа уничтожила окно калькулятора; работа завершена\n", stderr);
    std::fflush(stderr);
    endWith(1);
}

void ProgramEnd::endWith(int status) {
    if (!status_) status_ = status;
    endIfIdle();
}

void ProgramEnd::endIfIdle() {
    if (!status_ || commandsRunning_ > 0 || loopEnded_) return;
    loopEnded_ = true;
    // The window goes away for good and the event loop ends. A window that
    // another program destroyed is left alone: Qt's requests on it would fail.
    if (*status_ == 0 && window_.isVisible()) window_.hide();
    QCoreApplication::exit(*status_);
}

}  // namespace window
