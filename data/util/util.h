#pragma once
// Util: list helpers, logging and the tournament reset shared by the screens. Its document readers
// are in data/catalogue/document_readers.h.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace meadow::Util {

// A generator seeded with the millisecond (0 to 999) of the platform's wall clock.
Random ShuffleGenerator();

// A shuffled copy; the argument is left as it was.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    Random random = ShuffleGenerator();
    std::vector<T> shuffled = list;
    for (std::size_t n = shuffled.size(); n > 1;) {
        const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
        --n;
        std::swap(shuffled[k], shuffled[n]);
    }
    return shuffled;
}

template <class T, std::size_t N>
std::array<T, N> Shuffle(const std::array<T, N>& array) {
    const std::vector<T> shuffled = Shuffle(std::vector<T>(array.begin(), array.end()));
    std::array<T, N> out;
    std::copy(shuffled.begin(), shuffled.end(), out.begin());
    return out;
}

// The elements for which `comparator` holds, in order; a null list gives an empty one.
template <class T, class Predicate>
std::vector<T> FilterList(const std::vector<T>* list, Predicate comparator) {
    std::vector<T> kept;
    if (list)
        for (const T& element : *list)
            if (comparator(element)) kept.push_back(element);
    return kept;
}
template <class T, class Predicate>
std::vector<T> FilterList(const std::vector<T>& list, Predicate comparator) {
    return FilterList(&list, comparator);
}

// The first element for which `comparator` holds, else T{} (null for records).
template <class T, class Predicate>
T FirstOrDefault(const std::vector<T>& list, Predicate comparator) {
    for (const T& element : list)
        if (comparator(element)) return element;
    return T{};
}

template <class T, class Predicate>
int Count(const std::vector<T>& list, Predicate comparator) {
    int count = 0;
    for (const T& element : list)
        if (comparator(element)) ++count;
    return count;
}

// Orders by the selected key, smallest first; for std::sort (which may reorder equal keys).
template <class T, class Selector>
std::function<bool(const T&, const T&)> GetComparisonAscending(Selector fieldSelector) {
    return [fieldSelector](const T& a, const T& b) { return fieldSelector(a) < fieldSelector(b); };
}
// Largest key first.
template <class T, class Selector>
std::function<bool(const T&, const T&)> GetComparisonDescending(Selector fieldSelector) {
    return [fieldSelector](const T& a, const T& b) { return fieldSelector(b) < fieldSelector(a); };
}

void Log(std::string_view message);
// Kept quiet on purpose.
inline void LogError(std::string_view /*message*/) {}
inline void Log(std::string_view /*message*/, const void* /*context*/) {}

// Ends any stored tournament of the memory suite: flags, players, points and match results.
void ResetAllParameterForTournament();

}  // namespace meadow::Util
