/*
 * Sends each line either to an installed sink or, above a threshold, to stderr. All settings sit
 * in one State behind one mutex, which is held only while they are read or changed, not while a
 * line is delivered.
 */
#include "platform/io/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace meadow::log {
namespace {

struct State {
    std::mutex mutex;
    Sink sink;
    Level stderrLevel = Level::Warning;
    std::set<std::string, std::less<>> seenKeys;
};

State& state() {
    // Built on first use, so logging also works during the start-up of other static objects.
    static State s;
    return s;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "?";
}

void write(Level level, std::string_view message) {
    Sink sink;
    Level least;
    {
        std::lock_guard lock(state().mutex);
        // The sink is copied and called after the lock is released. A sink that logs would
        // otherwise lock the same mutex twice and hang.
        sink = state().sink;
        least = state().stderrLevel;
    }
    if (sink) {
        sink(level, message);
        return;
    }
    // Depends on Level's enumerators being declared from least to most serious.
    if (level < least) return;
    // A string_view need not end in NUL, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}

}  // namespace

void Info(std::string_view message) { write(Level::Info, message); }
void Warning(std::string_view message) { write(Level::Warning, message); }
void Error(std::string_view message) { write(Level::Error, message); }

void WarningOnce(std::string_view key, std::string_view message) {
    {
        std::lock_guard lock(state().mutex);
        // emplace reports false for a key already present. The lock ends before write, which takes
        // it again.
        if (!state().seenKeys.emplace(key).second) return;
    }
    write(Level::Warning, message);
}

void SetSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
    state().seenKeys.clear();
}

void SetStderrLevel(Level least) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = least;
}

Capture::Capture() {
    SetSink([this](Level level, std::string_view message) {
        m_text += prefix(level);
        m_text += ": ";
        m_text += message;
        m_text += '\n';
    });
}

// The sink holds a pointer to this object, so it is removed before m_text is destroyed.
Capture::~Capture() { SetSink(nullptr); }

int Capture::Count(std::string_view fragment) const {
    int count = 0;
    for (auto at = m_text.find(fragment); at != std::string::npos; at = m_text.find(fragment, at + fragment.size())) ++count;
    return count;
}

}  // namespace meadow::log
