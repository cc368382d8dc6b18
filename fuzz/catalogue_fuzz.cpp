/*
 * Turns one fuzz input into a catalogue name and its text, then walks the named catalogue through
 * its manager, record by record. The values read are not checked here: a call passes by returning,
 * and an exception goes on to the caller. SplitCatalogueInput picks the name and UseCatalogue
 * branches on it; the caller has to put the text in place between the two calls.
 */
#include "fuzz/catalogue_fuzz.h"

#include <array>

#include "data/content/cards_manager.h"
#include "data/content/category_manager.h"
#include "data/content/items_manager.h"
#include "data/content/read_alphabet_manager.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/content/transforms_manager.h"
#include "data/content/write_alphabet_manager.h"
#include "fuzz/fuzz_folder.h"

namespace meadow::fuzz {
namespace {

// The order fixes which first byte picks which catalogue, so changing it or the count gives saved
// inputs another meaning.
constexpr std::array<std::string_view, 7> kCatalogues = {"ReadAlphabets", "WriteAlphabets", "SpellAlphabets",
                                                          "Categories",    "Cards",          "Transforms", "Items"};

template <class List>
void UseCards(const List& cards) {
    for (const auto& card : cards) {
        card->Id();
        card->Name();
        card->Objects();
    }
}

template <class List>
void UseSlots(const List& slots) {
    for (const auto& slot : slots) {
        slot->Position();
        slot->Rotation();
        slot->Scale();
    }
}

}  // namespace

CatalogueInput SplitCatalogueInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, so it becomes the first catalogue with empty text, and
    // data[0] is not read.
    if (size == 0) return {kCatalogues[0], {}};
    // A first byte of 9 gives 9 % 7 = 2, SpellAlphabets. The text is a view into data, so it is
    // valid only while that buffer lives.
    return {kCatalogues[data[0] % kCatalogues.size()], Text(data + 1, size - 1)};
}

void UseCatalogue(std::string_view resourceName) {
    if (resourceName == "ReadAlphabets") {
        for (const auto& letter : ReadAlphabetManager::GetListReadAlphabetsCanShow()) {
            letter->Name();
            letter->ClipName();
            for (const auto& word : letter->GetListWordsCanShow()) {
                word->WordName();
                // Passes the opposite of the value just read, so the call asks for a change
                // whatever the record held.
                word->IsCanShow(!word->IsCanShow());
            }
            ReadAlphabetManager::GetReadAlphabetById(letter->Id().value_or(""));
        }
    } else if (resourceName == "WriteAlphabets") {
        for (const auto& letter : WriteAlphabetManager::GetListWriteReadAlphabetsCanShow()) {
            letter->IsCanShow(!letter->IsCanShow());
            WriteAlphabetManager::GetWriteAlphabetByName(letter->Name().value_or(""));
        }
    } else if (resourceName == "SpellAlphabets") {
        for (const auto& word : SpellAlphabetManager::GetListSpellAlphabetsCanShow()) {
            word->IsLoadByUrl();
            word->WordName();
            word->IsCanShow(false);
        }
    } else if (resourceName == "Categories") {
        // With no list to read, the empty one makes the loop do nothing. value_or returns by
        // value, so the loop keeps the list alive to its end.
        for (const auto& category : CategoryManager::AllItems().value_or(CategoryManager::RecordList{})) {
            category->Cost();
            category->ImageURL();
            category->Count(category->Count() + 1);
        }
    } else if (resourceName == "Cards") {
        for (const auto& deck : CardsManager::AllItems().value_or(CardsManager::RecordList{})) {
            UseCards(deck->EasyItems());
            UseCards(deck->MediumItems());
            UseCards(deck->HardItems());
        }
    } else if (resourceName == "Transforms") {
        for (const auto& arrangement : TransformsManager::AllItems().value_or(TransformsManager::RecordList{})) {
            UseSlots(arrangement->EasyItemTrans());
            UseSlots(arrangement->MediumItemTrans());
            UseSlots(arrangement->HardItemTrans());
        }
    } else {
        // Any name not matched above lands here, Items among them.
        for (const auto& item : ItemsManager::AllItems().value_or(ItemsManager::RecordList{})) {
            ItemsManager::GetItemById(item->Id().value_or(""));
            item->ImageName();
        }
    }
}

}  // namespace meadow::fuzz
