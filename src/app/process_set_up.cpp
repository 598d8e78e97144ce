// The process set up for the window before the QApplication is made.
#include "app/process_set_up.h"

#include <fontconfig/fontconfig.h>

#include <future>

#include <QCoreApplication>
#include <QtGlobal>

#include "app/debian12/getenv_beside_setenv.h"
#include "window/accessibility/accessibility.h"
#include "window/drawn_text/caption_family.h"
#include "window/text_box/accessible_text_box.h"

namespace app {
namespace {

// Fontconfig keeps the configuration it reads for the process, which Qt's
// font database takes from then on. Read on a thread, fontconfig and the XML
// parser it reads with call getenv there while the main thread makes the
// application and writes the environment: Qt's X11 platform and GTK (for Qt's
// GTK theme) take the startup notice's DESKTOP_STARTUP_ID out, Qt Test adds
// QT_QTESTLIB_RUNNING. Hence the C library's say (getenv_beside_setenv.h).
std::future<void> fontConfiguration;

}  // namespace

void setUpProcess() {
    if (QCoreApplication::instance()) qFatal("app: setUpProcess() after the application was made");
    // Read by Qt's FreeType font engine as it makes each face at a size: the
    // window draws the stand-in's bold itself (drawn_text/stroked_bold.h).
    qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
    window::registerCaptionFontStandIns();
    window::installAccessibleRoles();
    window::installAccessibleTextBox();
    if (getenvIsSafeBesideSetenv()) fontConfiguration = std::async(std::launch::async, [] { FcInit(); });
    else FcInit();
}

void awaitFontConfiguration() {
    if (fontConfiguration.valid()) fontConfiguration.get();
}

}  // namespace app
