#pragma once
// An ordered list of callbacks that may be added to, removed from or cleared while it runs:
// a callback removed during a run is skipped if it has not run yet; one added during a run
// waits for the next run.

#include <cstddef>
#include <functional>
#include <vector>

namespace meadow {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Callback callback) {
        const int id = ++m_lastId;
        (m_running > 0 ? m_added : m_entries).push_back({id, std::move(callback), false});
        return id;
    }

    bool Remove(int id) {
        for (auto* list : {&m_entries, &m_added})
            for (auto& e : *list)
                if (e.id == id && !e.removed) {
                    e.removed = true;
                    Compact();
                    return true;
                }
        return false;
    }

    void Clear() {
        for (auto* list : {&m_entries, &m_added})
            for (auto& e : *list) e.removed = true;
        Compact();
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (auto* list : {&m_entries, &m_added})
            for (auto& e : *list) n += e.removed ? 0 : 1;
        return n;
    }
    bool empty() const { return size() == 0; }

    void Invoke(Args... args) {
        ++m_running;
        // m_entries does not grow while running, so references into it stay valid.
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (!m_entries[i].removed) m_entries[i].callback(args...);
        --m_running;
        Compact();
    }

private:
    struct Entry {
        int id;
        Callback callback;
        bool removed;
    };

    void Compact() {
        if (m_running > 0) return;
        std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
        for (auto& e : m_added)
            if (!e.removed) m_entries.push_back(std::move(e));
        m_added.clear();
    }

    std::vector<Entry> m_entries;
    std::vector<Entry> m_added;
    int m_lastId = 0;
    int m_running = 0;
};

}  // namespace meadow
