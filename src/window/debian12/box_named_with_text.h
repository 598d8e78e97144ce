// Work-around: a message box named by its title and its text, on Qt before
// 6.8, for Orca 43's braille line.
//
// Orca 43 brailles an alert by its label, its name and its role alone (the
// braille of ROLE_ALERT in its formatting.py), and a box's description
// nowhere: the box's text, which it speaks (a label inside the alert), was on
// no braille line. A label relation would put it there, but its speech of an
// alert says the label in place of the name ("labelOrName"), which would cost
// the title. In the name it is brailled after the title, and spoken once:
// Orca 43 leaves out a label inside an alert whose text the alert's name
// holds (unrelatedLabels in its script_utilities.py), and the description
// (which Orca 48 and later braille and speak in the label's place) as
// one that the name holds.
//
// Built for Qt before 6.8 alone. Seen: Qt 6.4 with Orca 43 (Debian 12).
// Shown by accessibility.orcaSpeaksTheWindow (the box's text on a braille
// line, said once) and accessibility.screenReaderUsesTheWindow (the name).
// Goes with Debian 12.
#pragma once

class QMessageBox;

namespace window {

// "Грубая ошибка. Двоечник!!!На ноль делить нельзя!": the box's title, then
// its text on one line, which names the label that shows it too. After both
// are set.
void nameBoxWithItsText(QMessageBox& box);

}  // namespace window
