#include "window/environment_writes.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>

namespace window {
namespace {

std::atomic<bool> writesHeld{false};

void waitWhileWritesAreHeld() { writesHeld.wait(true); }

// The definition the program's own stands in front of: the C library's.
template <typename Function>
Function* cLibraryFunction(const char* name) {
    void* const found = dlsym(RTLD_NEXT, name);
    if (!found) std::abort();  // a C library without setenv
    return reinterpret_cast<Function*>(found);
}

}  // namespace

void holdEnvironmentWrites() { writesHeld.store(true); }

void allowEnvironmentWrites() {
    writesHeld.store(false);
    writesHeld.notify_all();
}

}  // namespace window

// Found before the C library's by every library of the process, as the
// program's own definitions are (the executable exports them: see
// src/window/CMakeLists.txt).
extern "C" {

int setenv(const char* name, const char* value, int overwrite) noexcept {
    static auto* const next = window::cLibraryFunction<int(const char*, const char*, int)>("setenv");
    window::waitWhileWritesAreHeld();
    return next(name, value, overwrite);
}

int unsetenv(const char* name) noexcept {
    static auto* const next = window::cLibraryFunction<int(const char*)>("unsetenv");
    window::waitWhileWritesAreHeld();
    return next(name);
}

int putenv(char* assignment) noexcept {
    static auto* const next = window::cLibraryFunction<int(char*)>("putenv");
    window::waitWhileWritesAreHeld();
    return next(assignment);
}

int clearenv() noexcept {
    static auto* const next = window::cLibraryFunction<int()>("clearenv");
    window::waitWhileWritesAreHeld();
    return next();
}

}  // extern "C"
