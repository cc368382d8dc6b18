#pragma once
// One letter of the write activity. Every property reads the record's JSON object on each call.

#include <cstdint>
#include <optional>
#include <string>

#include "data/catalogue/base_model.h"

namespace meadow {

class WriteAlphabet : public BaseModel {
public:
    using BaseModel::BaseModel;

    std::optional<std::string> Id() const;
    std::int32_t Sequence() const;
    std::optional<std::string> Name() const;
    std::optional<std::string> Description() const;
    std::optional<std::string> ClipName() const;
    // Stored under Id (see visibility_flag.h).
    bool IsCanShow() const;
    void IsCanShow(bool value);
    // ContentError unless the id and the whole-number sequence can be read.
    void CheckContent() const;
};

}  // namespace meadow
