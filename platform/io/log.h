#pragma once
// The engine's log: short diagnostic lines, one per event, to stderr or to a sink that tests install.

#include <functional>
#include <string>
#include <string_view>

namespace meadow::log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Logs the warning the first time `key` is seen in this run and drops later ones, so a missing
// asset asked for every frame shows up once.
void WarningOnce(std::string_view key, std::string_view message);

using Sink = std::function<void(Level, std::string_view)>;

// Replaces where lines go (nullptr restores stderr). Also forgets which once-keys were seen.
void SetSink(Sink sink);

// The least level written to stderr: warnings and errors unless asked for more. A sink gets every line.
void SetStderrLevel(Level least);

// Collects every line while alive; used by tests to check what was reported.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::string& Text() const { return m_text; }
    bool Contains(std::string_view fragment) const { return m_text.find(fragment) != std::string::npos; }
    int Count(std::string_view fragment) const;

private:
    std::string m_text;
};

}  // namespace meadow::log
