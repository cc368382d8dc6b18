#pragma once
// A record's sub-list of records, one over each object of the array under a key (viewing it, not
// copying it), built on the first read and kept in the record's own field.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/catalogue/base_model.h"
#include "data/content/catalogue_queries.h"

namespace meadow {

// An absent key, or one that holds no array, gives an empty list.
template <class Model>
const std::vector<std::shared_ptr<Model>>& CachedModelList(std::optional<std::vector<std::shared_ptr<Model>>>& cache,
                                                         const BaseModel& record, std::string_view key) {
    using List = std::vector<std::shared_ptr<Model>>;
    if (!cache)
        cache = record.GetModelListFromArray<std::shared_ptr<Model>, JsonObjectRef>(key, &MakeRecord<Model>)
                    .value_or(List{});
    return *cache;
}

}  // namespace meadow
