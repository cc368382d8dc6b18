/*
 * Turns the build's JSON index into two maps, picture sizes and clip lengths, both keyed by file,
 * so lookups never open the assets themselves.
 */
#include "platform/backend/web/asset_index.h"

#include <nlohmann/json.hpp>

namespace meadow {

std::optional<AssetIndex> AssetIndex::Parse(std::string_view json) {
    // With exceptions off, malformed text comes back as a discarded value, which is not an object
    // and is refused by the next check.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object() || !doc.contains("pictures") || !doc.contains("clips")) return std::nullopt;
    AssetIndex index;
    // An entry of the wrong shape is skipped alone; its file then reads as unknown.
    for (const auto& [file, size] : doc["pictures"].items())
        if (size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number())
            index.m_pictures.emplace(file, Vec2{size[0].get<float>(), size[1].get<float>()});
    for (const auto& [file, seconds] : doc["clips"].items())
        if (seconds.is_number()) index.m_clips.emplace(file, seconds.get<double>());
    return index;
}

std::optional<Vec2> AssetIndex::PictureSize(std::string_view file) const {
    if (auto it = m_pictures.find(file); it != m_pictures.end()) return it->second;
    return std::nullopt;
}

std::optional<double> AssetIndex::ClipLength(std::string_view file) const {
    if (auto it = m_clips.find(file); it != m_clips.end()) return it->second;
    return std::nullopt;
}

}  // namespace meadow
