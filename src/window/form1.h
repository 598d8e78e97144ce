// Form1: the calculator's one window and the FormSurface of every command.
#pragma once

#include <array>

#include <QWidget>

#include "core/command_table.h"
#include "core/form_surface.h"

class QLineEdit;

namespace window {

class Form1 final : public QWidget, public core::FormSurface {
public:
    explicit Form1(QWidget* parent = nullptr);

    std::u16string readText(core::Field field) override;
    void replaceText(core::Field field, std::u16string_view text) override;
    core::MessageAnswer showMessage(std::u16string_view prompt, core::MessageStyle style,
                                    std::optional<std::u16string_view> title) override;
    // Throws to the click routing, which takes the window away and ends the event loop.
    [[noreturn]] void endProgram() override;
    // The desktop's, as it was when the window was made.
    runtime::NumberFormat numberFormat() const override { return numberFormat_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    // Every text box's text in a colour that reads on its background.
    void keepFieldsReadable();
    // The Click of a button: runs its command on this window.
    void runCommand(const core::CommandRow& row);

    std::array<QLineEdit*, core::kAllFields.size()> fields_{};
    runtime::NumberFormat numberFormat_;
};

}  // namespace window
