#pragma once
// Catalogue tests start as a fresh install over the real content in the built asset folder; a
// test can put a catalogue file of its own in the data folder, which the next run reads instead.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/storage/local_storage.h"
#include "platform/io/data_folder.h"
#include "tests/support/fresh_data_folder.h"

namespace meadow::testing {

class CatalogueTest : public FreshDataFolder {
protected:
    // `json` stands in for the resource `resourceName` from the next run on.
    void OverrideCatalogue(std::string_view resourceName, std::string_view json) {
        ASSERT_TRUE(DataFolder::Shared().WriteAll(resourceName, json));
        Restart();
    }

    // The stored keys with their integer values, in the order they were first written.
    static std::vector<std::pair<std::string, int>> StoredInts() {
        std::vector<std::pair<std::string, int>> stored;
        const SerializedData data = LocalStorage::Instance().GetSerializedData();
        for (const auto& [key, value] : data.items())
            stored.emplace_back(key, value.is_number_integer() ? value.get<int>() : -1);
        return stored;
    }
};

// The ids of a list of records, "?" for a record without one.
template <class List>
std::vector<std::string> IdsOf(const List& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record ? record->Id().value_or("?") : "(null)");
    return ids;
}

template <class List>
std::vector<std::string> IdsOf(const std::optional<List>& records) {
    return records ? IdsOf(*records) : std::vector<std::string>{"(no list)"};
}

}  // namespace meadow::testing
