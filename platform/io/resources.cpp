/*
 * Turns resource paths, text names and sprite names into files under one asset folder. The
 * constructor walks the folder into two indexes and later lookups ask those, so a file added
 * afterwards is not found until the folder is scanned again. Path and text lookups pass the
 * containment check before they reach the index. The game shares one instance, built on first use
 * or when its root is set.
 */
#include "platform/io/resources.h"

#include "platform/io/log.h"
#include "platform/io/path_rules.h"
#include "platform/io/read_file.h"

// The build names the generated assets folder; a build that does not (the browser's) packs them as "assets".
#ifndef MEADOW_DEFAULT_ASSET_DIR
#define MEADOW_DEFAULT_ASSET_DIR "assets"
#endif

namespace meadow {
namespace {

std::optional<Resources>& SharedResourcesSlot() {
    static std::optional<Resources> shared;
    return shared;
}

void WarnMissing(std::string_view what, std::string_view name) {
    log::WarningOnce("missing " + std::string(what) + ":" + std::string(name),
                     "missing " + std::string(what) + " '" + std::string(name) + "'");
}

// Resource paths come from content and callers: refuse any that could leave the asset folder.
bool Accepts(std::string_view resourcePath) {
    if (IsContainedRelativePath(resourcePath)) return true;
    log::WarningOnce("refused resource:" + std::string(resourcePath),
                     "refused resource path '" + std::string(resourcePath) + "': not inside the asset folder");
    return false;
}

}  // namespace

Resources::Resources(std::filesystem::path root)
    : m_root(std::move(root)), m_files(ResourceIndex::Scan(m_root)), m_sprites(SpriteIndex::Scan(m_root)) {
    // The folder is checked after the scans: a missing one leaves both indexes empty, so lookups
    // give nothing.
    std::error_code error;
    if (!std::filesystem::is_directory(m_root, error)) {
        log::WarningOnce("missing assets:" + m_root.string(), "asset folder " + m_root.string() + " does not exist");
    }
}

Resources& Resources::Shared() {
    auto& shared = SharedResourcesSlot();
    if (!shared) shared.emplace(MEADOW_DEFAULT_ASSET_DIR);
    return *shared;
}

// Replacing the value inside the same optional keeps its address. Calling this before the first
// Shared() spares a scan of the default folder.
void Resources::SetRoot(std::filesystem::path root) { SharedResourcesSlot().emplace(std::move(root)); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view resourcePath) const {
    if (!Accepts(resourcePath)) return std::nullopt;
    auto file = m_files.Find(resourcePath);
    if (!file) WarnMissing("resource", resourcePath);
    return file;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
    if (!Accepts(name)) return std::nullopt;
    // The exact lookup matters: Find would fall back to the stem, so "intro" could yield an
    // "intro.png" as text.
    auto file = m_files.FindExact(std::string(name) + ".json");
    if (!file) file = m_files.FindExact(std::string(name) + ".txt");
    if (!file) {
        WarnMissing("text resource", name);
        return std::nullopt;
    }
    auto text = ReadWholeFile(*file);
    if (!text) log::Error("cannot read text resource " + file->string());
    return text;
}

std::optional<std::filesystem::path> Resources::SpritePath(std::string_view spriteName) const {
    // The name is just a map key here and is not joined to a path, so it needs no containment
    // check.
    auto file = m_sprites.Find(spriteName);
    if (!file) WarnMissing("sprite", spriteName);
    return file;
}

}  // namespace meadow
