#pragma once
// A decimal-comma locale (de_DE) for the length of a test, so readers of numbers can be shown to
// ignore the process's locale. Compiled once per test program with localedef into a folder of its
// own (LOCPATH), so no locale needs installing on the machine.

#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

namespace meadow::testing {

class ScopedCommaLocale {
public:
    ScopedCommaLocale() {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_saved = current ? current : "C";
        if (!Compiled()) return;
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~ScopedCommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

    // False when the locale could not be made (no localedef or no locale sources): the test skips.
    bool active() const { return m_active; }

private:
    static bool Compiled() {
        static const bool compiled = [] {
            const auto folder = std::filesystem::temp_directory_path() / ("meadow-locales-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0) return false;
            ::setenv("LOCPATH", folder.c_str(), 1);
            return true;
        }();
        return compiled;
    }

    std::string m_saved;
    bool m_active = false;
};

}  // namespace meadow::testing
