// A million characters in X, in the real window (offscreen): how long from a
// mouse click until the window has done everything the click asked of it,
// the result in Text3 or the box of a run-time error (closed as soon as it is
// up), and the repainting; during that time the window does not answer the
// user. Also what the text in X costs the window by itself: putting it there,
// a full repaint, and the repaint of a strip as the text cursor blinks.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <string>

#include "core/command_table.h"
#include "long_texts.h"
#include "summary.h"
#include "support/mixed_text.h"
#include "support/stand_in_form.h"
#include "support/window_driving.h"
#include "window/form1.h"
#include "window/qt_text.h"

namespace {

window::Form1* form = nullptr;

QLineEdit* field(const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }

// Lets the window handle every pending event, its repainting included.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Closes the box that a click opens, once its own event loop runs.
void closeBoxWhenShown() {
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
}

// As a user clicks: X has the focus (the text was just typed or pasted), the
// mouse presses and releases the button, which takes the focus, runs the
// command and opens the box of a run-time error if one is raised; then the
// window handles what the click left it to do, all its repainting included.
void clickAndShow(benchmark::State& state, const core::CommandRow* command, const std::u16string* x) {
    QAbstractButton* target = testing_support::buttonCaptioned(*form, window::toQString(command->caption));
    QLineEdit* x1 = field("Text1");
    QLineEdit* y = field("Text2");
    QLineEdit* result = field("Text3");
    if (target == nullptr || x1 == nullptr || y == nullptr || result == nullptr) {
        state.SkipWithError("the window has no such control");
        return;
    }
    x1->setText(window::toQString(*x));
    y->setText(QStringLiteral("2"));
    if (x1->text().size() != qsizetype(x->size())) state.SkipWithError("X does not hold the whole text");
    for (auto _ : state) {
        state.PauseTiming();
        result->clear();
        form->activateWindow();  // a box that was open took the activation with it
        x1->setFocus();
        settle();
        if (!x1->hasFocus()) state.SkipWithError("X did not get the focus");
        state.ResumeTiming();
        closeBoxWhenShown();
        QTest::mouseClick(target, Qt::LeftButton);
        settle();
        benchmark::DoNotOptimize(result->text().constData());
    }
    state.SetLabel(result->text().isEmpty() ? "no result (a box)" : "result " + result->text().left(24).toStdString());
    if (QApplication::activeModalWidget() != nullptr) state.SkipWithError("a box stayed open");
    x1->clear();
    result->clear();
}

// What the text cursor's blinking costs while X has the focus: a small part
// of the field is painted again, twice a second.
void repaintCursor(benchmark::State& state, const std::u16string* x) {
    QLineEdit* x1 = field("Text1");
    x1->setText(window::toQString(*x));
    const QRect cursor(x1->width() / 2, 2, 2, x1->height() - 4);
    for (auto _ : state) x1->repaint(cursor);
    x1->clear();
}

void putIntoX(benchmark::State& state, const std::u16string* x) {
    QLineEdit* x1 = field("Text1");
    const QString text = window::toQString(*x);
    for (auto _ : state) {
        x1->setText(text);
        form->repaint();
        state.PauseTiming();
        x1->clear();
        form->repaint();
        state.ResumeTiming();
    }
}

void repaintWithX(benchmark::State& state, const std::u16string* x) {
    QLineEdit* x1 = field("Text1");
    x1->setText(window::toQString(*x));
    for (auto _ : state) form->repaint();
    x1->clear();
}

// Ten million characters of every script a user may paste.
QString hugeMixedText() { return testing_support::mixedText(10'000'000); }

// From Ctrl+V of the huge text into X until the window has handled every
// event that the paste left, its repainting included: the time the window
// does not answer the user.
void pasteHugeAndAnswer(benchmark::State& state) {
    QLineEdit* x1 = field("Text1");
    static const QString text = hugeMixedText();
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        x1->clear();
        x1->setFocus();
        settle();
        state.ResumeTiming();
        QTest::keyClick(x1, Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    if (x1->text() != text) state.SkipWithError("X does not hold the pasted text exactly");
}

// With the huge text in X, as its cursor blinks: the strip of the cursor
// painted again; and what a click then costs (X+Y: an error box, closed).
void blinkWithHuge(benchmark::State& state) {
    QLineEdit* x1 = field("Text1");
    x1->setText(hugeMixedText());
    x1->setFocus();
    settle();
    const QRect cursor(x1->width() / 2, 2, 2, x1->height() - 4);
    for (auto _ : state) x1->repaint(cursor);
    x1->clear();
}

}  // namespace

int main(int argc, char** argv) {
    testing_support::setUpProcessForWindow();
    QApplication app(argc, argv);
    window::Form1 window;
    form = &window;
    window.show();
    QCoreApplication::processEvents();

    static const std::vector<bench::LongText> texts = bench::makeLongTexts();
    bench::Summary summary;
    static const std::u16string empty;
    benchmark::RegisterBenchmark("window/repaint/empty", repaintWithX, &empty)->Unit(benchmark::kMillisecond)->UseRealTime();
    summary.limits.push_back({"window/repaint/empty", 0.0, "baseline: an empty X"});
    for (const bench::LongText& text : texts) {
        const std::string kind(text.name);
        benchmark::RegisterBenchmark(("window/put-into-X/" + kind).c_str(), putIntoX, &text.text)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("window/repaint/" + kind).c_str(), repaintWithX, &text.text)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("window/repaint-cursor/" + kind).c_str(), repaintCursor, &text.text)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        summary.limits.push_back({"window/put-into-X/" + kind, 0.0, "setText and repaint"});
        summary.limits.push_back({"window/repaint-cursor/" + kind, 0.0, "a 2-pixel strip of X"});
        summary.limits.push_back({"window/repaint/" + kind, 0.0, ""});
    }
    for (const core::CommandRow* command : testing_support::commandsOfKind({core::CommandKind::Computing})) {
        const core::CommandRow& row = *command;
        const std::string caption(row.caption.begin(), row.caption.end());
        for (const bench::LongText& text : texts) {
            const std::string name = "window/click/" + std::string(text.name) + "/" + caption;
            benchmark::RegisterBenchmark(name.c_str(), clickAndShow, &row, &text.text)
                ->Unit(benchmark::kMillisecond)->UseRealTime();
            summary.limits.push_back({name, 1.0, ""});
        }
    }
    benchmark::RegisterBenchmark("window/huge/paste-and-answer", pasteHugeAndAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();
    summary.limits.push_back({"window/huge/paste-and-answer", 2.0, "10 M mixed characters: Ctrl+V until the window answers"});
    benchmark::RegisterBenchmark("window/huge/repaint-cursor", blinkWithHuge)->Unit(benchmark::kMillisecond)->UseRealTime();
    summary.limits.push_back({"window/huge/repaint-cursor", 0.1, "10 M mixed characters: the cursor's strip"});
    static const std::u16string hugeX = hugeMixedText().toStdU16String();
    const std::string hugeClick = "window/click/huge-mixed/X+Y";
    benchmark::RegisterBenchmark(hugeClick.c_str(), clickAndShow, &core::commandRow(core::CommandId::AddXY), &hugeX)
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    summary.limits.push_back({hugeClick, 2.0, "10 M mixed characters in X"});
    return bench::runWithSummary(argc, argv, summary);
}
