// What the window needs of the process before Qt starts: a setting that Qt's
// font engine reads, the caption family's stand-in, and the accessible roles
// of the window's objects.
#pragma once

namespace window {

// Once, before the QApplication is made (the program's main and the tests'
// fixture both call it): Qt's threads may read the environment from then on,
// and Qt asks for the application's accessible interface as it starts.
void setUpProcess();

}  // namespace window
