// The window writes its results with the decimal separator of the desktop's
// locale, as the program itself finds it (Qt's system locale, read from the
// environment), and reads either separator. CTest runs this program under
// each locale of the table (CMakeLists.txt); the table says what each gives.
#include <cstdlib>
#include <cstring>

#include <QLineEdit>
#include <QTest>

#include "support/window_driving.h"

namespace {

struct LocaleCase {
    // The environment, as CTest sets it: LC_ALL alone where it is set (it
    // overrides the others); otherwise LC_NUMERIC and LANG.
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    QChar separator;
};

// LC_ALL decides everything; without it LC_NUMERIC decides numbers, whatever LANG says.
constexpr LocaleCase kLocales[] = {
    {"C.UTF-8", nullptr, nullptr, u'.'},
    {"ru_RU.UTF-8", nullptr, nullptr, u','},
    {"en_US.UTF-8", nullptr, nullptr, u'.'},
    {"de_DE.UTF-8", nullptr, nullptr, u','},
    {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", u','},
    {nullptr, "en_US.UTF-8", "ru_RU.UTF-8", u'.'},
};

// The variable is set to the value; or unset, for nullptr.
bool environmentHas(const char* name, const char* value) {
    const char* set = std::getenv(name);
    return value ? set && std::strcmp(set, value) == 0 : !set;
}

const LocaleCase* caseOfTheEnvironment() {
    for (const LocaleCase& c : kLocales) {
        if (!environmentHas("LC_ALL", c.lcAll)) continue;
        if (c.lcAll || (environmentHas("LC_NUMERIC", c.lcNumeric) && environmentHas("LANG", c.lang))) return &c;
    }
    return nullptr;
}

}  // namespace

class DesktopLocaleTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void resultsUseTheDesktopsDecimalSeparator();
};

void DesktopLocaleTest::resultsUseTheDesktopsDecimalSeparator() {
    const LocaleCase* locale = caseOfTheEnvironment();
    if (!locale) {
        QFAIL(qPrintable(QStringLiteral("no row of the table for LC_ALL=%1 LC_NUMERIC=%2 LANG=%3")
                             .arg(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_NUMERIC"),
                                  qEnvironmentVariable("LANG"))));
    }
    struct Step {
        const char* x;  // "@" is the result of the step before
        const char* y;
        const char* button;
        const char* resultWithComma;  // the window's result where the desktop writes a comma
    };
    const Step steps[] = {
        {"1,5", "2", "X+Y", "3,5"},                    // X+Y
        {"1.5", "2", "X+Y", "3,5"},                    // the other separator reads too
        {"3", "", "1/X", "0,333333333333333"},        // 1/X
        {"@", "3", "X*Y", "0,999999999999999"},        // read back, times 3
        {"1,5E-7", "1", "X*Y", "1,5E-07"},             // X*Y
        {"20", "", "n!", "2,43290200817664E+18"},    // n!
        {"255", "", "Dec-Hex", "FF"},                     // Dec-Hex: digits alone
        {"FF", "", "Hex-Dec", "255"},                     // Hex-Dec
    };
    for (const Step& step : steps) {
        const QString x = std::strcmp(step.x, "@") == 0 ? field("Text3")->text() : QString::fromLatin1(step.x);
        field("Text1")->setText(x);
        field("Text2")->setText(QString::fromLatin1(step.y));
        QCOMPARE(runInEventLoop([&] { click(step.button); }), testing_support::kStillRunning);
        QString expected = QString::fromLatin1(step.resultWithComma);
        expected.replace(u',', locale->separator);
        QVERIFY2(field("Text3")->text() == expected,
                 qPrintable(QStringLiteral("%1 of X=\"%2\" Y=\"%3\" gave \"%4\", not \"%5\"")
                                .arg(QString::fromLatin1(step.button), x, QString::fromLatin1(step.y),
                                     field("Text3")->text(), expected)));
    }
}

int main(int argc, char* argv[]) { return testing_support::runWindowTests<DesktopLocaleTest>(argc, argv); }

#include "desktop_locale_test.moc"
