#pragma once
// A typed list view over a shared JSON array: every operation acts on the array itself, so all
// views of it and the document that holds it see the same elements. T is one of the kinds a
// JSON value holds (bool, std::int64_t, double, std::string, JsonArrayRef, JsonObjectRef); an
// element of another kind is a ContentError when read.

#include <cstddef>
#include <iterator>
#include <utility>

#include "data/catalogue/content_error.h"
#include "data/catalogue/json_value.h"

namespace meadow {

template <class T>
class BaseList {
public:
    explicit BaseList(JsonArrayRef records) : _Records(std::move(records)) {}

    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _Records->size(); ++i)
            if ((*_Records)[i] == JsonValue(item)) return static_cast<int>(i);
        return -1;
    }
    void Insert(int index, T item) { _Records->insert(_Records->begin() + index, JsonValue(std::move(item))); }
    void RemoveAt(int index) { _Records->erase(_Records->begin() + index); }
    T operator[](int index) const { return Cast((*_Records)[static_cast<std::size_t>(index)]); }
    void Set(int index, T item) { (*_Records)[static_cast<std::size_t>(index)] = JsonValue(std::move(item)); }
    void Add(T item) { _Records->push_back(JsonValue(std::move(item))); }
    void Clear() { _Records->clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // True when an element was removed (the first equal one).
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    int Count() const { return static_cast<int>(_Records->size()); }
    bool IsReadOnly() const { return false; }
    template <class Out>
    void CopyTo(Out destination, int arrayIndex) const {
        for (const JsonValue& element : *_Records) destination[arrayIndex++] = Cast(element);
    }

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;

        Iterator(const BaseList& list, std::size_t index) : m_list(&list), m_index(index) {}
        T operator*() const { return (*m_list)[static_cast<int>(m_index)]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_index == b.m_index; }
        friend bool operator!=(const Iterator& a, const Iterator& b) { return !(a == b); }

    private:
        const BaseList* m_list;
        std::size_t m_index;
    };
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, _Records->size()); }

private:
    static T Cast(const JsonValue& element) {
        if (const T* typed = element.If<T>()) return *typed;
        throw ContentError("list element of another kind: " + element.Text());
    }

    JsonArrayRef _Records;
};

}  // namespace meadow
