// Writes to the environment wait while a thread reads it through code that
// takes no lock: fontconfig's configuration is read beside the main thread.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "window/environment_writes.h"
#include "window/process_set_up.h"

namespace {

using namespace std::chrono_literals;

// The main thread adding variables while the font configuration is read: in
// the C library's setenv alone, the array that getenv walks on the other
// thread is freed under it (AddressSanitizer's heap-use-after-free, or a crash).
TEST(EnvironmentWrites, FontConfigurationIsReadBesideTheMainThreadsWrites) {
    window::setUpProcess();
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "ZORVANDIK_TEST_" + std::to_string(i);
        ASSERT_EQ(setenv(name.c_str(), "1", 1), 0);
    }
    window::awaitFontConfiguration();
    EXPECT_STREQ(std::getenv("ZORVANDIK_TEST_1999"), "1");
}

// Each writer waits while writes are held and does its work once they are let go.
TEST(EnvironmentWrites, EachWriterWaitsWhileTheyAreHeld) {
    static char assignment[] = "ZORVANDIK_TEST_PUT=put";
    struct Writer {
        const char* name;
        std::function<void()> write;
        std::function<bool()> written;
    };
    const Writer writers[] = {
        {"setenv", [] { setenv("ZORVANDIK_TEST_SET", "set", 1); },
         [] { return std::getenv("ZORVANDIK_TEST_SET") != nullptr; }},
        {"unsetenv", [] { unsetenv("ZORVANDIK_TEST_SET"); },
         [] { return std::getenv("ZORVANDIK_TEST_SET") == nullptr; }},
        {"putenv", [] { putenv(assignment); }, [] { return std::getenv("ZORVANDIK_TEST_PUT") != nullptr; }},
        // Last: it takes every variable of the test's process.
        {"clearenv", [] { clearenv(); }, [] { return std::getenv("ZORVANDIK_TEST_PUT") == nullptr; }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        window::holdEnvironmentWrites();
        std::atomic<bool> returned{false};
        std::thread thread([&] {
            writer.write();
            returned = true;
        });
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(returned) << "returned while writes were held";
        EXPECT_FALSE(writer.written()) << "wrote while writes were held";
        window::allowEnvironmentWrites();
        thread.join();
        EXPECT_TRUE(writer.written());
    }
}

}  // namespace
