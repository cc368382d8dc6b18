/*
 * Answers queries over the write letters with the shared catalogue helpers, passing each a small
 * test on the record. PostLoad sorts the items by sequence, and the lookups rely on that order for
 * which match comes first.
 */
#include "data/content/write_alphabet_manager.h"

#include "data/content/catalogue_queries.h"

namespace meadow {

std::optional<WriteAlphabetManager::RecordList> WriteAlphabetManager::AllItems() {
    return AllRecords<WriteAlphabetManager>();
}

WriteAlphabetManager::RecordList WriteAlphabetManager::GetListWriteReadAlphabetsCanShow() {
    return RecordsWhere<WriteAlphabetManager>([](const Record& letter) { return letter->IsCanShow(); });
}

WriteAlphabetManager::Record WriteAlphabetManager::GetWriteAlphabetById(std::string_view id) {
    // A letter without an id holds an empty optional, which equals no string, so it is never
    // matched.
    return FirstRecordWhere<WriteAlphabetManager>([id](const Record& letter) { return letter->Id() == id; });
}

WriteAlphabetManager::Record WriteAlphabetManager::GetWriteAlphabetByName(std::string_view categoryName) {
    return FirstRecordWhere<WriteAlphabetManager>(
        [categoryName](const Record& letter) { return letter->Name() == categoryName; });
}

WriteAlphabetManager::Converter WriteAlphabetManager::ItemConverter() const { return &MakeRecord<WriteAlphabet>; }

void WriteAlphabetManager::PostLoad() { SortBySequence(Items()); }

void WriteAlphabetManager::Save() { RefuseSave(ResourceName()); }

}  // namespace meadow
