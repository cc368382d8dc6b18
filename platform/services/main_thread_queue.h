#pragma once
// Work handed to the main thread: any thread posts, the main loop drains once per frame.

#include <functional>
#include <mutex>
#include <vector>

namespace meadow {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Safe from any thread.
    void Post(Task task);
    // Runs after every Post, on the posting thread, so a main loop asleep until the next event wakes
    // (the window backend pushes an SDL event). Empty: no hook.
    void SetWakeHook(std::function<void()> wake);

    // Runs, in posting order, the tasks posted before this call; tasks they post wait for the next Drain,
    // so a task that re-posts itself cannot stall the frame. Main thread only. Returns how many ran.
    std::size_t Drain();

private:
    std::mutex m_mutex;
    std::vector<Task> m_pending;
    std::function<void()> m_wake;
};

}  // namespace meadow
