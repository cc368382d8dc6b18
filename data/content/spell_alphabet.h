#pragma once
// One word of the spell activity. Every property reads the record's JSON object on each call.

#include <optional>
#include <string>

#include "data/catalogue/base_model.h"

namespace meadow {

class SpellAlphabet : public BaseModel {
public:
    using BaseModel::BaseModel;

    std::optional<std::string> Id() const;
    std::optional<std::string> CharClipName() const;
    // The word to spell, letters a to z; also its picture's sprite name.
    std::optional<std::string> WordName() const;
    // The word's clip under "Sounds/onec/a_z words/"; the picture cards show the sprite of this name.
    std::optional<std::string> WordClipName() const;
    std::optional<std::string> WordImageUrl() const;
    std::optional<std::string> WordClipUrl() const;
    // False when absent; a value that is not a JSON boolean is a ContentError.
    bool IsLoadByUrl() const;
    // Stored under Id (see visibility_flag.h).
    bool IsCanShow() const;
    void IsCanShow(bool value);
    // ContentError unless the id and IsLoadByUrl can be read.
    void CheckContent() const;
};

}  // namespace meadow
