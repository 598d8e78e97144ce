// The captions' font and its stand-in, and the desktop's theme: every caption
// fits its control, in the stand-in font and in DejaVu alone, and reads on its
// background, also under a dark theme.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <QLineEdit>
#include <QRawFont>
#include <QScopeGuard>
#include <QTest>
#include <QVector3D>

#include "window/button/graphical_button.h"
#include "window/drawn_text/stroked_bold.h"
#include "window/qt_text.h"
#include "window/text_box/readable_text.h"

#include "support/window_driving.h"
#include "expected_controls.h"

using namespace window_tests;

namespace {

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

// How much a text darkens its background: the sum over the area of each
// pixel's darkening, in pixels of full black.
double inkCoverage(const QImage& image, const QRect& area, QRgb background) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) sum += std::max(0, qGray(background) - qGray(image.pixel(x, y)));
    }
    return sum / qGray(background);
}

// A control's text as drawn: the ink inside a button's border, or inside a
// text box's frame, on its face.
double textInk(QWidget* widget, QRgb face) {
    const QImage image = widget->grab().toImage();
    return inkCoverage(image, image.rect().adjusted(2, 2, -3, -3), face);
}

// The rows inside a text box's frame (the outermost pixel) that hold its
// text's ink: from the first to the last with a pixel that stands out from the field.
QList<int> inkRows(QWidget* edit) {
    const QImage image = edit->grab().toImage();
    const QRgb base = edit->palette().color(QPalette::Base).rgb();
    QList<int> rows;
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            if (contrastRatio(image.pixel(x, y), base) < 2) continue;
            if (rows.isEmpty()) rows << y;
            while (rows.back() < y) rows << rows.back() + 1;
            break;
        }
    }
    return rows;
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

// Where a control's text does not fit its room, inside a button's two-pixel
// border or a text box's frame and margins; empty when it fits. Its advance
// and its ink as the font measures them, but a text box's height as its ink is
// drawn (the glyphs' own bounds vary with the FreeType version's hinting; the
// window draws the stand-in's texts as outlines); a button's caption as drawn,
// whole.
QString whereItDoesNotFit(QWidget* widget, const ExpectedControl& expected) {
    const bool button = expected.kind == Kind::Button;
    const QString text = window::toQString(expected.text);
    const QSizeF room = widget->size() - (button ? QSize(4, 4) : QSize(8, 4));
    const QFontMetricsF metrics(widget->font());
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal width = std::max(metrics.horizontalAdvance(text), ink.width());
    const qreal height = button ? ink.height() : qreal(inkRows(widget).size());
    if (width > room.width() || height > room.height())
        return QStringLiteral(": %1 × %2 in %3 × %4 pixels").arg(width).arg(height).arg(room.width()).arg(room.height());
    return button ? captionCut(widget, expected.back) : QString();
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


// Counts the paint events that reach any widget.
class CountPaints final : public QObject {
public:
    explicit CountPaints(int& paints) : paints_(paints) {}
    bool eventFilter(QObject*, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint;
        return false;
    }

private:
    int& paints_;
};

}  // namespace

class ThemesAndFontsTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void captionsFitInTheirStandInFont();
    void captionsFitInDejaVuAlone();
    void boldTextsAreDrawnBoldOnce();
    void boldHeadingIsQtsOutlinedText_data();
    void boldHeadingIsQtsOutlinedText();
    void selectedHeadingIsInTheSelectionsColours();
    void compositionInAHeadingSurvivesATextChange();
    void clickInABoldHeadingPlacesTheCursorAsQtsWould();
    void contrastIsTheGuidelinesRatio();
    void themeKeepsTheLookAndTheTextReadable_data();
    void themeKeepsTheLookAndTheTextReadable();
};

void ThemesAndFontsTest::captionsFitInTheirStandInFont() {
    for (const ExpectedControl& expected : kExpected) {
        if (expected.points == 0) continue;
        QWidget* widget = control(expected.name);
        const QString context = QString::fromUtf8(expected.name);

        // Mistral is not installed: a handwriting stand-in draws, Cyrillic included.
        QVERIFY2(QFontInfo(widget->font()).family().startsWith(QStringLiteral("Z003")), qPrintable(context));
        QVERIFY2(QRawFont::fromFont(widget->font(), QFontDatabase::Cyrillic)
                     .familyName()
                     .startsWith(QStringLiteral("Z003")),
                 qPrintable(context));
        // Inside its room, at the listed size.
        const QString misfit = whereItDoesNotFit(widget, expected);
        QVERIFY2(misfit.isEmpty(), qPrintable(context + misfit));
    }
}

void ThemesAndFontsTest::boldTextsAreDrawnBoldOnce() {
    // The stand-in face has no bold: the window draws the bold itself, as
    // every Qt would otherwise draw it its own way (or not at all). Each text
    // against the same text drawn in the regular weight by a control of the
    // same kind and size: the bold ones darker by about the stroke, neither
    // as light as the regular (bold lost) nor twice emboldened (Qt's bold and
    // the window's); the regular one ("очистить") as the regular.
    control("Text1")->setFocus();  // no focus rectangle on a button, no text cursor in a heading
    for (const ExpectedControl& expected : kExpected) {
        if (expected.points == 0) continue;
        QWidget* widget = control(expected.name);
        const QString text = window::toQString(expected.text);
        QFont regular = widget->font();
        regular.setBold(false);
        std::unique_ptr<QWidget> reference;
        if (expected.kind == Kind::Button) reference = std::make_unique<window::GraphicalButton>(text, QColor(expected.back), nullptr);
        else reference = std::make_unique<QLineEdit>(text);
        reference->setFont(regular);
        reference->resize(widget->size());
        const QRgb face = expected.kind == Kind::Button ? expected.back : widget->palette().color(QPalette::Base).rgb();
        const double ratio = textInk(widget, face) / textInk(reference.get(), face);
        const QString context = QStringLiteral("%1: %2 times the regular's ink").arg(QString::fromUtf8(expected.name)).arg(ratio);
        if (expected.bold) QVERIFY2(ratio > 1.3 && ratio < 2.3, qPrintable(context));
        else QVERIFY2(std::abs(ratio - 1) < 0.02, qPrintable(context));
    }
}

void ThemesAndFontsTest::boldHeadingIsQtsOutlinedText_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");  // empty: the heading's own
    QTest::addColumn<int>("selected");  // characters selected from the start
    QTest::addColumn<bool>("focused");  // with the focus, and so the cursor
    QTest::newRow("as at start") << "Text4" << QString() << 0 << false;
    QTest::newRow("the other") << "Text5" << QString() << 0 << false;
    // The selection ends at a blank, where no glyph's ink crosses its edge:
    // the reference outlines a glyph in one colour on both sides of the edge,
    // where Qt's selection paints the ink outside it in the text's colour.
    QTest::newRow("part of it selected") << "Text4" << QString() << 19 << false;
    QTest::newRow("longer than its box, scrolled to its end") << "Text5" << QStringLiteral("перевод чисел из десятичной системы в шестнадцатеричную") << 0 << false;
    QTest::newRow("with the focus, the cursor within") << "Text4" << QString() << 0 << true;
}

void ThemesAndFontsTest::boldHeadingIsQtsOutlinedText() {
    // The heading's bold, painted by the box itself, against Qt's line edit
    // drawing the same text with a format that outlines it by the same pen,
    // given to it as an input method gives its formats: pixel for pixel. A
    // selected part is outlined in the selection's text colour, as Qt shows
    // a selected bold: all of it in that colour.
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QFETCH(int, selected);
    QFETCH(bool, focused);
    const int flashTime = QApplication::cursorFlashTime();
    if (focused) QApplication::setCursorFlashTime(0);  // a steady cursor, whenever the picture is taken
    const auto restore = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    QLineEdit* box = field(heading);
    if (!text.isEmpty()) box->setText(text);  // the cursor at its end
    if (focused) box->setCursorPosition(7);
    if (selected > 0) box->setSelection(0, selected);
    // With the focus, Qt's line edit in the heading's window, where it can
    // have it.
    QLineEdit reference(box->text(), focused ? box->parentWidget() : nullptr);
    reference.setFont(box->font());
    reference.setPalette(box->palette());
    reference.setGeometry(box->geometry());
    reference.setCursorPosition(box->cursorPosition());
    if (selected > 0) reference.setSelection(0, selected);
    const auto outlinedIn = [&box](QPalette::ColorRole role) {
        QPen outline(box->palette().color(role), window::drawnFont(box->font()).stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        QTextCharFormat outlined;
        outlined.setTextOutline(outline);
        return QVariant(outlined);
    };
    QVERIFY(window::drawnFont(box->font()).stroke > 0);
    const int from = -reference.cursorPosition();  // an input method's formats start at the cursor
    QInputMethodEvent format(QString(), {QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, from, selected, outlinedIn(QPalette::HighlightedText)),
                                         QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, from + selected,
                                                                      int(reference.text().size()) - selected, outlinedIn(QPalette::Text))});
    QCoreApplication::sendEvent(&reference, &format);
    if (focused) reference.show();
    bool bothFocused = true;
    const auto image = [focused, &bothFocused](QLineEdit* edit) {
        if (focused) {
            edit->setFocus();
            QCoreApplication::processEvents();
            bothFocused = bothFocused && edit->hasFocus();
        }
        return edit->grab().toImage();
    };
    const QImage drawn = image(box), expected = image(&reference);
    if (focused) QVERIFY(bothFocused);
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(drawn.width() * drawn.height())));
}

void ThemesAndFontsTest::selectedHeadingIsInTheSelectionsColours() {
    // Selected, a heading's bold reads as Qt shows a selection: inside the
    // selection's rectangle every pixel is the highlight, the highlighted
    // text's colour or a blend of the two; nothing of the text's own colour
    // (an outline of it around light glyphs) shows there.
    for (const char* name : {"Text4", "Text5"}) {
        QLineEdit* heading = field(QString::fromUtf8(name));
        const qsizetype space = heading->text().indexOf(QLatin1Char(' '));
        QVERIFY(space > 0);
        heading->setSelection(int(space + 1), int(heading->text().size() - space - 1));  // the last word
        const QImage image = heading->grab().toImage();
        const QPalette& palette = heading->palette();
        const QRgb highlight = palette.color(QPalette::Highlight).rgb();
        const QRgb selectedText = palette.color(QPalette::HighlightedText).rgb();
        QRect selection;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == highlight) selection |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(selection.width() > 10, name);
        // Each pixel's distance in RGB from the line between the two colours.
        const QVector3D from(qRed(highlight), qGreen(highlight), qBlue(highlight));
        const QVector3D along = QVector3D(qRed(selectedText), qGreen(selectedText), qBlue(selectedText)) - from;
        int text = 0, astray = 0;
        for (int y = selection.top(); y <= selection.bottom(); ++y) {
            for (int x = selection.left(); x <= selection.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const QVector3D offset = QVector3D(qRed(pixel), qGreen(pixel), qBlue(pixel)) - from;
                const float share = std::clamp(QVector3D::dotProduct(offset, along) / along.lengthSquared(), 0.0f, 1.0f);
                astray += (offset - share * along).length() > 24;
                text += share > 0.5f;
            }
        }
        QVERIFY2(text > selection.width(), name);  // the selected word's glyphs are there
        QVERIFY2(astray == 0, qPrintable(QStringLiteral("%1: %2 pixels of the selection are neither its highlight nor its text")
                                             .arg(QString::fromUtf8(name)).arg(astray)));
    }
}

void ThemesAndFontsTest::compositionInAHeadingSurvivesATextChange() {
    // An input method commits "три" and goes on composing "го": the heading
    // keeps the composition, which Qt's line edit counts in its cursor's
    // place, as a box that holds "триго" has its cursor at the end.
    QLineEdit* heading = field(QStringLiteral("Text4"));
    heading->setFocus();
    heading->clear();
    QInputMethodEvent composing(QStringLiteral("го"), {});
    composing.setCommitString(QStringLiteral("три"));
    QCoreApplication::sendEvent(heading, &composing);
    QCOMPARE(heading->text(), QStringLiteral("три"));
    QLineEdit reference(QStringLiteral("триго"));
    reference.setFont(heading->font());
    reference.resize(heading->size());
    reference.setCursorPosition(5);
    const auto cursorX = [](QLineEdit& edit) { return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().x(); };
    QCOMPARE(cursorX(*heading), cursorX(reference));
}

void ThemesAndFontsTest::clickInABoldHeadingPlacesTheCursorAsQtsWould() {
    // The heading maps the mouse to the text it paints itself: a click
    // anywhere along it puts the cursor where Qt's line edit, holding the
    // same text in the same font and size, puts it.
    QLineEdit* heading = field(QStringLiteral("Text4"));
    QLineEdit reference(heading->text());
    reference.setFont(heading->font());
    reference.resize(heading->size());
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    int distinct = 0, last = -1;
    for (int x = 0; x < heading->width(); x += 3) {
        const QPoint at(x, heading->height() / 2);
        QTest::mouseClick(heading, Qt::LeftButton, {}, at);
        QTest::mouseClick(&reference, Qt::LeftButton, {}, at);
        QCOMPARE(heading->cursorPosition(), reference.cursorPosition());
        distinct += heading->cursorPosition() != last;
        last = heading->cursorPosition();
    }
    QVERIFY(distinct > heading->text().size() / 2);  // the clicks went along the text
}

void ThemesAndFontsTest::captionsFitInDejaVuAlone() {
    // Run with FONTCONFIG_FILE=dejavu-only.conf (CTest sets it; tests/support/fonts), where
    // neither the captions' family nor its stand-in exists.
    const QStringList families = QFontDatabase::families();
    for (const char* absent : {"Mistral", "Z003"}) {
        if (families.contains(QLatin1String(absent))) QSKIP("needs a font set of DejaVu alone (tests/support/fonts/dejavu-only.conf.in)");
    }
    int smaller = 0;
    for (const ExpectedControl& expected : kExpected) {
        if (expected.points == 0) continue;
        QWidget* widget = control(expected.name);
        const QString context = QString::fromUtf8(expected.name);
        QVERIFY2(QFontInfo(widget->font()).family().startsWith(QStringLiteral("DejaVu")), qPrintable(context));
        QVERIFY2(widget->font().pointSizeF() <= expected.points, qPrintable(context));
        smaller += widget->font().pointSizeF() < expected.points;
        QCOMPARE(widget->font().bold(), expected.bold);
        // Inside its room, at the size it stepped down to.
        const QString misfit = whereItDoesNotFit(widget, expected);
        QVERIFY2(misfit.isEmpty(), qPrintable(context + misfit));
    }
    QVERIFY(smaller > 0);  // DejaVu is wider than the stand-in: something had to step down

    // Fitted as the window is shown, before any control paints: a window
    // just shown has the sizes of the one that has been painted.
    int paints = 0;
    CountPaints counter(paints);
    QApplication::instance()->installEventFilter(&counter);
    window::Form1 shown;
    shown.show();
    QApplication::instance()->removeEventFilter(&counter);
    QCOMPARE(paints, 0);
    for (const ExpectedControl& expected : kExpected) {
        if (expected.points == 0) continue;
        const QWidget* fitted = testing_support::findControl(shown, QString::fromUtf8(expected.name));
        QVERIFY(fitted);
        QCOMPARE(fitted->font().pointSizeF(), control(expected.name)->font().pointSizeF());
    }
}

// The ratio that the theme test measures with, against known values of the
// Web Content Accessibility Guidelines' formula.
void ThemesAndFontsTest::contrastIsTheGuidelinesRatio() {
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

void ThemesAndFontsTest::themeKeepsTheLookAndTheTextReadable_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("dark theme") << darkPalette();
    QTest::newRow("light text on light fields") << lightTextOnLightFields();
}

void ThemesAndFontsTest::themeKeepsTheLookAndTheTextReadable() {
    QFETCH(QPalette, palette);
    QHash<QString, QImage> lightLook;
    for (const ExpectedControl& expected : kExpected) {
        if (expected.kind == Kind::Button) lightLook.insert(QString::fromUtf8(expected.name), control(expected.name)->grab().toImage());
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
            QWidget* widget = testing_support::findControl(*window, QString::fromUtf8(expected.name));
            QVERIFY(widget);
            const QString context = QString::fromUtf8(expected.name) + which;
            if (expected.kind == Kind::Button) {
                // The face and its caption as in the light theme, pixel for pixel, and readable.
                const QImage face = widget->grab().toImage();
                QVERIFY2(face == lightLook.value(QString::fromUtf8(expected.name)), qPrintable(context));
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

int main(int argc, char* argv[]) { return testing_support::runWindowTests<ThemesAndFontsTest>(argc, argv); }

#include "themes_and_fonts_test.moc"
