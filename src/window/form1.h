// Form1: the calculator's one window and the FormSurface of every command.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QWidget>

#include "core/command_table.h"
#include "core/form_surface.h"
#include "window/accessibility/accessible_role.h"
#include "window/program_end.h"

class QLineEdit;

namespace window {

class ControlCaptions;

// A frame to assistive technology (accessibility/accessible_role.h). Q_OBJECT
// gives it a class name of its own, under which Qt asks the accessibility
// factories for it before it takes its own interface of a plain QWidget.
class Form1 final : public QWidget, public core::FormSurface, public AccessibleRole {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    std::u16string readText(core::Field field) override;
    void replaceText(core::Field field, std::u16string_view text) override;
    core::MessageAnswer showMessage(std::u16string_view prompt, core::MessageStyle style,
                                    std::optional<std::u16string_view> title) override;
    // The exit command's last step: the program ends once the command has returned.
    void endProgram() override { end_.exitCommandAsked(); }
    // The desktop's, as it was when the window was made.
    runtime::NumberFormat numberFormat() const override { return numberFormat_; }

    // What decides the end of the program, for what the window system tells
    // of the window beside Qt (the X11 watch).
    ProgramEnd& programEnd() { return end_; }

    // Shown the first time: gives the controls their prepared captions once
    // the window's map is asked for, before anything paints.
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    // Every text box's text in a colour that reads on its background.
    void keepFieldsReadable();
    // The Click of a button: runs its command on this window.
    void runCommand(const core::CommandRow& row);

    std::array<QLineEdit*, core::kAllFields.size()> fields_{};
    std::unique_ptr<ControlCaptions> captions_;  // until the window is first shown
    runtime::NumberFormat numberFormat_;
    ProgramEnd end_{*this};
};

}  // namespace window
