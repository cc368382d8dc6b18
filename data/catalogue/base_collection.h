#pragma once
// Items built once from a JSON array by an item constructor, and a variant kept sorted by a
// comparison. The items are the collection's own; the array is kept for GetRaw and Add(map).

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/content_error.h"
#include "data/catalogue/json_value.h"

namespace meadow {

template <class T>
class BaseCollection {
public:
    using ItemConstructor = std::function<T(const JsonObjectRef&)>;

    BaseCollection(JsonArrayRef itemArray, ItemConstructor constructor) : _ItemCtor(std::move(constructor)) {
        UpdateRaw(std::move(itemArray));
    }
    virtual ~BaseCollection() = default;

    // Rebuilds the items from `itemArray`; a null array keeps the items as they were. Elements
    // must be objects or null (a null element gives the constructor a null map).
    void UpdateRaw(JsonArrayRef itemArray) {
        _Collection = std::move(itemArray);
        if (!_Collection) return;
        std::vector<T> items;
        items.reserve(_Collection->size());
        for (const JsonValue& element : *_Collection) {
            const auto* map = element.If<JsonObjectRef>();
            if (!map && !element.IsNull()) throw ContentError("collection element is not an object: " + element.Text());
            items.push_back(_ItemCtor(map ? *map : nullptr));
        }
        _Items = std::move(items);
    }

    int Count() const { return _Items ? static_cast<int>(_Items->size()) : 0; }
    const T& operator[](int index) const { return (*_Items)[static_cast<std::size_t>(index)]; }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    // The item joins the items only; the array is left alone.
    void Add(T item) { MutableItems().push_back(std::move(item)); }
    // The map joins the array, and its item the items.
    void Add(JsonObjectRef map) {
        if (!_Collection) _Collection = NewJsonArray();
        _Collection->push_back(map);
        MutableItems().push_back(_ItemCtor(map));
    }
    // Drops the item that is `item` (for references: the same object); the array is left alone.
    void Remove(const T& item) {
        if (!_Items) return;
        const auto found = std::find(_Items->begin(), _Items->end(), item);
        if (found != _Items->end()) _Items->erase(found);
    }

    const JsonArrayRef& GetRaw() const { return _Collection; }

    std::string ToString() const {
        std::ostringstream text;
        text << "[Collection Count:" << Count() << "\n";
        if (Count() == 0) text << "<empty>";
        for (int i = 0; i < Count(); ++i) {
            if (i > 0) text << "\n\t";
            WriteItem(text, (*this)[i]);
        }
        text << "]";
        return text.str();
    }

protected:
    const std::vector<T>& Items() const {
        static const std::vector<T> none;
        return _Items ? *_Items : none;
    }
    std::vector<T>& MutableItems() {
        if (!_Items) _Items.emplace();
        return *_Items;
    }

    JsonArrayRef _Collection;
    ItemConstructor _ItemCtor;
    std::optional<std::vector<T>> _Items;

private:
    // Items that can be written are written; references to such items write what they point at.
    static void WriteItem(std::ostream& out, const T& item) {
        if constexpr (requires { out << item; }) {
            out << item;
        } else if constexpr (requires { out << *item; }) {
            if (item) out << *item;
        } else {
            out << "<item>";
        }
    }
};

template <class T>
class BaseCollectionSorted : public BaseCollection<T> {
public:
    // Whether the first item goes before the second.
    using SortFunction = std::function<bool(const T&, const T&)>;

    BaseCollectionSorted(JsonArrayRef itemArray, typename BaseCollection<T>::ItemConstructor constructor,
                         SortFunction sortFunction)
        : BaseCollection<T>(std::move(itemArray), std::move(constructor)), _SortFunction(std::move(sortFunction)) {
        Sort();
    }

    // In place; equal items may come in any order.
    virtual void Sort() {
        if (this->_Items && _SortFunction) std::sort(this->_Items->begin(), this->_Items->end(), _SortFunction);
    }

protected:
    SortFunction _SortFunction;
};

}  // namespace meadow
