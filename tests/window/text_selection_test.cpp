// What the mouse and the word keys select in a text box, on each of its
// paths (a short field, which Qt's line edit paints; a bold heading and a
// long text, which the box paints itself), against Qt's own line edit given
// the same text, font and place: the same selection, the same cursor.
#include <functional>
#include <iterator>
#include <utility>

#include <QLineEdit>
#include <QTest>

#include "support/window_driving.h"
#include "window/text_box/long_text_view.h"

namespace {

// Where a click lands, told by the word it is about.
enum class Place { InsideTheWord, OnItsFirstLetter, OnItsLastLetter, OnTheSpaceAfterIt, PastTheEnd };

// A long text of words: the end shown, the box scrolled to it.
QString longWords() {
    QString text;
    while (text.size() <= window::LongTextView::kLongText) text += QStringLiteral("синус косинус тангенс ");
    return text + QStringLiteral("арксинус");
}

struct Path {
    const char* name;
    const char* box;
    std::function<QString()> text;  // null: the box's own
    QString word;                   // clicked about where it last stands in the text
    bool endsTheText;               // no blank after it
};

const Path kPaths[] = {
    {"a short field", "Text1", [] { return QStringLiteral("синус угла, 2,5 радиана"); }, QStringLiteral("угла"), false},
    {"a heading", "Text4", nullptr, QStringLiteral("функции"), true},
    {"a heading, its first word", "Text4", nullptr, QStringLiteral("тригонометрические"), false},
    {"a long text", "Text1", longWords, QStringLiteral("арксинус"), true},
    {"a long text, a word before its last", "Text1", longWords, QStringLiteral("тангенс"), false},
};

// What a line edit has selected, and where its cursor is, taken right after
// a gesture: the next one, in the other line edit, takes the focus, and a
// line edit that loses it deselects.
struct Selected {
    QString text;
    int start = -1;
    int cursor = -1;
    bool operator==(const Selected&) const = default;
};

Selected selectedIn(const QLineEdit& edit) { return {edit.selectedText(), edit.selectionStart(), edit.cursorPosition()}; }

// A double-click as a widget is told of it: a click, then the double-click,
// which QTest sends without the press before it.
void doubleClick(QWidget* widget, const QPoint& at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

char* toString(const Selected& selected) {
    return QTest::toString(QStringLiteral("\"%1\" from %2, the cursor at %3").arg(selected.text).arg(selected.start).arg(selected.cursor));
}

}  // namespace

Q_DECLARE_METATYPE(Place)

class TextSelectionTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void clicksSelectAsQtsLineEdit_data();
    void clicksSelectAsQtsLineEdit();
    void dragsShiftClicksAndWordKeysSelectAsQtsLineEdit_data();
    void dragsShiftClicksAndWordKeysSelectAsQtsLineEdit();

private:
    // The box of the path with its text, and beside it Qt's line edit as the
    // box is (the same parent, place, font, palette and text), both painted
    // once: a line edit scrolls its text as it paints.
    QLineEdit* boxAndReference(const Path& path, QLineEdit& reference);
    // Where, across, a click lands about the path's word.
    static int placeAcross(QLineEdit& reference, const QString& word, Place place);
};

QLineEdit* TextSelectionTest::boxAndReference(const Path& path, QLineEdit& reference) {
    QLineEdit* box = field(QString::fromUtf8(path.box));
    if (path.text) box->setText(path.text());  // the cursor at its end
    reference.setParent(box->parentWidget());
    reference.setGeometry(box->geometry());
    reference.setFont(box->font());
    reference.setPalette(box->palette());
    reference.setAlignment(box->alignment());
    reference.setMaxLength(box->maxLength());
    reference.setReadOnly(box->isReadOnly());
    reference.setText(box->text());
    reference.setCursorPosition(box->cursorPosition());
    reference.show();
    box->grab();
    reference.grab();
    return box;
}

int TextSelectionTest::placeAcross(QLineEdit& reference, const QString& word, Place place) {
    const QString& text = reference.text();
    const int start = int(text.lastIndexOf(word));
    const int end = start + int(word.size());
    const int cursor = reference.cursorPosition();
    // The line edit's cursor between two characters: moving it scrolls
    // nothing until it paints, and it is put back.
    const auto boundary = [&reference](int position) {
        reference.setCursorPosition(position);
        return reference.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    int x = 0;
    switch (place) {
    case Place::InsideTheWord: x = (boundary(start + 1) + boundary(start + 2)) / 2; break;
    case Place::OnItsFirstLetter: x = boundary(start) + 1; break;
    case Place::OnItsLastLetter: x = boundary(end) - 1; break;
    case Place::OnTheSpaceAfterIt: x = (boundary(end) + boundary(end + 1)) / 2; break;
    case Place::PastTheEnd: x = reference.width() - 3; break;
    }
    reference.setCursorPosition(cursor);
    return x;
}

void TextSelectionTest::clicksSelectAsQtsLineEdit_data() {
    QTest::addColumn<int>("path");  // in kPaths
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("selected");  // what the reference must select too; empty: whatever it selects
    const std::pair<Place, const char*> places[] = {{Place::InsideTheWord, "inside the word"},
                                                    {Place::OnItsFirstLetter, "on its first letter"},
                                                    {Place::OnItsLastLetter, "on its last letter"},
                                                    {Place::OnTheSpaceAfterIt, "on the space after it"},
                                                    {Place::PastTheEnd, "past the end"}};
    for (int path = 0; path < int(std::size(kPaths)); ++path) {
        for (const auto& [place, placeName] : places) {
            if (place == Place::OnTheSpaceAfterIt && kPaths[path].endsTheText) continue;
            for (const int clicks : {2, 3}) {
                // On its last letter's right half a click is after the word, and
                // the text that follows it is Qt's word there.
                const bool onTheWord = place == Place::InsideTheWord || place == Place::OnItsFirstLetter;
                const QString selected = clicks == 2 && onTheWord ? kPaths[path].word : QString();
                QTest::addRow("%s, %s, %s", kPaths[path].name, placeName, clicks == 2 ? "double-click" : "triple-click")
                    << path << place << clicks << selected;
            }
        }
    }
}

// The word at a double-click, Qt's word without the blanks after it; all
// the text at a triple-click: the same in the box as in Qt's line edit.
void TextSelectionTest::clicksSelectAsQtsLineEdit() {
    QFETCH(int, path);
    QFETCH(Place, place);
    QFETCH(int, clicks);
    QFETCH(QString, selected);
    QLineEdit reference;
    QLineEdit* box = boxAndReference(kPaths[path], reference);
    const QPoint at(placeAcross(reference, kPaths[path].word, place), box->height() / 2);
    Selected outcome[2];
    for (QLineEdit* edit : {box, &reference}) {
        edit->raise();  // the mouse goes through the window to what is on top
        doubleClick(edit, at);
        if (clicks == 3) QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        outcome[edit == &reference] = selectedIn(*edit);
    }
    QCOMPARE(outcome[0], outcome[1]);
    if (!selected.isEmpty()) QCOMPARE(outcome[1].text, selected);
    if (clicks == 3) QCOMPARE(outcome[0].text, box->text());
}

void TextSelectionTest::dragsShiftClicksAndWordKeysSelectAsQtsLineEdit_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<QString>("gesture");
    for (int path = 0; path < int(std::size(kPaths)); ++path) {
        for (const char* gesture : {"drag", "drag after a double-click", "shift-click", "shift-click after a drag",
                                    "ctrl+left", "ctrl+shift+left twice", "ctrl+right from a click"})
            QTest::addRow("%s, %s", kPaths[path].name, gesture) << path << QString::fromUtf8(gesture);
    }
}

// A press moves the cursor, a drag the selection's end from its other end,
// Shift with a press the same; the word keys move by Qt's words.
void TextSelectionTest::dragsShiftClicksAndWordKeysSelectAsQtsLineEdit() {
    QFETCH(int, path);
    QFETCH(QString, gesture);
    QLineEdit reference;
    QLineEdit* box = boxAndReference(kPaths[path], reference);
    const QString& word = kPaths[path].word;
    const int y = box->height() / 2;
    const QPoint inside(placeAcross(reference, word, Place::InsideTheWord), y);
    const QPoint first(placeAcross(reference, word, Place::OnItsFirstLetter), y);
    const QPoint last(placeAcross(reference, word, Place::OnItsLastLetter), y);
    Selected outcome[2];
    for (QLineEdit* edit : {box, &reference}) {
        edit->raise();
        if (gesture == QStringLiteral("drag")) {
            QTest::mousePress(edit, Qt::LeftButton, {}, last);
            QMouseEvent move(QEvent::MouseMove, QPointF(first), edit->mapToGlobal(QPointF(first)), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(edit, &move);
            QTest::mouseRelease(edit, Qt::LeftButton, {}, first);
        } else if (gesture == QStringLiteral("drag after a double-click")) {
            doubleClick(edit, first);
            QMouseEvent move(QEvent::MouseMove, QPointF(last), edit->mapToGlobal(QPointF(last)), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(edit, &move);

        } else if (gesture == QStringLiteral("shift-click")) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, inside);
            QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, first);
        } else if (gesture == QStringLiteral("shift-click after a drag")) {
            QTest::mousePress(edit, Qt::LeftButton, {}, first);
            QMouseEvent move(QEvent::MouseMove, QPointF(inside), edit->mapToGlobal(QPointF(inside)), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(edit, &move);
            QTest::mouseRelease(edit, Qt::LeftButton, {}, inside);
            QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, last);
        } else if (gesture == QStringLiteral("ctrl+left")) {
            QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
        } else if (gesture == QStringLiteral("ctrl+shift+left twice")) {
            QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
            QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (gesture == QStringLiteral("ctrl+right from a click")) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, inside);
            QTest::keyClick(edit, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        }
        outcome[edit == &reference] = selectedIn(*edit);
    }
    QCOMPARE(outcome[0], outcome[1]);
    if (gesture.startsWith(QStringLiteral("drag")) || gesture.startsWith(QStringLiteral("shift")))
        QVERIFY2(!outcome[1].text.isEmpty(), "the gesture selected nothing in Qt's line edit either");
}

int main(int argc, char* argv[]) { return testing_support::runWindowTests<TextSelectionTest>(argc, argv); }

#include "text_selection_test.moc"
