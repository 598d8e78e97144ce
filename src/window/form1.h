// Form1: the calculator's one window and the FormSurface of every command.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QWidget>

#include "core/command_table.h"
#include "core/form_surface.h"

class QLineEdit;

namespace window {

class PreparedCaptions;

// Q_OBJECT gives the window a meta-object of its own, by which its accessible
// role is chosen (accessibility/accessibility.cpp).
class Form1 final : public QWidget, public core::FormSurface {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    std::u16string readText(core::Field field) override;
    void replaceText(core::Field field, std::u16string_view text) override;
    core::MessageAnswer showMessage(std::u16string_view prompt, core::MessageStyle style,
                                    std::optional<std::u16string_view> title) override;
    // Throws to the click routing, which takes the window away and ends the event loop.
    [[noreturn]] void endProgram() override;
    // The desktop's, as it was when the window was made.
    runtime::NumberFormat numberFormat() const override { return numberFormat_; }

    // The program ends once the window is gone: at once when no command is
    // running, otherwise as soon as the command has finished (a box that is
    // up is answered first). Status 0 when the window was closed or hidden,
    // another when the window system took it away. Until then no further
    // click runs a command.
    void endOnceIdle(int status);
    // A close request from the window system, seen as it arrives: Qt drops
    // one that comes while a box is open (the box blocks the window), and
    // would still run a click that came in the same batch after it.
    void closeRequested() { endOnceIdle(0); }
    // The program is to end (its window closed, hidden, or taken away).
    bool isEnding() const { return endStatus_.has_value(); }

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Every text box's text in a colour that reads on its background.
    void keepFieldsReadable();
    // The Click of a button: runs its command on this window.
    void runCommand(const core::CommandRow& row);

    std::array<QLineEdit*, core::kAllFields.size()> fields_{};
    std::unique_ptr<PreparedCaptions> captions_;  // until the window is first shown
    runtime::NumberFormat numberFormat_;
    int commandsRunning_ = 0;           // more than one while a box's own event loop runs a click
    std::optional<int> endStatus_;      // set once the program is to end
    bool ended_ = false;                // the event loop was told to end
};

}  // namespace window
