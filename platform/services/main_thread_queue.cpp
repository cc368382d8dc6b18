/*
 * Collects tasks under a lock and runs them outside it.
 */
#include "platform/services/main_thread_queue.h"

namespace meadow {

void MainThreadQueue::Post(Task task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(task));
        // Copied under the lock but called after it, so the hook may itself use the queue without
        // a deadlock.
        wake = m_wake;
    }
    if (wake) wake();
}

void MainThreadQueue::SetWakeHook(std::function<void()> wake) {
    std::lock_guard lock(m_mutex);
    m_wake = std::move(wake);
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Task> due;
    {
        std::lock_guard lock(m_mutex);
        due.swap(m_pending);
    }
    // The lock is free here, so a task can call Post.
    for (Task& task : due) task();
    return due.size();
}

}  // namespace meadow
