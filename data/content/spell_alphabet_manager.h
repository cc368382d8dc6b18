#pragma once
// The spell-word catalogue ("SpellAlphabets"), in the order of its array (not sorted).

#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue/base_config.h"
#include "data/content/spell_alphabet.h"

namespace meadow {

class SpellAlphabetManager : public BaseConfig<SpellAlphabetManager, SpellAlphabet> {
public:
    // All words, visible or not; nothing when the catalogue has no records.
    static std::optional<RecordList> AllItems();
    // A new list of the visible words, in array order.
    static RecordList GetListSpellAlphabetsCanShow();
    // The first word whose Id is exactly `id`, else null.
    static Record GetSpellAlphabetById(std::string_view id);

    std::string ResourceName() const override { return "SpellAlphabets"; }
    std::optional<std::string> RootKey() const override { return "SpellAlphabets"; }
    Converter ItemConverter() const override;
    [[noreturn]] void Save() override;
};

}  // namespace meadow
