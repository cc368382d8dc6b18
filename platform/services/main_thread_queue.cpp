#include "platform/services/main_thread_queue.h"

namespace meadow {

void MainThreadQueue::Post(Task task) {
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(task));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Task> due;
    {
        std::lock_guard lock(m_mutex);
        due.swap(m_pending);
    }
    for (Task& task : due) task();
    return due.size();
}

}  // namespace meadow
