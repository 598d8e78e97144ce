// The window's controls as the user sees them: each in its place, of its kind
// and font, stacked and raised as listed, and kept so when the window is
// resized; the text boxes; the window, its icon and its picture.
#include <algorithm>
#include <limits>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include "window/button/graphical_button.h"
#include "window/control_table.h"
#include "window/picture/picture_box.h"
#include "window/qt_text.h"

#include "support/window_driving.h"
#include "expected_controls.h"

using namespace window_tests;

class ControlsAndLookTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void controlTable();
    void stacking();
    void buttonLook();
    void textBoxes();
    void resizingKeepsEveryControlInPlace();
    void windowAndPicture();
    void pictureFollowsItsSizeAndPixelRatio_data();
    void pictureFollowsItsSizeAndPixelRatio();
    void captionsFollowTheScreensScale();
    void captionFollowsItsFont();
};

void ControlsAndLookTest::controlTable() {
    QCOMPARE(form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 23);
    for (const ExpectedControl& expected : kExpected) {
        QWidget* widget = control(expected.name);
        const QString context = QString::fromUtf8(expected.name);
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
            // The listed family by name where the system has it, and wherever it
            // is missing the stand-in that asking for it by name gives.
            QFont listed(QStringLiteral("Mistral"));
            listed.setPointSizeF(expected.points);
            listed.setBold(expected.bold);
            QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(listed).family());
            if (QFontDatabase::hasFamily(listed.family())) QCOMPARE(widget->font().family(), listed.family());
            QCOMPARE(widget->font().pointSizeF(), expected.points);
            QCOMPARE(widget->font().bold(), expected.bold);
            QCOMPARE(widget->font().italic(), false);
        } else {
            QVERIFY2(!widget->testAttribute(Qt::WA_SetFont), qPrintable(context));
            QCOMPARE(widget->font(), form_->font());
        }
    }
}

void ControlsAndLookTest::stacking() {
    // Qt keeps siblings from the bottom up: the reverse of the listing, Image1 first.
    const QObjectList children = form_->children();
    QStringList fromTop;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* widget = qobject_cast<QWidget*>(*it); widget && !widget->isWindow()) fromTop << testing_support::controlKey(*widget);
    }
    QStringList listed;
    for (const ExpectedControl& expected : kExpected) listed << QString::fromUtf8(expected.name);
    QCOMPARE(fromTop, listed);

    // The right-hand column overlaps by one pixel; the lower button of each pair is on top.
    const struct { int y; const char* onTop; } overlaps[] = {
        {96, "X-Y"}, {120, "X/Y"}, {144, "X*Y"}, {168, "1/X"}, {192, "e^x"}};
    for (const auto& overlap : overlaps) {
        QCOMPARE(form_->childAt(450, overlap.y), control(overlap.onTop));
    }
}

void ControlsAndLookTest::buttonLook() {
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
            const QString context = QString::fromUtf8(expected.name) + (pressed ? QStringLiteral(" pressed") : QString());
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
            QCOMPARE(focused, pressed || QString::fromUtf8(expected.name) == QStringLiteral("До свидания!"));
            QVERIFY2(focused ? dotsOnFocusRow(face) >= (w - 8) / 3 : dotsOnFocusRow(face) == 0, qPrintable(context));
        }
    }
}

void ControlsAndLookTest::textBoxes() {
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

void ControlsAndLookTest::resizingKeepsEveryControlInPlace() {
    auto expectInPlace = [this](const char* how) {
        for (const ExpectedControl& expected : kExpected) {
            QVERIFY2(control(expected.name)->geometry() == expected.pixels,
                     qPrintable(QStringLiteral("%1 after %2").arg(QString::fromUtf8(expected.name), QLatin1String(how))));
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

void ControlsAndLookTest::windowAndPicture() {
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

void ControlsAndLookTest::pictureFollowsItsSizeAndPixelRatio_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("Image1's size") << QSize(369, 295);
    QTest::newRow("another size, after Image1's") << QSize(200, 120);
}

// Also run with QT_SCALE_FACTOR set, as on a scaled screen: the drawing is then
// rendered at the screen's pixel ratio, not scaled up from its size.
void ControlsAndLookTest::pictureFollowsItsSizeAndPixelRatio() {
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

namespace {

// A button's face, as its row lists it.
QColor faceOf(const QPushButton& button) {
    const auto row = std::find_if(window::kControls.begin(), window::kControls.end(), [&button](const window::ControlRow& row) {
        return window::toQString(row.name) == button.objectName();
    });
    if (row == window::kControls.end() || !row->backColor) qFatal("no button row named %s", qPrintable(button.objectName()));
    return window::toQColor(*row->backColor);
}

// The button as it paints itself, and as a button made beside it with its
// caption, face, font and size paints itself, never painted before: its
// caption drawn from the font at the window's pixel ratio as it is now.
QImage shown(QPushButton& button) { return button.grab().toImage(); }
QImage madeBeside(const QPushButton& button) {
    window::GraphicalButton made(button.text(), faceOf(button), button.parentWidget());
    made.setFont(button.font());
    made.resize(button.size());
    return made.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Run on two screens, of scale 1 and 2 (two_screens.json: twice the dots per
// inch, as X11 and Wayland desktops scale a screen): a window moved to the
// second screen after its first paint draws its captions as a button made
// there does, and as a window started there; not its first images scaled.
void ControlsAndLookTest::captionsFollowTheScreensScale() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2) QSKIP("needs the two screens of two_screens.json (QT_QPA_PLATFORM=offscreen:configfile=...)");
    QCOMPARE(form_->screen(), screens[0]);
    QCOMPARE(form_->devicePixelRatioF(), 1.0);
    QList<QImage> onFirst;
    for (QPushButton* button : form_->findChildren<QPushButton*>()) onFirst << shown(*button);

    // Moved onto it, as a user drags it there: Qt gives the window the
    // screen it lies on.
    const QPoint onSecond = screens[1]->geometry().topLeft() + form_->pos();
    form_->move(onSecond);
    QTRY_COMPARE(form_->screen(), screens[1]);
    QTRY_COMPARE(form_->devicePixelRatioF(), 2.0);

    window::Form1 started;
    started.move(onSecond);
    started.show();
    QVERIFY(QTest::qWaitForWindowExposed(&started));
    QCOMPARE(started.screen(), screens[1]);
    QCOMPARE(started.devicePixelRatioF(), 2.0);

    const QList<QPushButton*> moved = form_->findChildren<QPushButton*>(), there = started.findChildren<QPushButton*>();
    QCOMPARE(moved.size(), 17);
    QCOMPARE(there.size(), moved.size());
    for (QWidget* window : {static_cast<QWidget*>(form_.get()), static_cast<QWidget*>(&started)}) {
        if (QWidget* focused = window->focusWidget()) focused->clearFocus();  // no focus rectangle on either
    }
    for (qsizetype i = 0; i < moved.size(); ++i) {
        const QImage image = shown(*moved[i]);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), onFirst[i].size() * 2);
        QVERIFY2(image == madeBeside(*moved[i]), qPrintable(moved[i]->text()));
        QVERIFY2(image == shown(*there[i]), qPrintable(moved[i]->text()));
    }
}

// A button whose font changes after its first paint draws its caption as a
// button made in that font.
void ControlsAndLookTest::captionFollowsItsFont() {
    auto* button = control<QPushButton>(QStringLiteral("X+Y"));
    button->clearFocus();
    const QImage before = shown(*button);
    QFont larger = button->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    button->setFont(larger);
    const QImage after = shown(*button);
    QVERIFY(after != before);
    QCOMPARE(after, madeBeside(*button));
}

int main(int argc, char* argv[]) { return testing_support::runWindowTests<ControlsAndLookTest>(argc, argv); }

#include "controls_and_look_test.moc"
