#pragma once
// A test that starts as a fresh install: an empty data folder of its own, the shared store and
// settings opened anew in it, and a way to "restart the app" on the same folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "frame/fresh_run.h"
#include "platform/io/data_folder.h"

namespace meadow::testing {

class FreshDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder = std::filesystem::temp_directory_path() / ("meadow-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataFolder::SetOverride(folder);
        Restart();
    }
    void TearDown() override {
        Restart();
        std::filesystem::remove_all(folder);
    }

    // As if the app ended and started again: the shared objects are made anew from what is on disk.
    void Restart() { StartFreshRun(); }

    std::filesystem::path folder;
};

}  // namespace meadow::testing
