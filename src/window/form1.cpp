#include "window/form1.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>

#include "runtime/run_time_error.h"
#include "window/accessibility.h"
#include "window/control_table.h"
#include "window/message_boxes.h"
#include "window/picture_box.h"
#include "window/picture_render.h"
#include "window/qt_text.h"

namespace window {
namespace {

// Thrown by endProgram so that no code of the command runs after it; caught by
// the click routing alone.
struct ProgramEnd {};

const QString kPictureResource = QStringLiteral(":/assets/form1-picture.svg");
const QString kIconResource = QStringLiteral(":/assets/zorvandik.svg");

// Mistral is not on Linux. Both stand-ins draw Cyrillic; Z003 comes first
// because every caption fits its button at the listed sizes in it, while the
// wider Steve needs smaller sizes for most of them (e.g. "Dec-Hex" needs 87 of
// the 69 pixels at 14.25 points; see fittingFont).
void registerCaptionFontStandIns() {
    QFont::insertSubstitutions(toQString(kCaptionFamily), {QStringLiteral("Z003"), QStringLiteral("Steve")});
}

constexpr int kButtonBorder = 2;  // the raised look's border, inside which the caption is drawn

QColor mixed(const QColor& from, const QColor& to, double share) {
    auto channel = [share](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// The strokes of the text, from the origin on its baseline.
QRectF strokes(const QFontMetricsF& metrics, const QString& text) { return metrics.tightBoundingRect(text); }

// Where the caption family and its stand-ins are missing, the system's font
// may be wider: the size steps down, a pixel at a time, until the text (its
// advance and its strokes) fits the room. The listed size where it fits
// already, as in the stand-ins.
QFont fittingFont(QFont font, const QString& text, const QSize& room) {
    constexpr double kStep = 0.75, kSmallest = 6;  // points: a pixel at 96 dots per inch
    for (;;) {
        const QFontMetricsF metrics(font);
        const QRectF ink = strokes(metrics, text);
        const bool fits = std::max(metrics.horizontalAdvance(text), ink.width()) <= room.width() && ink.height() <= room.height();
        if (fits || font.pointSizeF() - kStep < kSmallest) return font;
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
}

// The room for a control's text: inside a button's border and a pixel more,
// or inside a text box's frame and margins.
QSize textRoom(const QWidget* widget, ControlKind kind) {
    if (kind == ControlKind::Button) return widget->size() - 2 * QSize(kButtonBorder + 1, kButtonBorder + 1);
    const int frame = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    constexpr int kLineEditMargin = 2;  // QLineEdit's own, on each side of the text
    return widget->size() - QSize(2 * (frame + kLineEditMargin), 2 * frame);
}

void fitText(QWidget* widget, ControlKind kind, const QString& text) {
    if (!widget->testAttribute(Qt::WA_SetFont) || text.isEmpty()) return;
    const QFont fitting = fittingFont(widget->font(), text, textRoom(widget, kind));
    if (fitting.pointSizeF() != widget->font().pointSizeF()) widget->setFont(fitting);
}

// A caption is centred by its advance and its line, which in a handwriting
// font can leave a long stroke (the tail of "g" or "q") outside the room: the
// shift, in whole pixels, that brings the strokes inside.
QPoint captionShift(const QFont& font, const QString& caption, const QSize& room) {
    const QFontMetricsF metrics(font);
    const QRectF ink = strokes(metrics, caption).translated((room.width() - metrics.horizontalAdvance(caption)) / 2,
                                                            (room.height() - metrics.height()) / 2 + metrics.ascent());
    // The whole shift nearest to none that keeps low..high in 0..size; where
    // no whole one does, the nearest to the middle of those that would.
    auto into = [](double low, double high, int size) {
        const double least = -low, most = size - high;
        if (least <= 0 && 0 <= most) return 0;
        const double nearest = least > 0 ? std::ceil(least) : std::floor(most);
        return int(nearest >= least && nearest <= most ? nearest : std::lround((least + most) / 2));
    };
    return {into(ink.left(), ink.right(), room.width()), into(ink.top(), ink.bottom(), room.height())};
}

// The graphical look, painted here rather than by a style sheet, which costs
// each button a parse and a style of its own at start: a flat face in the back
// colour with a two-pixel border, lighter at the top and left and darker at the
// bottom and right, the two colours meeting on the diagonal at the other two
// corners; inset while pressed, the caption then one pixel lower and further
// right. The caption in the button's font, centred; with the focus, the dotted
// rectangle around it that keyboard users look for.
class GraphicalButton final : public QPushButton {
public:
    GraphicalButton(const QString& caption, const QColor& face, QWidget* parent)
        : QPushButton(parent), face_(face), light_(mixed(face, Qt::white, 0.6)), dark_(mixed(face, Qt::black, 0.5)),
          caption_(caption) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted here
    }

protected:
    // Enter and keypad Enter press the focused button as Space does, since
    // keyboard users expect them to; no button is the window's default. Held
    // down, the key presses it once.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat()) click();
    }

    void paintEvent(QPaintEvent*) override {
        // Fitted at the first paint, which loads the caption's font anyway, so
        // that the start does not wait for the buttons' sizes of it.
        if (!fitted_) {
            fitted_ = true;
            fitText(this, ControlKind::Button, caption_);
            shift_ = captionShift(font(), caption_, textRoom(this, ControlKind::Button));
        }
        QPainter painter(this);
        const bool pressed = isDown();
        const qreal w = width(), h = height(), b = kBorder;
        painter.fillRect(rect(), face_);

        // Each side a trapezoid, the lower and right ones first, so that the
        // upper and left ones lie on top where they meet.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QColor& topLeft = pressed ? dark_ : light_;
        const QColor& bottomRight = pressed ? light_ : dark_;
        auto side = [&painter](const QColor& colour, std::initializer_list<QPointF> corners) {
            painter.setBrush(colour);
            painter.drawConvexPolygon(QPolygonF(corners));
        };
        side(bottomRight, {{b, h - b}, {0, h}, {w, h}, {w, h - b}});
        side(bottomRight, {{w - b, b}, {w - b, h}, {w, h}, {w, 0}});
        side(topLeft, {{0, 0}, {0, h}, {b, h - b}, {b, 0}});
        side(topLeft, {{0, 0}, {0, b}, {w - b, b}, {w, 0}});
        painter.setRenderHint(QPainter::Antialiasing, false);

        QRect caption = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder).translated(shift_);
        if (pressed) caption.adjust(kBorder, kBorder, 0, 0);
        // In the fixed caption colour, not the theme's, which a dark theme makes light.
        // The text holds "&&" for each "&" of the caption (no access keys); the flag draws it as one.
        painter.setPen(captionColour_);
        style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                              QPalette::NoRole);

        if (!hasFocus()) return;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(captionColour_, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }

private:
    static constexpr int kBorder = kButtonBorder;
    QColor face_, light_, dark_;
    QString caption_;  // as the user reads it, "&" once
    QColor captionColour_ = toQColor(kCaptionColor);
    bool fitted_ = false;
    QPoint shift_;
};

// A theme may give edit fields a text colour that does not read on their
// background (a light text on a light field, where a dark theme is half
// applied): then black or white, whichever reads better, on the theme's field.
double luminance(const QColor& colour) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void keepTextReadable(QLineEdit* edit, const QPalette& inherited) {
    constexpr double kReadable = 4.5;
    const QColor base = inherited.color(QPalette::Base);
    if (contrast(inherited.color(QPalette::Text), base) >= kReadable) {
        if (edit->testAttribute(Qt::WA_SetPalette)) edit->setPalette(QPalette());
        return;
    }
    QPalette palette;
    const QColor text = contrast(Qt::black, base) >= contrast(Qt::white, base) ? QColor(Qt::black) : QColor(Qt::white);
    palette.setColor(QPalette::Text, text);
    edit->setPalette(palette);
}

const core::CommandRow& commandOf(std::string_view button) {
    const core::CommandRow* command = core::findCommand(button);
    if (!command) qFatal("window: no command for button %s", QByteArray(button.data(), qsizetype(button.size())).constData());
    return *command;
}

// The font of the control's row, where it has one.
void setRowFont(QWidget* widget, const ControlRow& row) {
    if (row.font) widget->setFont(toQFont(*row.font));
}

QPushButton* makeButton(const ControlRow& row, const core::CommandRow& command, QWidget* parent) {
    const QString caption = toQString(command.caption);
    auto* button = new GraphicalButton(caption, toQColor(*row.backColor), parent);
    setRowFont(button, row);
    QString shown = caption;
    button->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));  // no access keys
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLineEdit* makeTextBox(const ControlRow& row, QWidget* parent) {
    // The font before the text: a line edit lays its text out at once, and a
    // Cyrillic text laid out in the default font first would cost the start a
    // font look-up of its own.
    auto* edit = new QLineEdit(parent);
    setRowFont(edit, row);
    edit->setText(toQString(row.text));
    edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setCursorPosition(0);
    return edit;
}

std::size_t fieldIndex(std::string_view name) {
    for (core::Field field : core::kAllFields) {
        if (core::fieldName(field) == name) return static_cast<std::size_t>(field);
    }
    qFatal("window: no field for text box %s", QByteArray(name.data(), qsizetype(name.size())).constData());
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    installAccessibleRoles();
    registerCaptionFontStandIns();
    setWindowTitle(toQString(core::kApplicationTitle));
    // Rendered from the drawing rather than decoded from bitmaps: the first
    // bitmap Qt decodes makes it look through all its image-format plug-ins.
    QSvgRenderer iconDrawing(kIconResource);
    QIcon icon;
    for (const int side : {16, 32}) icon.addPixmap(QPixmap::fromImage(renderPicture(iconDrawing, QSize(side, side), 1.0)));
    setWindowIcon(icon);
    resize(pixelSize(kFormClientWidth, kFormClientHeight));
    buildControls();
}

void Form1::buildControls() {
    std::array<QWidget*, kControls.size()> widgets{};
    std::vector<std::pair<int, QWidget*>> tabOrder;

    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlRow& row = kControls[i];
        QWidget* widget = nullptr;
        switch (row.kind) {
            case ControlKind::Button: {
                const core::CommandRow& command = commandOf(row.name);
                QPushButton* button = makeButton(row, command, this);
                QObject::connect(button, &QPushButton::clicked, this, [this, &command] { runCommand(command); });
                widget = button;
                break;
            }
            case ControlKind::TextBox: {
                QLineEdit* edit = makeTextBox(row, this);
                fields_[fieldIndex(row.name)] = edit;
                widget = edit;
                break;
            }
            case ControlKind::Image:
                widget = new PictureBox(kPictureResource, this);
                setRowFont(widget, row);
                break;
        }
        widget->setObjectName(toQString(row.name));
        widget->setGeometry(pixelRect(row));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) fitText(widget, row.kind, edit->text());  // buttons: when painted
        if (row.tabIndex) tabOrder.emplace_back(*row.tabIndex, widget);
        widgets[i] = widget;
    }

    // Where two controls overlap, the one listed first lies on top: raise from the last row up.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) (*it)->raise();

    keepFieldsReadable();

    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    tabOrder.front().second->setFocus();  // the first of the tab order has the focus at start
    describeForAssistiveTechnology(*this);
}

std::u16string Form1::readText(core::Field field) {
    return fields_[static_cast<std::size_t>(field)]->text().toStdU16String();
}

void Form1::replaceText(core::Field field, std::u16string_view text) {
    QLineEdit* edit = fields_[static_cast<std::size_t>(field)];
    edit->setText(toQString(text));
    if (field == core::Field::Result) announceResult(*edit);
}

core::MessageAnswer Form1::showMessage(std::u16string_view prompt, core::MessageStyle style,
                                       std::optional<std::u16string_view> title) {
    return showMessageBox(this, prompt, style, title);
}

void Form1::endProgram() { throw ProgramEnd{}; }

void Form1::runCommand(const core::CommandRow& row) {
    try {
        row.run(*this);
    } catch (const ProgramEnd&) {
        // The window goes away for good and the event loop ends with status 0.
        hide();
        QCoreApplication::exit(0);
    } catch (const runtime::RunTimeError& error) {
        // The window goes on: the fields keep what the command left in them.
        showRunTimeError(this, error);
    }
}

void Form1::keepFieldsReadable() {
    for (QLineEdit* edit : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) keepTextReadable(edit, palette());
}

void Form1::changeEvent(QEvent* event) {
    // The desktop's theme changed while the window is open.
    if (event->type() == QEvent::PaletteChange) keepFieldsReadable();
    QWidget::changeEvent(event);
}

void Form1::paintEvent(QPaintEvent*) {
    // Painted here rather than set in the palette, which the text boxes would inherit.
    QPainter(this).fillRect(rect(), toQColor(kFormBackColor));
}

}  // namespace window
