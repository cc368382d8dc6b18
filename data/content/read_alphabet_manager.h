#pragma once
// The read-letter catalogue ("ReadAlphabets"), sorted by Sequence once loaded.

#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue/base_config.h"
#include "data/content/read_alphabet.h"

namespace meadow {

class ReadAlphabetManager : public BaseConfig<ReadAlphabetManager, ReadAlphabet> {
public:
    // All letters, sorted; nothing when the catalogue has no records.
    static std::optional<RecordList> AllItems();
    // A new list of the visible letters, in catalogue order.
    static RecordList GetListReadAlphabetsCanShow();
    // The first letter whose Id is exactly `id`, else null.
    static Record GetReadAlphabetById(std::string_view id);
    static Record GetReadAlphabetByName(std::string_view categoryName);

    std::string ResourceName() const override { return "ReadAlphabets"; }
    std::optional<std::string> RootKey() const override { return "ReadAlphabets"; }
    Converter ItemConverter() const override;
    void PostLoad() override;
    [[noreturn]] void Save() override;
};

}  // namespace meadow
