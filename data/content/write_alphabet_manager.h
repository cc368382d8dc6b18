#pragma once
// The write-letter catalogue ("WriteAlphabets"), sorted by Sequence once loaded.

#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue/base_config.h"
#include "data/content/write_alphabet.h"

namespace meadow {

class WriteAlphabetManager : public BaseConfig<WriteAlphabetManager, WriteAlphabet> {
public:
    // All letters, sorted; nothing when the catalogue has no records.
    static std::optional<RecordList> AllItems();
    // A new list of the visible letters, in catalogue order.
    static RecordList GetListWriteReadAlphabetsCanShow();
    // The first letter whose Id is exactly `id`, else null.
    static Record GetWriteAlphabetById(std::string_view id);
    static Record GetWriteAlphabetByName(std::string_view categoryName);

    std::string ResourceName() const override { return "WriteAlphabets"; }
    std::optional<std::string> RootKey() const override { return "WriteAlphabets"; }
    Converter ItemConverter() const override;
    void PostLoad() override;
    [[noreturn]] void Save() override;
};

}  // namespace meadow
