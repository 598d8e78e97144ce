// The process set up for the window before the QApplication is made.
#include "window/process_set_up.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QtGlobal>

#include "window/accessibility/accessibility.h"
#include "window/background_work.h"
#include "window/drawn_text/caption_family.h"
#include "window/environment_writes.h"

namespace window {
namespace {

// Fontconfig keeps the configuration it reads for the process, which Qt's
// font database takes from then on. It reads the environment as it goes,
// while the main thread makes the application.
BackgroundWork fontConfiguration;

}  // namespace

void setUpProcess() {
    if (QCoreApplication::instance()) qFatal("window: setUpProcess() after the application was made");
    // Read by Qt's FreeType font engine as it makes each face at a size: the
    // window draws the stand-in's bold itself (drawn_text/stroked_bold.h).
    qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
    registerCaptionFontStandIns();
    installAccessibleRoles();
    holdEnvironmentWrites();
    fontConfiguration = BackgroundWork([] {
        FcInit();
        allowEnvironmentWrites();
    });
}

void awaitFontConfiguration() {
    fontConfiguration.wait();
}

}  // namespace window
