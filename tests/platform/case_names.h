#pragma once
// Readable names for parameterised cases that describe themselves in a `what` field.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace meadow::testing {

struct NameFromWhat {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        std::string name = param.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};

}  // namespace meadow::testing
