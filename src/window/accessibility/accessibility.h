// What assistive technology learns of the window: a name and a description
// for every control, the window as a frame, the picture as an image, the
// result's notice (Qt before 6.8) as a notification. The text boxes' own interface is
// text_box/accessible_text_box.h; the word that a new result has come is
// result_announcement.h.
#pragma once

#include "core/command_table.h"
#include "core/fields.h"

class QMessageBox;
class QWidget;

namespace window {

// Makes Form1 a frame, its picture an image and the result's notice a
// notification to assistive technology, where Qt would call them plain
// fillers. Before the QApplication is made (app/process_set_up.h): Qt keeps the
// role of an object from the first time it is asked for it.
void installAccessibleRoles();

// Names and describes a control as it is made: a button by its command, whose
// description is its tooltip too; a text box by its field; the picture.
void describeButton(QWidget& button, const core::CommandRow& command);
void describeField(QWidget& edit, core::Field field);
void describePicture(QWidget& picture);

// Tells a screen reader a message box's text as its description, beside its
// title, and names its icon by what it means ("Предупреждение"), where Qt
// leaves it an unnamed image. After the box's title, text and icon are set.
void describeMessageBox(QMessageBox& box);

}  // namespace window
