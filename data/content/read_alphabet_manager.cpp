/*
 * Queries the letters by visibility, id or name through the shared catalogue helpers, over a list
 * sorted after loading.
 */
#include "data/content/read_alphabet_manager.h"

#include "data/content/catalogue_queries.h"

namespace meadow {

std::optional<ReadAlphabetManager::RecordList> ReadAlphabetManager::AllItems() {
    return AllRecords<ReadAlphabetManager>();
}

// Each letter's flag is read on every call, so a changed flag shows in the next list without a
// reload.
ReadAlphabetManager::RecordList ReadAlphabetManager::GetListReadAlphabetsCanShow() {
    return RecordsWhere<ReadAlphabetManager>([](const Record& letter) { return letter->IsCanShow(); });
}

ReadAlphabetManager::Record ReadAlphabetManager::GetReadAlphabetById(std::string_view id) {
    return FirstRecordWhere<ReadAlphabetManager>([id](const Record& letter) { return letter->Id() == id; });
}

// Compares with the letter's own Name; when names repeat, the first in Sequence order is returned.
ReadAlphabetManager::Record ReadAlphabetManager::GetReadAlphabetByName(std::string_view categoryName) {
    return FirstRecordWhere<ReadAlphabetManager>(
        [categoryName](const Record& letter) { return letter->Name() == categoryName; });
}

ReadAlphabetManager::Converter ReadAlphabetManager::ItemConverter() const {
    return &MakeRecord<ReadAlphabet>;
}

void ReadAlphabetManager::PostLoad() { SortBySequence(Items()); }

void ReadAlphabetManager::Save() { RefuseSave(ResourceName()); }

}  // namespace meadow
