// Texts longer than a text box paints whole (TextBox::kLongText): the part
// around the cursor is shown as Qt's line edit shows a short text, the mouse
// places the cursor where it points in that part, and a paste goes in whole
// and exact.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include "support/mixed_text.h"
#include "support/window_driving.h"
#include "window/text_box/text_box.h"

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
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("atTheEnd");
    QTest::newRow("with the focus, the cursor at the start") << true << false;
    QTest::newRow("with the focus, the cursor at the end") << true << true;
    QTest::newRow("without the focus") << false << false;
}

// X holding a long text looks exactly as X holding only the part around its
// cursor, which Qt's line edit paints itself: the text's start with the
// cursor there, or its end.
void LongTextsTest::longTextLooksAsItsShownPart() {
    QFETCH(bool, focused);
    QFETCH(bool, atTheEnd);
    QLineEdit* x = field("Text1");
    const QString text = mixedText(3 * window::TextBox::kLongText);
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a steady cursor, whenever the picture is taken
    const auto restore = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    const auto image = [&](const QString& held) {
        x->setText(held);
        x->setCursorPosition(atTheEnd ? int(held.size()) : 0);
        if (focused) x->setFocus();
        else control(QStringLiteral("До свидания!"))->setFocus();
        QCoreApplication::processEvents();
        return x->grab().toImage();
    };
    const QImage shortOne = image(atTheEnd ? text.right(200) : text.left(200));
    const QImage longOne = image(text);
    if (!atTheEnd) {
        QCOMPARE(longOne, shortOne);
        return;
    }
    // At the end the glyphs of the two layouts start at other fractions of
    // a pixel, so an edge here and there comes out a shade apart.
    QCOMPARE(longOne.size(), shortOne.size());
    int differing = 0;
    for (int y = 0; y < longOne.height(); ++y) {
        for (int x = 0; x < longOne.width(); ++x) differing += longOne.pixel(x, y) != shortOne.pixel(x, y);
    }
    QVERIFY2(differing <= longOne.width() * longOne.height() / 50,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(longOne.width() * longOne.height())));
}

void LongTextsTest::clickPlacesTheCursorWhereItPoints() {
    QLineEdit* x = field("Text1");
    const QString text = mixedText(2 * window::TextBox::kLongText);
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
    const QString pasted = mixedText(window::TextBox::kLongText + 1);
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
