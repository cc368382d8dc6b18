#pragma once
// What the static selections of the content catalogues share: each asks the catalogue's shared
// instance (loading it on first use) and hands out its records, never the catalogue's own list.

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/catalogue/json_value.h"
#include "data/util/util.h"

namespace meadow {

// The item converter of a catalogue: one record viewing each object of the root array.
template <class Record>
std::shared_ptr<Record> MakeRecord(const JsonObjectRef& map) {
    return std::make_shared<Record>(map);
}

// Every record, in catalogue order; nothing when the catalogue has none (no resource, no root array).
template <class Catalogue>
std::optional<typename Catalogue::RecordList> AllRecords() {
    const auto catalogue = Catalogue::Instance();
    const auto* items = catalogue->Items();
    if (!items) return std::nullopt;
    return *items;
}

// A new list of the records for which `keep` holds, in catalogue order; `keep` sees every record.
template <class Catalogue, class Predicate>
typename Catalogue::RecordList RecordsWhere(Predicate keep) {
    const auto catalogue = Catalogue::Instance();
    return Util::FilterList(catalogue->Items(), keep);
}

// The first record in catalogue order for which `match` holds, else null.
template <class Catalogue, class Predicate>
typename Catalogue::Record FirstRecordWhere(Predicate match) {
    const auto catalogue = Catalogue::Instance();
    const auto* items = catalogue->Items();
    return items ? Util::FirstOrDefault(*items, match) : nullptr;
}

// Ascending Sequence; records with equal values keep their order.
template <class Record>
void SortBySequence(std::vector<std::shared_ptr<Record>>* items) {
    if (!items) return;
    std::stable_sort(items->begin(), items->end(),
                     [](const auto& a, const auto& b) { return a->Sequence() < b->Sequence(); });
}

// The content catalogues are read-only at run time: NotImplementedError, and nothing changes.
[[noreturn]] void RefuseSave(std::string_view resourceName);

}  // namespace meadow
