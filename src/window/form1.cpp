// Form1 built from the control table, and the commands run on it.
#include "window/form1.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <initializer_list>
#include <variant>
#include <vector>

#include <QEvent>
#include <QHideEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

#include "runtime/run_time_error.h"
#include "window/accessibility/accessibility.h"
#include "window/accessibility/result_announcement.h"
#include "window/button/graphical_button.h"
#include "window/control_captions.h"
#include "window/control_table.h"
#include "window/desktop_number_format.h"
#include "window/message_boxes.h"
#include "window/picture/picture_box.h"
#include "window/picture/picture_render.h"
#include "window/qt_text.h"
#include "window/text_box/readable_text.h"
#include "window/text_box/text_box.h"

namespace window {
namespace {

const QString kPictureResource = QStringLiteral(":/assets/form1-picture.svg");
const QString kIconResource = QStringLiteral(":/assets/zorvandik.svg");

// The font of the control's row, where it has one.
void setRowFont(QWidget* widget, const ControlRow& row) {
    if (const std::optional<QFont> font = rowFont(row)) widget->setFont(*font);
}

GraphicalButton* makeButton(const ControlRow& row, const core::CommandRow& command, QWidget* parent) {
    const QString caption = toQString(command.caption);
    auto* button = new GraphicalButton(caption, toQColor(*row.backColor), parent);
    setRowFont(button, row);
    QString shown = caption;
    button->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));  // no access keys
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    describeButton(*button, command);
    return button;
}

QLineEdit* makeTextBox(const ControlRow& row, QWidget* parent) {
    // The font before the text: a line edit lays its text out at once, and a
    // Cyrillic text laid out in the default font first would cost the start a
    // font look-up of its own.
    auto* edit = new TextBox(parent);
    setRowFont(edit, row);
    edit->setText(toQString(row.text));
    edit->setCursorPosition(0);
    return edit;
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent), AccessibleRole(QAccessible::Window), numberFormat_(desktopNumberFormat()) {
    setWindowTitle(toQString(core::kApplicationTitle));
    // What a task bar or a minimised window shows (X11's icon name), else empty.
    setWindowIconText(toQString(core::kApplicationTitle));
    // Rendered from the drawing rather than decoded from bitmaps: the first
    // bitmap Qt decodes makes it look through all its image-format plug-ins.
    QSvgRenderer iconDrawing(kIconResource);
    QIcon icon;
    for (const int side : {16, 32}) icon.addPixmap(QPixmap::fromImage(renderPicture(iconDrawing, QSize(side, side), 1.0)));
    setWindowIcon(icon);
    resize(pixelSize(kFormClientWidth, kFormClientHeight));
    buildControls();
}

Form1::~Form1() = default;

void Form1::buildControls() {
    // Begun before the controls are made, given to them as the window is shown.
    captions_ = std::make_unique<ControlCaptions>(*this);
    std::array<QWidget*, kControls.size()> widgets{};
    std::vector<std::pair<int, QWidget*>> tabOrder;

    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlRow& row = kControls[i];
        QWidget* widget = nullptr;
        switch (row.kind) {
            case ControlKind::Button: {
                const core::CommandRow& command = core::commandRow(std::get<core::CommandId>(row.subject));
                GraphicalButton* button = makeButton(row, command, this);
                QObject::connect(button, &QPushButton::clicked, this, [this, &command] { runCommand(command); });
                widget = button;
                break;
            }
            case ControlKind::TextBox: {
                const core::Field field = std::get<core::Field>(row.subject);
                QLineEdit* edit = makeTextBox(row, this);
                describeField(*edit, field);
                fields_[static_cast<std::size_t>(field)] = edit;
                widget = edit;
                break;
            }
            case ControlKind::Image:
                widget = new PictureBox(kPictureResource, this);
                setRowFont(widget, row);
                describePicture(*widget);
                break;
        }
        widget->setObjectName(toQString(row.name));
        widget->setGeometry(pixelRect(row));
        if (auto* picture = qobject_cast<PictureBox*>(widget)) picture->renderInBackground();
        if (row.tabIndex) tabOrder.emplace_back(*row.tabIndex, widget);
        widgets[i] = widget;
    }

    // Where two controls overlap, the one listed first lies on top: raise from the last row up.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) (*it)->raise();

    keepFieldsReadable();

    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    tabOrder.front().second->setFocus();  // the first of the tab order has the focus at start
}

void Form1::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // Once the window's map is asked for, and before anything paints (Qt
    // paints a shown window when the event loop delivers its expose, on xcb,
    // wayland and offscreen alike): each control's font at its fitted size,
    // the buttons' captions drawn. The window system maps the window while
    // this waits for the captions' thread, which it would wait for at the end
    // of the window's making otherwise (bench/README.md's table of start-up
    // mechanisms gives the difference).
    if (visible && captions_) {
        captions_->giveTo(*this);
        captions_.reset();
    }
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

void Form1::runCommand(const core::CommandRow& row) {
    if (!end_.commandStarts()) return;
    try {
        row.run(*this);
        // A computing command is answered by its result, told as the result
        // field takes it (replaceText); "очистить" writes none, so it is
        // answered once it is done, by the kind its row gives it. On every
        // press, the fields already empty or not: a press that went unanswered
        // would leave a blind user unsure whether it landed, and the words are
        // true either way, as a result is told again when a press repeats it.
        if (row.kind == core::CommandKind::Clear) announceCleared(*fields_[static_cast<std::size_t>(core::Field::Result)]);
    } catch (const runtime::RunTimeError& error) {
        // The window goes on: the fields keep what the command left in them.
        showRunTimeError(this, error);
    }
    end_.commandFinished();
}

void Form1::hideEvent(QHideEvent* event) {
    // Closed through the frame, or hidden by a program; a spontaneous hide is
    // the window system's (the window minimised) and ends nothing.
    if (!event->spontaneous()) end_.windowClosed();
    QWidget::hideEvent(event);
}

void Form1::keepFieldsReadable() {
    for (QLineEdit* edit : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        keepTextReadable(edit, palette());
    }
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
