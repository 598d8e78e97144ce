// Work done on a thread of its own while the window is made and shown: the
// parts of the start that need no widget (a drawing rendered, captions
// prepared, the font configuration read).
#pragma once

#include <functional>
#include <thread>

namespace window {

class BackgroundWork {
public:
    BackgroundWork() = default;
    explicit BackgroundWork(std::function<void()> work);
    BackgroundWork(BackgroundWork&&) = default;
    BackgroundWork& operator=(BackgroundWork&& other);
    ~BackgroundWork() { wait(); }

    // Returns once the work is done (at once when there is none). From the
    // thread that started it.
    void wait();

private:
    std::thread thread_;
};

}  // namespace window
