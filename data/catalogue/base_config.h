#pragma once
// The base of every catalogue: one shared instance per catalogue class, loaded from the JSON text
// resource named by ResourceName, whose member RootKey is the array of records. T is the concrete
// catalogue, U its record (a BaseModel over one element of the array, not a copy of it).
//
//   class SpellAlphabetManager : public BaseConfig<SpellAlphabetManager, SpellAlphabet> { ... };
//   auto words = SpellAlphabetManager::Instance()->Items();   // nullptr when the catalogue is empty
//
// A JSON file named like the resource in the data folder stands in for it only when it can serve: its
// root array is there, PostLoad (sorting) goes through, and every record passes its record class's
// CheckContent() when it has one (a `void CheckContent() const` that throws ContentError for content
// the record cannot serve, such as a missing id). Otherwise it is set aside and the resource is read
// (document_readers.h), so a broken file in the data folder never stops the game.

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/base_model.h"
#include "data/catalogue/document_readers.h"
#include "platform/core/shared_state.h"

namespace meadow {

template <class T, class U>
class BaseConfig : public BaseModel, public std::enable_shared_from_this<BaseConfig<T, U>> {
public:
    using Record = std::shared_ptr<U>;
    using RecordList = std::vector<Record>;
    using Converter = std::function<Record(const JsonObjectRef&)>;
    using Deserializer = std::function<JsonObjectRef(std::string_view)>;

    BaseConfig() = default;
    explicit BaseConfig(JsonObjectRef doc) : BaseModel(std::move(doc)) {}

    // The shared catalogue, created and loaded on first use and forgotten by ResetSharedState. A
    // load that fails leaves no shared catalogue behind, so the next call tries again and reports
    // the failure again.
    static std::shared_ptr<T> Instance() {
        std::lock_guard<std::recursive_mutex> lock(_padLock_);
        if (!s_Instance) {
            static const bool forgetsWithTheRun = (RegisterSharedStateReset(&BaseConfig::DropInstance), true);
            (void)forgetsWithTheRun;
            s_Instance = std::make_shared<T>();
            const std::shared_ptr<T> loading = s_Instance;
            try {
                loading->Load();
            } catch (...) {
                if (s_Instance == loading) s_Instance = nullptr;
                throw;
            }
        }
        return s_Instance;
    }

    // The records, built on demand; nullptr when there is no document or no root array.
    virtual RecordList* Items() {
        std::lock_guard<std::recursive_mutex> lock(_padLock_);
        if (!_Items) LoadItems();
        return _Items ? &*_Items : nullptr;
    }

    virtual std::string ResourceName() const = 0;
    virtual std::optional<std::string> RootKey() const = 0;
    virtual Deserializer DeserializeFunc() const {
        return [this](std::string_view resourceName) {
            return Util::DeSerializeJsonDocFromCacheOrResource(
                resourceName, [this](const JsonObjectRef& document) { CheckDocument(document); });
        };
    }
    virtual Converter ItemConverter() const = 0;

    // Drops the document, the records and the class's shared instance.
    virtual void Clear() {
        std::lock_guard<std::recursive_mutex> lock(_padLock_);
        const auto keepAlive = this->weak_from_this().lock();
        UpdateDoc(nullptr);
        _Items.reset();
        s_Instance = nullptr;
    }
    // Reloads this object, which is no longer the shared one afterwards.
    virtual void Refresh() {
        const auto keepAlive = this->weak_from_this().lock();
        Clear();
        Load();
    }
    virtual void PreLoad() {}
    virtual void Load() {
        PreLoad();
        UpdateDoc(DeserializeFunc()(ResourceName()));
        LoadItems();
        PostLoad();
    }
    virtual void PostLoad() {}

    // One record per object of the root array, in order; other elements are skipped.
    virtual void LoadItems() {
        const JsonArrayRef root = RootArray();
        if (!root) return;
        const Converter convert = ItemConverter();
        RecordList items;
        for (const JsonValue& element : *root)
            if (const auto* map = element.If<JsonObjectRef>()) items.push_back(convert(*map));
        _Items = std::move(items);
    }

    virtual void Add(const JsonObjectRef& item) {
        const JsonArrayRef root = Items() ? RootArray() : nullptr;
        if (!root) return;
        root->push_back(item);
        _Items->push_back(ItemConverter()(item));
    }

    // Records and root elements need not line up (skipped elements, sorting), so the element that
    // goes is the record's own map.
    virtual void Remove(const Record& item) {
        const JsonArrayRef root = Items() ? RootArray() : nullptr;
        if (!root || !item) return;
        const auto record = std::find(_Items->begin(), _Items->end(), item);
        if (record == _Items->end()) return;
        const auto element = std::find(root->begin(), root->end(), JsonValue(item->GetRaw()));
        if (element != root->end()) root->erase(element);
        _Items->erase(record);
    }

    // The catalogues are read-only: every one refuses with NotImplementedError.
    virtual void Save() = 0;

    // Throws ContentError unless `document` can serve as this catalogue: a root array, records that
    // sort, and every record passing its CheckContent(). Checks a copy of the catalogue of its own,
    // so nothing of this one (nor of the store) changes.
    void CheckDocument(const JsonObjectRef& document) const {
        T probe;
        probe.UpdateDoc(document);
        if (!probe.RootArray()) throw ContentError("it has no array \"" + RootKey().value_or("") + "\"");
        probe.LoadItems();
        probe.PostLoad();
        if (const RecordList* records = probe.Items()) {
            for (const Record& record : *records) {
                if constexpr (requires(const U& checked) { checked.CheckContent(); }) record->CheckContent();
            }
        }
    }

protected:
    JsonArrayRef RootArray() const {
        const auto key = RootKey();
        return key ? Get<JsonArray>(*key) : nullptr;
    }

    std::optional<RecordList> _Items;

private:
    // The next Instance() loads afresh (a new run in tests and the test driver).
    static void DropInstance() {
        std::lock_guard<std::recursive_mutex> lock(_padLock_);
        s_Instance = nullptr;
    }

    static inline std::shared_ptr<T> s_Instance;
    static inline std::recursive_mutex _padLock_;
};

}  // namespace meadow
