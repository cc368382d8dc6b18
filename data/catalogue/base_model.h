#pragma once
// A record: a typed view over one JSON object. Every read goes to the object on each call; nothing
// is cached here. Absent keys read as fixed defaults; a present value of the wrong kind is a
// ContentError, so broken content reaches the caller instead of showing as a default.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/catalogue/content_error.h"
#include "data/catalogue/json_value.h"

namespace meadow {

// Specialise for an enumeration that records read by name:
//   template <> struct EnumNames<Colour> { static constexpr std::pair<std::string_view, Colour> members[] = {...}; };
template <class T>
struct EnumNames;

class BaseModel {
public:
    BaseModel() = default;
    // The record views `doc` itself (no copy); a null document is allowed.
    explicit BaseModel(JsonObjectRef doc) : _Record(std::move(doc)) {}
    virtual ~BaseModel() = default;
    BaseModel(const BaseModel&) = default;
    BaseModel& operator=(const BaseModel&) = default;

    virtual void UpdateDoc(JsonObjectRef updatedDoc) { _Record = std::move(updatedDoc); }

    // The string under `key`; nothing when absent or not a string.
    std::optional<std::string> GetString(std::string_view key) const;
    // The value's text form as a decimal number; 0 when absent.
    std::int32_t GetInt(std::string_view key) const;
    std::int64_t GetLong(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    // Must be a JSON boolean when present; false when absent.
    bool GetBool(std::string_view key) const;
    // The value's text form; "" when absent.
    std::string GetAsString(std::string_view key) const;
    // The string elements of the array under `key`, in order; others are skipped.
    std::vector<std::string> GetStringList(std::string_view key) const;

    // T is JsonArray or JsonObject: the value when present and of that kind, else null.
    template <class T>
    std::shared_ptr<T> Get(std::string_view key) const {
        const JsonValue* value = Find(key);
        const auto* ref = value ? value->If<std::shared_ptr<T>>() : nullptr;
        return ref ? *ref : nullptr;
    }

    // The member of T named by GetString(key).
    template <class T>
    T GetEnum(std::string_view key) const {
        const auto name = GetString(key);
        if (name)
            for (const auto& [memberName, member] : EnumNames<T>::members)
                if (memberName == *name) return member;
        throw ContentError("\"" + std::string(key) + "\" names no member: " + name.value_or("(absent)"));
    }

    // The converter gets null when the key is absent or not an object.
    template <class T>
    T GetModel(std::string_view key, const std::function<T(const JsonObjectRef&)>& converter) const {
        return converter(Get<JsonObject>(key));
    }

    // One converted model per element of kind JType, in array order; others are skipped. Nothing
    // when the converter is empty or the key holds no array.
    template <class T, class JType = JsonObjectRef>
    std::optional<std::vector<T>> GetModelListFromArray(std::string_view key,
                                                        const std::function<T(const JType&)>& converter) const {
        const auto array = Get<JsonArray>(key);
        if (!converter || !array) return std::nullopt;
        std::vector<T> models;
        for (const JsonValue& element : *array)
            if (const JType* typed = element.If<JType>()) models.push_back(converter(*typed));
        return models;
    }

    // The value under `key`, which must be present.
    const JsonValue& operator[](std::string_view key) const;
    const JsonObjectRef& GetRaw() const { return _Record; }

    // Replaces or adds the value; nothing on a record without a document.
    void Set(const std::string& key, JsonValue value);

protected:
    const JsonValue* Find(std::string_view key) const;

    JsonObjectRef _Record;
};

}  // namespace meadow
