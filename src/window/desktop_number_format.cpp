// The desktop locale's decimal separator, as the commands write it.
#include "window/desktop_number_format.h"

#include <QLatin1String>
#include <QLocale>

namespace window {

runtime::NumberFormat desktopNumberFormat() {
    const bool comma = QLocale::system().decimalPoint() == QLatin1String(",");
    return {comma ? runtime::DecimalSeparator::Comma : runtime::DecimalSeparator::Point};
}

}  // namespace window
