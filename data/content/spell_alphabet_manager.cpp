/*
 * Looks up spell words by id or visibility in array order; with no PostLoad override, this class
 * does not sort them.
 */
#include "data/content/spell_alphabet_manager.h"

#include "data/content/catalogue_queries.h"

namespace meadow {

std::optional<SpellAlphabetManager::RecordList> SpellAlphabetManager::AllItems() {
    return AllRecords<SpellAlphabetManager>();
}

// Flags are read on every call; the list is new, but its records are those of the catalogue.
SpellAlphabetManager::RecordList SpellAlphabetManager::GetListSpellAlphabetsCanShow() {
    return RecordsWhere<SpellAlphabetManager>([](const Record& word) { return word->IsCanShow(); });
}

SpellAlphabetManager::Record SpellAlphabetManager::GetSpellAlphabetById(std::string_view id) {
    return FirstRecordWhere<SpellAlphabetManager>([id](const Record& word) { return word->Id() == id; });
}

SpellAlphabetManager::Converter SpellAlphabetManager::ItemConverter() const { return &MakeRecord<SpellAlphabet>; }

void SpellAlphabetManager::Save() { RefuseSave(ResourceName()); }

}  // namespace meadow
