// The font configuration is read beside the main thread only where the C
// library keeps that reading safe while the main thread writes the environment.
#include <cstdlib>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/debian12/getenv_beside_setenv.h"
#include "app/process_set_up.h"

namespace {

// The main thread adding variables while the font configuration is read, as
// the program's set-up chooses to read it on this C library. Read on a thread
// where glibc 2.36's setenv frees the array that getenv walks there, it fails
// under AddressSanitizer (a heap-use-after-free) or crashes.
TEST(ProcessSetUp, EnvironmentWritesAreSafeWhileTheFontConfigurationIsRead) {
    app::setUpProcess();
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "ZORVANDIK_TEST_" + std::to_string(i);
        ASSERT_EQ(setenv(name.c_str(), "1", 1), 0);
    }
    app::awaitFontConfiguration();
    EXPECT_STREQ(std::getenv("ZORVANDIK_TEST_1999"), "1");
}

// The versions of glibc that keep getenv safe: 2.41 and later, the minor
// version read as a number.
TEST(ProcessSetUp, GetenvIsSafeFromGlibc241On) {
    const struct {
        std::string_view version;
        bool safe;
    } cases[] = {
        {"2.36", false}, {"2.40", false}, {"2.41", true}, {"2.42", true}, {"2.5", false},
        {"2.100", true}, {"3.0", true}, {"2.41.9000", true}, {"", false}, {"2", false}, {"two.41", false},
    };
    for (const auto& [version, safe] : cases) {
        EXPECT_EQ(app::glibcKeepsGetenvSafe(version), safe) << version;
    }
}

}  // namespace
