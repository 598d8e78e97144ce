/*
 * Runs one callable on a thread of its own and joins it at most once.
 */
#include "window/background_work.h"

#include <utility>

namespace window {

BackgroundWork::BackgroundWork(std::function<void()> work) : thread_(std::move(work)) {}

BackgroundWork& BackgroundWork::operator=(BackgroundWork&& other) {
    // Assigning over a joinable std::thread terminates the program.
    wait();
    thread_ = std::move(other.thread_);
    return *this;
}

void BackgroundWork::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace window
