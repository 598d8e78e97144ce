// Texts longer than a text box paints whole (LongTextView::kLongText): the part
// around the cursor is shown as Qt's line edit shows a short text, the mouse
// places the cursor where it points in that part, and a paste goes in whole
// and exact.
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include "support/mixed_text.h"
#include "support/window_driving.h"
#include "window/text_box/long_text_view.h"

using testing_support::mixedText;

class LongTextsTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void longTextLooksAsItsShownPart_data();
    void longTextLooksAsItsShownPart();
    void clickPlacesTheCursorWhereItPoints();
    void pasteGoesInWholeOverTheSelection();
    void mixedTextIsWholeCharactersAtEveryLength();
};

void LongTextsTest::longTextLooksAsItsShownPart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("atTheEnd");
    QTest::addColumn<bool>("exact");  // else less than a pixel apart
    const QString mixed = mixedText(3 * window::LongTextView::kLongText);
    QString digits;  // no place between letters to start the part at
    while (digits.size() < 3 * window::LongTextView::kLongText) digits += QStringLiteral("1 000 907,5 ");
    QTest::newRow("with the focus, the cursor at the start") << mixed << true << false << true;
    QTest::newRow("with the focus, the cursor at the end") << mixed << true << true << true;
    QTest::newRow("without the focus") << mixed << false << false << true;
    QString lines = mixed;  // as pasted from several lines: every seventh blank a line break, shown as a blank
    for (qsizetype at = 0, blanks = 0; at < lines.size(); ++at) {
        if (lines[at] == QLatin1Char(' ') && ++blanks % 7 == 0) lines[at] = QLatin1Char('\n');
    }
    QTest::newRow("digits and blanks, the cursor at the end") << digits << true << true << true;
    QTest::newRow("lines, the cursor at the end") << lines << true << true << true;
    QTest::newRow("more ahead of the part than is measured")
        << mixedText(window::LongTextView::kMeasuredAhead + 2 * window::LongTextView::kLongText) << true << true << false;
}

namespace {

// Where the ink of a picture of a text box stands across, on average.
double inkCentre(const QImage& image) {
    const QRgb base = image.pixel(image.width() - 3, image.height() / 2);
    double weight = 0;
    double moment = 0;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            const int ink = std::abs(qGray(image.pixel(x, y)) - qGray(base));
            weight += ink;
            moment += double(ink) * x;
        }
    }
    return moment / weight;
}

}  // namespace

// X holding a long text looks exactly, pixel for pixel, as Qt's own line
// edit holding the same text in X's place: the text's start with the
// cursor there, or its end, with or without the focus. The glyphs of the
// part that X lays out start at the fraction of a pixel that they have in
// the whole line, which with fonts of fractional advances is no whole pixel.
// With more text ahead of the part than X measures, the part stands less
// than a pixel from Qt's place.
void LongTextsTest::longTextLooksAsItsShownPart() {
    QFETCH(QString, text);
    QFETCH(bool, focused);
    QFETCH(bool, atTheEnd);
    QFETCH(bool, exact);
    QLineEdit* x = field("Text1");
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a steady cursor, whenever the picture is taken
    const auto restore = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    // Qt's line edit as X is: the same parent, place, font and alignment.
    QLineEdit qts(x->parentWidget());
    qts.setGeometry(x->geometry());
    qts.setFont(x->font());
    qts.setAlignment(x->alignment());
    qts.setMaxLength(x->maxLength());
    qts.show();
    const auto image = [&](QLineEdit* edit) {
        edit->setText(text);
        edit->setCursorPosition(atTheEnd ? int(text.size()) : 0);
        edit->raise();
        if (focused) edit->setFocus();
        else control(QStringLiteral("До свидания!"))->setFocus();
        QCoreApplication::processEvents();
        return edit->grab().toImage();
    };
    const QImage longOne = image(x);
    const QImage qtsOne = image(&qts);
    QCOMPARE(longOne.size(), qtsOne.size());
    if (!exact) {
        const double apart = inkCentre(longOne) - inkCentre(qtsOne);
        QVERIFY2(std::abs(apart) < 1, qPrintable(QStringLiteral("the ink stands %1 pixels apart").arg(apart)));
        return;
    }
    int differing = 0;
    for (int y = 0; y < longOne.height(); ++y) {
        for (int x = 0; x < longOne.width(); ++x) differing += longOne.pixel(x, y) != qtsOne.pixel(x, y);
    }
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(longOne.width() * longOne.height())));
}

void LongTextsTest::clickPlacesTheCursorWhereItPoints() {
    QLineEdit* x = field("Text1");
    const QString text = mixedText(2 * window::LongTextView::kLongText);
    x->setText(text);  // the cursor at its end, the end in view
    x->setFocus();
    QCoreApplication::processEvents();
    QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(4, x->height() / 2));
    const int at = x->cursorPosition();
    QVERIFY2(at > text.size() - 100 && at < text.size(),
             qPrintable(QStringLiteral("a click at the left edge put the cursor at %1 of %2").arg(at).arg(text.size())));
    QTest::keyClicks(x, QStringLiteral("7"));
    QCOMPARE(x->text(), QString(text).insert(at, QStringLiteral("7")));
}

void LongTextsTest::pasteGoesInWholeOverTheSelection() {
    QLineEdit* x = field("Text1");
    x->setText(QStringLiteral("abcd"));
    x->setSelection(1, 2);  // "bc"
    x->setFocus();
    const QString pasted = mixedText(window::LongTextView::kLongText + 1);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(x->text(), QStringLiteral("a") + pasted + QStringLiteral("d"));
    QCOMPARE(x->cursorPosition(), 1 + pasted.size());
    QVERIFY(!x->hasSelectedText());
}

// The texts of these tests and of the benchmarks: a length that falls inside
// an emoji still gives whole characters, never a lone half of a pair that no
// user could paste.
void LongTextsTest::mixedTextIsWholeCharactersAtEveryLength() {
    for (qsizetype length = 0; length <= 100; ++length) {  // more than twice the repeated part
        const QString text = mixedText(length);
        QCOMPARE(text.size(), length);
        QVERIFY2(text.isValidUtf16(), qPrintable(QStringLiteral("a split pair at length %1").arg(length)));
    }
}

int main(int argc, char* argv[]) { return testing_support::runWindowTests<LongTextsTest>(argc, argv); }

#include "long_texts_test.moc"
