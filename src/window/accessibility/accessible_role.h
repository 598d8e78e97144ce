// The role a widget stands for to assistive technology, where Qt would call
// it a plain filler: the window is a frame, the picture an image.
#pragma once

#include <QAccessible>

namespace window {

// Derived from beside QWidget by the widgets that stand for something else;
// the accessibility factory (accessibility.h) gives each its role by this,
// knowing no widget's class. Qt keeps the role of the first ask, which can
// come as early as the widget's own constructor: the role is the type's.
class AccessibleRole {
public:
    explicit constexpr AccessibleRole(QAccessible::Role role) : role_(role) {}
    QAccessible::Role accessibleRole() const { return role_; }

protected:
    ~AccessibleRole() = default;

private:
    QAccessible::Role role_;
};

}  // namespace window
