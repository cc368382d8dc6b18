#pragma once
// One letter of the read activity, with its picture words. Every property reads the record's JSON
// object on each call; the word list is built once and kept with the record.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/base_model.h"

namespace meadow {

class ReadAlphabet : public BaseModel {
public:
    // One picture word of a letter.
    class Word : public BaseModel {
    public:
        using BaseModel::BaseModel;

        std::optional<std::string> Id() const;
        std::optional<std::string> WordName() const;
        std::optional<std::string> WordClipName() const;
        std::optional<std::string> ImageUrl() const;
        std::optional<std::string> ClipUrl() const;
        // Stored under Id (see visibility_flag.h).
        bool IsCanShow() const;
        void IsCanShow(bool value);
        // ContentError unless the word can be shown: it needs an id for its flag.
        void CheckContent() const;
    };
    using WordList = std::vector<std::shared_ptr<Word>>;

    using BaseModel::BaseModel;

    std::optional<std::string> Id() const;
    std::int32_t Sequence() const;
    std::optional<std::string> Name() const;
    std::optional<std::string> Description() const;
    std::optional<std::string> ClipName() const;
    // The words of "arrayWord" in order; empty when there is none.
    const WordList& Items();
    bool IsCanShow() const;
    void IsCanShow(bool value);

    // A new list of the visible words, in word order.
    WordList GetListWordsCanShow();

    // ContentError unless every property the screens read can be read: an id, a whole-number
    // sequence, and an id on every word.
    void CheckContent() const;

private:
    std::optional<WordList> _Items;
};

}  // namespace meadow
