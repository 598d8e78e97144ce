// The real window, driven as a user drives it: clicks and keys through the
// window system, message boxes found on screen and answered.
//
// Expected texts, places and colours are written out here as literals, apart
// from the window's own code, so that a slip in either shows up.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QHash>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include "window/form1.h"
#include "window/qt_text.h"
#include "window/picture_box.h"
#include "window/readable_text.h"

namespace {

enum class Kind { Button, TextBox, Image };

struct ExpectedControl {
    const char* name;
    Kind kind;
    const char16_t* text;  // caption of a button, text of a text box at start
    QRect pixels;
    QRgb back;             // 0: none of its own
    double points;         // 0: no font of its own
    bool bold;
};

// As the window's description lists them: the stacking order from the top down.
const ExpectedControl kExpected[] = {
    {"Command17", Kind::Button, u"e^x", {416, 192, 73, 25}, qRgb(192, 255, 255), 15.75, true},
    {"Text5", Kind::TextBox, u"перевод чисел", {0, 128, 113, 25}, 0, 14.25, true},
    {"Command16", Kind::Button, u"Dec-Hex", {0, 160, 73, 25}, qRgb(192, 255, 192), 14.25, true},
    {"Command15", Kind::Button, u"Dec-Oct", {0, 192, 73, 25}, qRgb(192, 255, 192), 14.25, true},
    {"Command14", Kind::Button, u"Hex-Dec", {0, 224, 73, 25}, qRgb(192, 255, 192), 14.25, true},
    {"Command13", Kind::Button, u"Oct-Dec", {0, 256, 73, 25}, qRgb(192, 255, 192), 14.25, true},
    {"Command12", Kind::Button, u"n!", {408, 288, 73, 25}, qRgb(255, 255, 0), 15.75, true},
    {"Text4", Kind::TextBox, u"тригонометрические функции", {240, 0, 241, 22}, 0, 14.25, true},
    {"Command11", Kind::Button, u"очистить", {136, 312, 121, 25}, qRgb(255, 224, 192), 18, false},
    {"Command10", Kind::Button, u"1/X", {416, 168, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"Command9", Kind::Button, u"tg", {264, 24, 33, 25}, qRgb(255, 0, 0), 15.75, true},
    {"Command8", Kind::Button, u"Cos", {424, 24, 33, 25}, qRgb(255, 0, 0), 14.25, true},
    {"Command7", Kind::Button, u"Sin", {336, 24, 33, 25}, qRgb(255, 0, 0), 14.25, true},
    {"Command6", Kind::Button, u"X*Y", {416, 144, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"Command5", Kind::Button, u"X/Y", {416, 120, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"Command4", Kind::Button, u"X-Y", {416, 96, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"Command3", Kind::Button, u"sqr", {408, 256, 73, 25}, qRgb(255, 255, 0), 15.75, true},
    {"Command2", Kind::Button, u"X+Y", {416, 72, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"Text3", Kind::TextBox, u"", {136, 200, 161, 57}, 0, 0, false},
    {"Text2", Kind::TextBox, u"", {144, 80, 57, 33}, 0, 0, false},
    {"Text1", Kind::TextBox, u"", {112, 8, 65, 33}, 0, 0, false},
    {"Command1", Kind::Button, u"До свидания!", {0, 312, 121, 25}, qRgb(255, 224, 192), 14.25, true},
    {"Image1", Kind::Image, u"", {8, 8, 369, 295}, 0, 0, false},
};

const QColor kFormBack(255, 192, 128);
constexpr int kStillRunning = 77;  // the loop's code when a click left the program running
constexpr int kTimedOut = 78;

// The window's contrast of two pixels.
double contrastRatio(QRgb a, QRgb b) { return window::contrastRatio(QColor(a), QColor(b)); }

// The ink of a text on its background: the pixel of the area that stands out most from it.
QRgb inkOn(const QImage& image, const QRect& area, QRgb background) {
    QRgb ink = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (contrastRatio(image.pixel(x, y), background) > contrastRatio(ink, background)) ink = image.pixel(x, y);
        }
    }
    return ink;
}

// Where a caption drawn on its button is cut: its strokes reach the edge of
// the room inside the two-pixel border, where the drawing clips them.
QString captionCut(QWidget* button, QRgb back) {
    const QImage face = button->grab().toImage();
    const int right = face.width() - 3, bottom = face.height() - 3;
    for (int y = 2; y <= bottom; ++y) {
        for (int x = 2; x <= right; ++x) {
            const bool edge = x == 2 || x == right || y == 2 || y == bottom;
            if (edge && contrastRatio(face.pixel(x, y), back) >= 2)
                return QStringLiteral(": caption cut at %1, %2 of %3 × %4").arg(x).arg(y).arg(face.width()).arg(face.height());
        }
    }
    return {};
}

// Palettes a desktop theme may give, set as the application's before a window is made.
QPalette darkPalette() {
    QPalette palette(QColor(53, 53, 53), QColor(45, 45, 45));  // button, window
    for (auto [role, colour] : {std::pair{QPalette::WindowText, QColor(238, 238, 236)}, {QPalette::ButtonText, QColor(238, 238, 236)},
                                {QPalette::Text, QColor(255, 255, 255)}, {QPalette::Base, QColor(30, 30, 30)},
                                {QPalette::Highlight, QColor(21, 83, 158)}, {QPalette::HighlightedText, QColor(255, 255, 255)}}) {
        palette.setColor(role, colour);
    }
    return palette;
}

QPalette lightTextOnLightFields() {  // a dark theme half applied: its text colours on the light fields
    QPalette palette = darkPalette();
    palette.setColor(QPalette::Base, QColor(250, 250, 250));
    return palette;
}

// A message box as the user saw it.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // captions, sorted
    bool answered = false;
    QString iconName;     // what a screen reader calls its icon
};

// Answers the message boxes that open while it lives, one answer (a button
// caption) per box in turn. It only records what it sees and closes every box,
// also one it cannot answer as asked, so that a wrong box fails the checks
// afterwards instead of leaving a modal loop open.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QStringList answers = {}) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }
    const QList<SeenBox>& seen() const { return seen_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        SeenBox seen{box->text(), box->windowTitle(), box->icon(), {}, false, {}};
        if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) seen.iconName = icon->accessibleName();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        seen.buttons.sort();
        const QString answer = seen_.size() < answers_.size() ? answers_[seen_.size()] : QString();
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer) chosen = button;
        }
        seen.answered = chosen != nullptr;
        seen_ << seen;
        if (chosen)
            chosen->click();
        else
            box->done(0);
    }

    QStringList answers_;
    QList<SeenBox> seen_;
    QTimer timer_;
};

void compareBox(const SeenBox& seen, const QString& text, const QString& title, QMessageBox::Icon icon,
                const QStringList& buttons) {
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, buttons);
    QVERIFY(seen.answered);
    const QString iconNames[] = {{}, {}, QStringLiteral("Предупреждение"), QStringLiteral("Ошибка"), QStringLiteral("Вопрос")};
    QCOMPARE(seen.iconName, iconNames[int(icon)]);  // indexed by QMessageBox::Icon: none, information, warning, …
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void controlTable();
    void stacking();
    void tabChainAndInitialFocus();
    void spaceAtStartRunsTheExitCommand();
    void buttonLook();
    void textBoxes();
    void captionsFitInTheirStandInFont();
    void captionsFitInDejaVuAlone();
    void contrastIsTheGuidelinesRatio();
    void themeKeepsTheLookAndTheTextReadable_data();
    void themeKeepsTheLookAndTheTextReadable();
    void windowAndPicture();
    void pictureFollowsItsSizeAndPixelRatio_data();
    void pictureFollowsItsSizeAndPixelRatio();
    void clickOnThePictureDoesNothing();
    void routing_data();
    void routing();
    void exitCommandEndsTheProgram_data();
    void exitCommandEndsTheProgram();
    void closingTheWindowEndsWithoutQuestion();
    void runTimeErrorShowsABoxAndTheWindowGoesOn_data();
    void runTimeErrorShowsABoxAndTheWindowGoesOn();
    void resizingKeepsEveryControlInPlace();
    void assistiveTechnologyReadsEveryControl();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    template <typename T = QWidget>
    T* control(const char* name) {
        T* widget = form_->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!widget) qFatal("no control %s of the expected kind", name);
        return widget;
    }
    QLineEdit* field(const char* name) { return control<QLineEdit>(name); }
    // Clicks the control's middle through the window, as the mouse does.
    void click(const char* name) {
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, control(name)->geometry().center());
    }
    // Runs the action inside the application's event loop, as the program runs
    // its clicks, and gives the loop's exit code: 0 when the window ended the
    // program, kStillRunning when it goes on.
    int runInEventLoop(const std::function<void()>& action) {
        QTimer::singleShot(0, qApp, [this, &action] {
            action();
            if (form_->isVisible()) QCoreApplication::exit(kStillRunning);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kTimedOut); });
        guard.start(20000);
        return QCoreApplication::exec();
    }

    std::unique_ptr<window::Form1> form_;
};

void Form1Test::init() {
    form_ = std::make_unique<window::Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void Form1Test::cleanup() { form_.reset(); }

void Form1Test::controlTable() {
    QCOMPARE(form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 23);
    for (const ExpectedControl& expected : kExpected) {
        QWidget* widget = control(expected.name);
        const QString context = QString::fromLatin1(expected.name);
        QVERIFY2(widget->geometry() == expected.pixels, qPrintable(context));
        QVERIFY2(widget->isVisible(), qPrintable(context));

        switch (expected.kind) {
            case Kind::Button: {
                auto* button = qobject_cast<QPushButton*>(widget);
                QVERIFY2(button, qPrintable(context));
                QCOMPARE(button->text(), window::toQString(expected.text));
                break;
            }
            case Kind::TextBox: {
                auto* edit = qobject_cast<QLineEdit*>(widget);
                QVERIFY2(edit, qPrintable(context));
                QCOMPARE(edit->text(), window::toQString(expected.text));
                break;
            }
            case Kind::Image:
                QVERIFY2(!qobject_cast<QPushButton*>(widget) && !qobject_cast<QLineEdit*>(widget), qPrintable(context));
                QVERIFY(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
                QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
                break;
        }

        if (expected.points > 0) {
            QVERIFY2(widget->testAttribute(Qt::WA_SetFont), qPrintable(context));
            QCOMPARE(widget->font().family(), QStringLiteral("Mistral"));
            QCOMPARE(widget->font().pointSizeF(), expected.points);
            QCOMPARE(widget->font().bold(), expected.bold);
            QCOMPARE(widget->font().italic(), false);
        } else {
            QVERIFY2(!widget->testAttribute(Qt::WA_SetFont), qPrintable(context));
            QCOMPARE(widget->font(), form_->font());
        }
    }
}

void Form1Test::stacking() {
    // Qt keeps siblings from the bottom up: the reverse of the listing, Image1 first.
    const QObjectList children = form_->children();
    QStringList fromTop;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* widget = qobject_cast<QWidget*>(*it); widget && !widget->isWindow()) fromTop << widget->objectName();
    }
    QStringList listed;
    for (const ExpectedControl& expected : kExpected) listed << QString::fromLatin1(expected.name);
    QCOMPARE(fromTop, listed);

    // The right-hand column overlaps by one pixel; the lower button of each pair is on top.
    const struct { int y; const char* onTop; } overlaps[] = {
        {96, "Command4"}, {120, "Command5"}, {144, "Command6"}, {168, "Command10"}, {192, "Command17"}};
    for (const auto& overlap : overlaps) {
        QCOMPARE(form_->childAt(450, overlap.y), control(overlap.onTop));
    }
}

void Form1Test::tabChainAndInitialFocus() {
    const char* const chain[] = {"Command1", "Text1",     "Text2",     "Text3",     "Command2", "Command3",
                                 "Command4", "Command5",  "Command6",  "Command7",  "Command8", "Command9",
                                 "Command10", "Command11", "Text4",    "Command12", "Command13", "Command14",
                                 "Command15", "Command16", "Text5",    "Command17", "Command1"};
    QCOMPARE(QApplication::focusWidget(), control(chain[0]));
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == control(chain[i]),
                 qPrintable(QStringLiteral("Tab number %1 should reach %2, reached %3")
                                .arg(i)
                                .arg(QString::fromLatin1(chain[i]),
                                     QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                 : QStringLiteral("nothing"))));
    }
}

void Form1Test::spaceAtStartRunsTheExitCommand() {
    BoxAnswerer answerer({QStringLiteral("Нет")});
    const int code = runInEventLoop([this] { QTest::keyClick(form_->windowHandle(), Qt::Key_Space); });
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].text, QStringLiteral("Вы покидаете меня?:-("));
    QCOMPARE(code, 0);
}

void Form1Test::buttonLook() {
    auto brightness = [](QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); };
    const QRgb captionColour = QApplication::palette().color(QPalette::ButtonText).rgb();
    // Pixels of the caption's colour on the fourth row from the top, where the
    // dotted focus rectangle runs and no caption reaches.
    auto dotsOnFocusRow = [captionColour](const QImage& face) {
        int dots = 0;
        for (int x = 3; x < face.width() - 3; ++x) dots += face.pixel(x, 3) == captionColour;
        return dots;
    };

    // Every button raised, then every one pressed by the mouse, which also gives it the focus.
    for (const bool pressed : {false, true}) {
        for (const ExpectedControl& expected : kExpected) {
            if (expected.kind != Kind::Button) continue;
            auto* button = control<QPushButton>(expected.name);
            const QString context = QString::fromLatin1(expected.name) + (pressed ? QStringLiteral(" pressed") : QString());
            QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(context));
            QVERIFY2(button->shortcut().isEmpty(), qPrintable(context));
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);

            if (pressed) QTest::mousePress(button, Qt::LeftButton);
            const QImage face = button->grab().toImage();
            const bool focused = button->hasFocus();
            if (pressed) QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-1, -1));  // released outside: no click

            // A flat face (no gradient) inside a two-pixel border, lighter at the
            // top and left and darker at the bottom and right; pressed, the other
            // way round.
            const int w = face.width(), h = face.height();
            const int back = brightness(expected.back);
            // (Pressed, the caption moves right; in the narrow buttons it then reaches the right edge of the face.)
            for (QPoint inside : {QPoint(2, 2), QPoint(w - 3, 2), QPoint(2, h - 3), QPoint(w - 3, h - 3), QPoint(2, h / 2),
                                  QPoint(pressed ? 2 : w - 3, h / 2)}) {
                QVERIFY2(face.pixel(inside) == expected.back, qPrintable(context));
            }
            QVERIFY2(face.pixel(0, h / 2) == face.pixel(1, h / 2) && face.pixel(w - 1, h / 2) == face.pixel(w - 2, h / 2) &&
                         face.pixel(w / 2, 0) == face.pixel(w / 2, 1) && face.pixel(w / 2, h - 1) == face.pixel(w / 2, h - 2),
                     qPrintable(context));
            const int topLeft = pressed ? -1 : 1;  // lighter than the face raised, darker pressed
            for (QPoint border : {QPoint(0, h / 2), QPoint(w / 2, 0)}) {
                QVERIFY2((brightness(face.pixel(border)) - back) * topLeft > 0, qPrintable(context));
            }
            for (QPoint border : {QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)}) {
                QVERIFY2((brightness(face.pixel(border)) - back) * topLeft < 0, qPrintable(context));
            }

            int caption = 0;  // strokes of the caption across the middle rows, far darker than the face
            for (int y = h / 2 - 3; y <= h / 2 + 3; ++y) {
                for (int x = 4; x < w - 4; ++x) caption += brightness(face.pixel(x, y)) < back / 2;
            }
            QVERIFY2(caption >= 5, qPrintable(context));

            // The dotted rectangle marks the focus: on "До свидания!" at start, on a button while it is pressed.
            QCOMPARE(focused, pressed || expected.name == QLatin1String("Command1"));
            QVERIFY2(focused ? dotsOnFocusRow(face) >= (w - 8) / 3 : dotsOnFocusRow(face) == 0, qPrintable(context));
        }
    }
}

void Form1Test::textBoxes() {
    const QColor base = QApplication::palette().color(QPalette::Base);
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
        QLineEdit* edit = field(name);
        QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
        QVERIFY(edit->alignment() & Qt::AlignLeft);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        // The system's edit colours, not the window's orange.
        const QImage image = edit->grab().toImage();
        QCOMPARE(QColor(image.pixel(image.width() - 6, image.height() / 2)), base);
    }

    // Longer than Qt's usual limit of 32767 characters, kept whole.
    const QString longText(40000, QLatin1Char('7'));
    form_->replaceText(core::Field::Result, longText.toStdU16String());
    QCOMPARE(field("Text3")->text(), longText);
    QTest::keyClicks(field("Text1"), QStringLiteral("12,5"));
    QCOMPARE(form_->readText(core::Field::X), u"12,5");
}

void Form1Test::captionsFitInTheirStandInFont() {
    for (const ExpectedControl& expected : kExpected) {
        if (expected.points == 0) continue;
        QWidget* widget = control(expected.name);
        const QString context = QString::fromLatin1(expected.name);
        const QString text = window::toQString(expected.text);

        // Mistral is not installed: a handwriting stand-in draws, Cyrillic included.
        QVERIFY2(QFontInfo(widget->font()).family().startsWith(QStringLiteral("Z003")), qPrintable(context));
        QVERIFY2(QRawFont::fromFont(widget->font(), QFontDatabase::Cyrillic)
                     .familyName()
                     .startsWith(QStringLiteral("Z003")),
                 qPrintable(context));

        // Inside the two-pixel border of a button, or the frame and margins of a text box.
        const int room = widget->width() - (expected.kind == Kind::Button ? 4 : 8);
        const QFontMetrics metrics(widget->font());
        QVERIFY2(metrics.horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(context).arg(metrics.horizontalAdvance(text)).arg(room)));
        QVERIFY2(metrics.tightBoundingRect(text).height() <= widget->height() - 4, qPrintable(context));
        // As drawn: whole, at the listed size.
        if (expected.kind == Kind::Button) QVERIFY2(captionCut(widget, expected.back).isEmpty(), qPrintable(context + captionCut(widget, expected.back)));
    }
}

void Form1Test::captionsFitInDejaVuAlone() {
    // Run with FONTCONFIG_FILE=dejavu-only-fonts.conf (CTest sets it), where
    // neither the captions' family nor its stand-ins exist.
    const QStringList families = QFontDatabase::families();
    for (const char* absent : {"Mistral", "Z003", "Steve"}) {
        if (families.contains(QLatin1String(absent))) QSKIP("needs a font set of DejaVu alone (dejavu-only-fonts.conf)");
    }
    form_->grab();  // buttons fit their captions when first painted
    int smaller = 0;
    for (const ExpectedControl& expected : kExpected) {
        if (expected.points == 0) continue;
        QWidget* widget = control(expected.name);
        const QString context = QString::fromLatin1(expected.name);
        const QString text = window::toQString(expected.text);
        QVERIFY2(QFontInfo(widget->font()).family().startsWith(QStringLiteral("DejaVu")), qPrintable(context));
        QVERIFY2(widget->font().pointSizeF() <= expected.points, qPrintable(context));
        smaller += widget->font().pointSizeF() < expected.points;
        QCOMPARE(widget->font().bold(), expected.bold);

        // Inside the two-pixel border of a button, or the frame and margins of a text box.
        const bool button = expected.kind == Kind::Button;
        const QSizeF room = widget->size() - (button ? QSize(4, 4) : QSize(8, 4));
        const QFontMetricsF metrics(widget->font());
        const QRectF ink = metrics.tightBoundingRect(text);
        QVERIFY2(std::max(metrics.horizontalAdvance(text), ink.width()) <= room.width() && ink.height() <= room.height(),
                 qPrintable(QStringLiteral("%1: %2 × %3 in %4 × %5 pixels")
                                .arg(context)
                                .arg(std::max(metrics.horizontalAdvance(text), ink.width()))
                                .arg(ink.height())
                                .arg(room.width())
                                .arg(room.height())));
        if (button) QVERIFY2(captionCut(widget, expected.back).isEmpty(), qPrintable(context + captionCut(widget, expected.back)));
    }
    QVERIFY(smaller > 0);  // DejaVu is wider than the stand-ins: something had to step down
}

// The ratio that the theme test measures with, against known values of the
// Web Content Accessibility Guidelines' formula.
void Form1Test::contrastIsTheGuidelinesRatio() {
    const struct {
        QRgb a, b;
        double ratio;
    } cases[] = {
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},     // the most there is
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},     // either way round
        {qRgb(128, 64, 32), qRgb(128, 64, 32), 1.0},    // the same colour
        {qRgb(255, 0, 0), qRgb(0, 0, 0), 5.252},        // black captions on the red buttons
        {qRgb(118, 118, 118), qRgb(255, 255, 255), 4.54},  // the lightest grey that reads on white
        {qRgb(119, 119, 119), qRgb(255, 255, 255), 4.48},  // and the next, which does not
    };
    for (const auto& c : cases) {
        const double ratio = contrastRatio(c.a, c.b);
        QVERIFY2(std::abs(ratio - c.ratio) < 0.005,
                 qPrintable(QStringLiteral("%1 on %2: %3, not %4").arg(c.a, 0, 16).arg(c.b, 0, 16).arg(ratio).arg(c.ratio)));
    }
}

void Form1Test::themeKeepsTheLookAndTheTextReadable_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("dark theme") << darkPalette();
    QTest::newRow("light text on light fields") << lightTextOnLightFields();
}

void Form1Test::themeKeepsTheLookAndTheTextReadable() {
    QFETCH(QPalette, palette);
    QHash<QString, QImage> lightLook;
    for (const ExpectedControl& expected : kExpected) {
        if (expected.kind == Kind::Button) lightLook.insert(QString::fromLatin1(expected.name), control(expected.name)->grab().toImage());
    }

    const QPalette before = QApplication::palette();
    const std::unique_ptr<void, std::function<void(void*)>> restore(this, [before](void*) { QApplication::setPalette(before); });
    QApplication::setPalette(palette);
    // A window made under the theme, and the one that was open when it changed.
    auto themed = std::make_unique<window::Form1>();
    themed->show();
    QVERIFY(QTest::qWaitForWindowExposed(themed.get()));

    for (window::Form1* window : {themed.get(), form_.get()}) {
        const QString which = window == form_.get() ? QStringLiteral(" (open when the theme changed)") : QString();
        window->activateWindow();  // as when the light look was taken: "До свидания!" shows the focus
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QImage shown = window->grab().toImage();
        QCOMPARE(QColor(shown.pixel(490, 330)), kFormBack);
        for (const ExpectedControl& expected : kExpected) {
            QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(expected.name), Qt::FindDirectChildrenOnly);
            QVERIFY(widget);
            const QString context = QString::fromLatin1(expected.name) + which;
            if (expected.kind == Kind::Button) {
                // The face and its caption as in the light theme, pixel for pixel, and readable.
                const QImage face = widget->grab().toImage();
                QVERIFY2(face == lightLook.value(QString::fromLatin1(expected.name)), qPrintable(context));
                const double contrast = contrastRatio(inkOn(face, face.rect().adjusted(2, 2, -3, -3), expected.back), expected.back);
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: caption contrast %2").arg(context).arg(contrast)));
            } else if (expected.kind == Kind::TextBox) {
                // The theme's field colour, with a text that reads on it.
                auto* edit = qobject_cast<QLineEdit*>(widget);
                if (edit->text().isEmpty()) edit->setText(QStringLiteral("-7"));
                const QImage image = edit->grab().toImage();
                const QRgb base = image.pixel(image.width() - 6, image.height() / 2);
                QCOMPARE(QColor(base), palette.color(QPalette::Base));
                const QRect text(4, 4, std::min(image.width() - 12, 60), image.height() - 8);
                const double contrast = contrastRatio(inkOn(image, text, base), base);
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: text contrast %2").arg(context).arg(contrast)));
            }
        }
    }
}

void Form1Test::windowAndPicture() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Зорвандик"));
    QCOMPARE(form_->size(), QSize(495, 338));
    QCOMPARE(form_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));  // resizable
    const QList<QSize> iconSizes = form_->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
    // At both sizes the icon's drawing: a dark window frame with a cyan title
    // bar over a white pane, a grey shadow to the right, transparent corners.
    struct IconPixel {
        int size;
        QPoint at;
        QRgb colour;  // 0: transparent
    };
    const QRgb frame = qRgb(0x1A, 0x1A, 0x1A), bar = qRgb(0x00, 0xE0, 0xFF), pane = qRgb(0xFF, 0xFF, 0xFF),
               shadow = qRgb(0x8C, 0x8C, 0x8C);
    const IconPixel iconPixels[] = {
        {32, {3, 16}, frame}, {32, {14, 10}, bar}, {32, {14, 19}, pane}, {32, {28, 20}, shadow}, {32, {0, 0}, 0}, {32, {31, 0}, 0},
        {16, {1, 8}, frame},  {16, {7, 5}, bar},   {16, {7, 9}, pane},   {16, {14, 10}, shadow}, {16, {0, 0}, 0}, {16, {15, 0}, 0},
    };
    for (const IconPixel& pixel : iconPixels) {
        const QImage icon = form_->windowIcon().pixmap(QSize(pixel.size, pixel.size)).toImage();
        QCOMPARE(icon.size(), QSize(pixel.size, pixel.size));
        const QRgb seen = icon.pixel(pixel.at);
        const QString context =
            QStringLiteral("%1 px at %2,%3: %4").arg(pixel.size).arg(pixel.at.x()).arg(pixel.at.y()).arg(seen, 8, 16);
        if (pixel.colour == 0) {
            QVERIFY2(qAlpha(seen) == 0, qPrintable(context));
        } else {
            QVERIFY2(qAlpha(seen) == 255 && qAbs(qRed(seen) - qRed(pixel.colour)) <= 2 &&
                         qAbs(qGreen(seen) - qGreen(pixel.colour)) <= 2 && qAbs(qBlue(seen) - qBlue(pixel.colour)) <= 2,
                     qPrintable(context));
        }
    }

    const QImage shown = form_->grab().toImage();
    for (QPoint background : {QPoint(490, 330), QPoint(450, 240), QPoint(300, 330)}) {
        QCOMPARE(QColor(shown.pixel(background)), kFormBack);
    }

    // The picture fills Image1's rectangle, stretched on each axis by its own
    // scale: compare with the drawing rendered so, where no control covers it.
    const QRect area(8, 8, 369, 295);
    auto render = [&](const QRectF& target) {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(kFormBack);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(":/assets/form1-picture.svg")).render(&painter, target);
        return image;
    };
    auto shareAlike = [&](const QImage& expected) {
        int compared = 0, alike = 0;
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                const QPoint at = area.topLeft() + QPoint(x, y);
                if (form_->childAt(at) != nullptr) continue;  // a control over the picture
                ++compared;
                const QRgb a = shown.pixel(at), b = expected.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8) ++alike;
            }
        }
        return double(alike) / compared;
    };
    const QImage stretched = render(QRectF(QPointF(0, 0), QSizeF(area.size())));
    const double letterboxedWidth = area.height() * 3035.0 / 3512.0;
    const QImage letterboxed = render(QRectF((area.width() - letterboxedWidth) / 2, 0, letterboxedWidth, area.height()));
    QVERIFY(stretched != letterboxed);
    QVERIFY2(shareAlike(stretched) > 0.99, "the picture is not drawn stretched into Image1");
    QVERIFY(shareAlike(letterboxed) < 0.9);
}

void Form1Test::pictureFollowsItsSizeAndPixelRatio_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("Image1's size") << QSize(369, 295);
    QTest::newRow("another size, after Image1's") << QSize(200, 120);
}

// Also run with QT_SCALE_FACTOR set, as on a scaled screen: the drawing is then
// rendered at the screen's pixel ratio, not scaled up from its size.
void Form1Test::pictureFollowsItsSizeAndPixelRatio() {
    QFETCH(QSize, size);
    const QString resource = QStringLiteral(":/assets/form1-picture.svg");
    window::PictureBox box(resource, nullptr);
    const qreal ratio = box.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    // Each image of the box's size at its pixel ratio, on transparency.
    auto blank = [ratio](QSize size) {
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        return image;
    };
    auto paintBox = [&] {
        QImage image = blank(box.size());
        box.render(&image, {}, {}, QWidget::DrawChildren);  // the box alone, no window background
        return image;
    };
    box.resize(369, 295);
    paintBox();  // painted once at Image1's size first, so a stale drawing would show at the other
    box.resize(size);
    const QImage shown = paintBox();

    QImage expected = blank(size);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QCOMPARE(shown, expected);

    QSet<QRgb> colours;  // the drawing, not an empty box: its nine colours and the blends at their edges
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
    }
    QVERIFY(colours.size() > 9);
}

void Form1Test::clickOnThePictureDoesNothing() {
    field("Text1")->setText(QStringLiteral("2"));
    BoxAnswerer answerer;
    const int code = runInEventLoop([this] {
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, QPoint(60, 120));   // the man's face
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, QPoint(300, 280));  // the book
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, QPoint(450, 240));  // bare window
    });
    QCOMPARE(code, kStillRunning);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(field("Text1")->text(), QStringLiteral("2"));
    QCOMPARE(field("Text3")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), control("Command1"));
}

void Form1Test::routing_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");     // Text3 after the click, when no box shows
    QTest::addColumn<QString>("boxText");    // the box the click shows, if any
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<int>("boxIcon");
    QTest::addColumn<QStringList>("boxButtons");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");

    const QString none;
    const QStringList ok{QStringLiteral("ОК")};
    const QString title = QStringLiteral("Зорвандик");
    const QString division = QStringLiteral("Двоечник!!!На ноль делить нельзя!");
    const QString gross = QStringLiteral("Грубая ошибка");
    auto result = [&](const char* tag, const char* x, const char* y, const char* button, const char16_t* text) {
        QTest::newRow(tag) << QString::fromLatin1(x) << QString::fromLatin1(y) << QString::fromLatin1(button)
                           << window::toQString(text) << none << none << 0 << QStringList() << none << false;
    };
    // With X 10 and Y 4 every command gives a result of its own.
    result("X+Y", "10", "4", "Command2", u"14");
    result("X-Y", "10", "4", "Command4", u"6");
    result("X*Y", "10", "4", "Command6", u"40");
    result("X/Y", "10", "4", "Command5", u"2.5");
    result("1/X", "10", "4", "Command10", u"0.1");
    result("sqr", "10", "4", "Command3", u"3.16227766016838");
    result("Sin", "10", "4", "Command7", u"-0.54402111088937");
    result("Cos", "10", "4", "Command8", u"-0.839071529076452");
    result("tg", "10", "4", "Command9", u"0.648360827459087");
    result("e^x", "10", "4", "Command17", u"20589.1132094649");
    result("n!", "10", "4", "Command12", u"3628800");
    result("Dec-Hex", "10", "4", "Command16", u"A");
    result("Dec-Oct", "10", "4", "Command15", u"12");
    result("Hex-Dec", "10", "4", "Command14", u"16");
    result("Oct-Dec", "10", "4", "Command13", u"8");
    result("очистить", "10", "4", "Command11", u"");

    auto box = [&](const char* tag, const char* x, const char* y, const char* button, const QString& text,
                   const QString& boxTitle, QMessageBox::Icon icon, const QStringList& buttons, const QString& answer,
                   bool ends) {
        QTest::newRow(tag) << QString::fromLatin1(x) << QString::fromLatin1(y) << QString::fromLatin1(button)
                           << none << text << boxTitle << int(icon) << buttons << answer << ends;
    };
    box("X/Y by zero", "10", "0", "Command5", division, gross, QMessageBox::Warning, ok, ok[0], false);
    box("1/X of zero", "0", "4", "Command10", division, gross, QMessageBox::Warning, ok, ok[0], false);
    box("sqr of a negative", "-4", "4", "Command3", QStringLiteral("Корней нет!"), title, QMessageBox::NoIcon, ok,
        ok[0], false);
    box("До свидания!", "10", "4", "Command1", QStringLiteral("Вы покидаете меня?:-("), QStringLiteral("Выход"),
        QMessageBox::Question, {QStringLiteral("Да"), QStringLiteral("Нет")}, QStringLiteral("Нет"), true);
}

void Form1Test::routing() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, boxText);
    QFETCH(QString, boxTitle);
    QFETCH(int, boxIcon);
    QFETCH(QStringList, boxButtons);
    QFETCH(QString, answer);
    QFETCH(bool, ends);

    const QString before = QStringLiteral("прежний результат");
    field("Text1")->setText(x);
    field("Text2")->setText(y);
    field("Text3")->setText(before);

    BoxAnswerer answerer({answer});
    const int code = runInEventLoop([&] { click(button.toLatin1().constData()); });
    QCOMPARE(code, ends ? 0 : kStillRunning);

    if (boxText.isEmpty()) {
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(field("Text3")->text(), result);
    } else {
        QCOMPARE(answerer.seen().size(), 1);
        compareBox(answerer.seen()[0], boxText, boxTitle, QMessageBox::Icon(boxIcon), boxButtons);
        QCOMPARE(field("Text3")->text(), before);
    }
    const bool clears = button == QLatin1String("Command11");
    QCOMPARE(field("Text1")->text(), clears ? QString() : x);
    QCOMPARE(field("Text2")->text(), clears ? QString() : y);
    QCOMPARE(field("Text4")->text(), QStringLiteral("тригонометрические функции"));
    QCOMPARE(field("Text5")->text(), QStringLiteral("перевод чисел"));
}

void Form1Test::exitCommandEndsTheProgram_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("boxes");
    QTest::newRow("Yes: farewell, then the end") << QStringLiteral("Да") << 2;
    QTest::newRow("No: the end at once") << QStringLiteral("Нет") << 1;
}

void Form1Test::exitCommandEndsTheProgram() {
    QFETCH(QString, answer);
    QFETCH(int, boxes);

    BoxAnswerer answerer({answer, QStringLiteral("ОК")});
    const int code = runInEventLoop([this] { click("Command1"); });
    QCOMPARE(code, 0);
    QVERIFY(form_->isHidden());

    QCOMPARE(answerer.seen().size(), boxes);
    compareBox(answerer.seen()[0], QStringLiteral("Вы покидаете меня?:-("), QStringLiteral("Выход"),
               QMessageBox::Question, {QStringLiteral("Да"), QStringLiteral("Нет")});
    if (boxes == 2) {
        compareBox(answerer.seen()[1], QStringLiteral("До скорой встречи!"), QStringLiteral("Зорвандик"),
                   QMessageBox::NoIcon, {QStringLiteral("ОК")});
    }
    QTest::qWait(50);
    QVERIFY(form_->isHidden());  // and it does not come back
}

void Form1Test::closingTheWindowEndsWithoutQuestion() {
    BoxAnswerer answerer;
    const int code = runInEventLoop([this] { form_->windowHandle()->close(); });
    QCOMPARE(code, 0);
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(form_->isHidden());
}

void Form1Test::runTimeErrorShowsABoxAndTheWindowGoesOn_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("X+Y of a word") << QStringLiteral("abc") << QStringLiteral("Command2")
                                   << QStringLiteral("Ошибка выполнения 13:\n\nНесоответствие типов: в поле не число");
    QTest::newRow("171!") << QStringLiteral("171") << QStringLiteral("Command12")
                          << QStringLiteral("Ошибка выполнения 6:\n\nПереполнение");
}

void Form1Test::runTimeErrorShowsABoxAndTheWindowGoesOn() {
    QFETCH(QString, x);
    QFETCH(QString, button);
    QFETCH(QString, message);

    field("Text1")->setText(x);
    field("Text2")->setText(QStringLiteral("1"));
    field("Text3")->setText(QStringLiteral("прежний результат"));
    {
        BoxAnswerer answerer({QStringLiteral("ОК")});
        QCOMPARE(runInEventLoop([&] { click(button.toLatin1().constData()); }), kStillRunning);
        QCOMPARE(answerer.seen().size(), 1);
        compareBox(answerer.seen()[0], message, QStringLiteral("Зорвандик"), QMessageBox::Critical,
                   {QStringLiteral("ОК")});
    }
    QVERIFY(form_->isVisible());
    QCOMPARE(field("Text1")->text(), x);
    QCOMPARE(field("Text3")->text(), QStringLiteral("прежний результат"));

    // The window goes on as before.
    field("Text1")->setText(QStringLiteral("2"));
    field("Text2")->setText(QStringLiteral("3"));
    BoxAnswerer none;
    QCOMPARE(runInEventLoop([this] { click("Command2"); }), kStillRunning);
    QVERIFY(none.seen().isEmpty());
    QCOMPARE(field("Text3")->text(), QStringLiteral("5"));
}

void Form1Test::resizingKeepsEveryControlInPlace() {
    auto expectInPlace = [this](const char* how) {
        for (const ExpectedControl& expected : kExpected) {
            QVERIFY2(control(expected.name)->geometry() == expected.pixels,
                     qPrintable(QStringLiteral("%1 after %2").arg(QLatin1String(expected.name), QLatin1String(how))));
        }
    };
    form_->resize(700, 500);
    QTRY_COMPARE(form_->size(), QSize(700, 500));
    expectInPlace("enlarging");
    form_->resize(200, 150);
    QTRY_COMPARE(form_->size(), QSize(200, 150));
    expectInPlace("shrinking");
    form_->showMaximized();
    QTRY_VERIFY(form_->isMaximized() && form_->width() > 495);
    expectInPlace("maximising");
}

namespace {

struct ExpectedAccessible {
    const char* control;
    QAccessible::Role role;
    const char16_t* name;
    const char16_t* description;
};

// What a screen reader reads of each control; a button's description is its tooltip too.
const ExpectedAccessible kAccessible[] = {
    {"Command2", QAccessible::Button, u"X плюс Y", u"Сумма чисел X и Y"},
    {"Command4", QAccessible::Button, u"X минус Y", u"Разность чисел X и Y"},
    {"Command6", QAccessible::Button, u"X умножить на Y", u"Произведение чисел X и Y"},
    {"Command5", QAccessible::Button, u"X разделить на Y", u"Частное от деления X на Y"},
    {"Command10", QAccessible::Button, u"1 разделить на X", u"Число, обратное X: единица, делённая на X"},
    {"Command3", QAccessible::Button, u"Квадратный корень", u"Квадратный корень из X"},
    {"Command7", QAccessible::Button, u"Синус", u"Синус X (X в радианах)"},
    {"Command8", QAccessible::Button, u"Косинус", u"Косинус X (X в радианах)"},
    {"Command9", QAccessible::Button, u"Тангенс", u"Тангенс X (X в радианах)"},
    {"Command17", QAccessible::Button, u"2,7 в степени X", u"2,7 (не число e) в степени X"},
    {"Command12", QAccessible::Button, u"Факториал", u"Факториал X"},
    {"Command16", QAccessible::Button, u"Из десятичной в шестнадцатеричную", u"X из десятичной записи в шестнадцатеричную"},
    {"Command15", QAccessible::Button, u"Из десятичной в восьмеричную", u"X из десятичной записи в восьмеричную"},
    {"Command14", QAccessible::Button, u"Из шестнадцатеричной в десятичную", u"X из шестнадцатеричной записи в десятичную"},
    {"Command13", QAccessible::Button, u"Из восьмеричной в десятичную", u"X из восьмеричной записи в десятичную"},
    {"Command11", QAccessible::Button, u"Очистить", u"Очистить поля X, Y и результат"},
    {"Command1", QAccessible::Button, u"До свидания!", u"Спросить, покидаете ли вы программу, и выйти из неё"},
    {"Text1", QAccessible::EditableText, u"Число X", u"Первое число: с ним считают все кнопки"},
    {"Text2", QAccessible::EditableText, u"Число Y", u"Второе число: для сложения, вычитания, умножения и деления"},
    {"Text3", QAccessible::EditableText, u"Результат", u"Сюда кнопки пишут результат"},
    {"Text4", QAccessible::EditableText, u"Заголовок: тригонометрические функции",
     u"Над кнопками «Тангенс», «Синус» и «Косинус». Текст заголовка ни на что не влияет."},
    {"Text5", QAccessible::EditableText, u"Заголовок: перевод чисел",
     u"Над кнопками «Из десятичной в шестнадцатеричную», «Из десятичной в восьмеричную», "
     u"«Из шестнадцатеричной в десятичную» и «Из восьмеричной в десятичную». Текст заголовка ни на что не влияет."},
    {"Image1", QAccessible::Graphic, u"Рисунок",
     u"Лысый человек в круглых очках читает раскрытую красную книгу; на голове у него сидит зелёный червячок"},
};

}  // namespace

void Form1Test::assistiveTechnologyReadsEveryControl() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);  // a frame, not a filler
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Зорвандик"));
    QCOMPARE(window->childCount(), 23);

    QCOMPARE(std::size(kAccessible), std::size(kExpected));
    QSet<QString> names;
    for (const ExpectedAccessible& expected : kAccessible) {
        QWidget* widget = control(expected.control);
        const QString context = QString::fromLatin1(expected.control);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(iface, qPrintable(context));
        QVERIFY2(window->indexOfChild(iface) >= 0, qPrintable(context));
        QCOMPARE(iface->role(), expected.role);
        QCOMPARE(iface->text(QAccessible::Name), window::toQString(expected.name));
        QCOMPARE(iface->text(QAccessible::Description), window::toQString(expected.description));
        names << iface->text(QAccessible::Name);
        if (expected.role == QAccessible::Button) {
            QCOMPARE(widget->toolTip(), window::toQString(expected.description));
            QVERIFY2(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(context));
        }
    }
    QCOMPARE(names.size(), int(std::size(kAccessible)));  // no two controls sound alike

    // The headings stay ordinary text boxes, as editable as before.
    for (const char* heading : {"Text4", "Text5"}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field(heading));
        QVERIFY(iface->editableTextInterface());
        QVERIFY(!iface->state().readOnly);
    }
}

void Form1Test::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("result");
    QTest::newRow("Enter on X+Y") << QStringLiteral("Command2") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                  << QStringLiteral("7");
    QTest::newRow("keypad Enter on X+Y") << QStringLiteral("Command2") << int(Qt::Key_Enter)
                                         << int(Qt::KeypadModifier) << QStringLiteral("7");
    QTest::newRow("Enter on X*Y") << QStringLiteral("Command6") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                  << QStringLiteral("12");
    QTest::newRow("Enter in X: no button pressed") << QStringLiteral("Text1") << int(Qt::Key_Return)
                                                    << int(Qt::NoModifier) << QString();
    QTest::newRow("Ctrl+Enter on X+Y: nothing") << QStringLiteral("Command2") << int(Qt::Key_Return)
                                                 << int(Qt::ControlModifier) << QString();
}

void Form1Test::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, result);

    field("Text1")->setText(QStringLiteral("4"));
    field("Text2")->setText(QStringLiteral("3"));
    QWidget* focused = control(focus.toLatin1().constData());
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);

    BoxAnswerer answerer;
    const int code = runInEventLoop([&] {
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(code, kStillRunning);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(field("Text3")->text(), result);
    QCOMPARE(field("Text1")->text(), QStringLiteral("4"));
    QCOMPARE(QApplication::focusWidget(), focused);  // the focus stays where it was
}

int main(int argc, char* argv[]) {
    // Headless by default, also when a tool runs the binary outside CTest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Form1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "form1_test.moc"
