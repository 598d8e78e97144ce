// Memory of the real window (offscreen) when a million characters are pasted
// into X again and again: the process's PSS after the first paste, after each
// paste of the same text over the whole field and each paste at its end, and
// after "очистить". Goal: after four pastes and "очистить", within 2x the PSS
// after one paste. Also times each paste, and checks that X holds the text
// exactly. Status 1 when a goal is missed.
#include <cstdio>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "support/mixed_text.h"
#include "support/window_driving.h"
#include "window/form1.h"

namespace {

constexpr qsizetype kPasted = 1'000'000;
constexpr double kGoal = 2.0;

// Proportional set size in kB, from the kernel's rollup of the process's maps.
long pssKb() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:")) return line.mid(4).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct Run {
    const char* name;
    bool overTheWhole;  // select all first, so that X keeps one copy of the text
};

bool measure(window::Form1& form, const Run& run, const QString& text) {
    QLineEdit* x = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QAbstractButton* clear = testing_support::buttonCaptioned(form, QStringLiteral("очистить"));
    QGuiApplication::clipboard()->setText(text);
    x->setFocus();
    settle();
    long afterOne = 0, last = 0;
    std::printf("%s:\n", run.name);
    for (int paste = 1; paste <= 4; ++paste) {
        if (run.overTheWhole) x->selectAll();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
        settle();
        const qint64 ms = timer.elapsed();
        last = pssKb();
        if (paste == 1) afterOne = last;
        std::printf("  paste %d: X holds %lld characters, PSS %.1f MB, %lld ms\n", paste,
                    static_cast<long long>(x->text().size()), last / 1024.0, static_cast<long long>(ms));
    }
    const qsizetype expected = run.overTheWhole ? text.size() : 4 * text.size();
    const bool exact = x->text().size() == expected && x->text().endsWith(text);
    QTest::mouseClick(clear, Qt::LeftButton);
    settle();
    const long cleared = pssKb();
    const double ratio = double(cleared) / double(afterOne);
    const bool met = ratio <= kGoal && exact && x->text().isEmpty();
    std::printf("  after \"очистить\": PSS %.1f MB, %.2fx the PSS after one paste (goal <= %.1fx): %s%s\n",
                cleared / 1024.0, ratio, kGoal, met ? "met" : "MISSED", exact ? "" : " (X did not hold the text exactly)");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    testing_support::setUpProcessForWindow();
    QApplication app(argc, argv);
    window::Form1 form;
    form.show();
    settle();
    std::printf("PSS with the window up: %.1f MB; each paste is %lld characters of mixed scripts\n",
                pssKb() / 1024.0, static_cast<long long>(kPasted));
    const QString text = testing_support::mixedText(kPasted);
    bool met = measure(form, {"the same text pasted over the whole of X", true}, text);
    met = measure(form, {"the same text pasted at the end of X", false}, text) && met;
    return met ? 0 : 1;
}
