/*
 * Flattens a frame's draw lists into one float array and hands it to the page in a single call.
 * Strings cannot travel in that array, so each is sent ahead once through NameId and stands there
 * as a number. PictureId first turns a sprite or texture name into its site address.
 */
#include "platform/backend/web/canvas_renderer.h"

#include "platform/backend/web/js_bridge.h"
#include "platform/io/resources.h"

namespace meadow {

std::string SiteAddressOf(const Resources& resources, const std::string& file) {
    // Worked out from the path text alone, without touching the disk; generic_string gives the
    // forward slashes a URL needs.
    return "assets/" + std::filesystem::path(file).lexically_relative(resources.Root()).generic_string();
}

int CanvasRenderer::NameId(const std::string& name) {
    if (auto it = m_names.find(name); it != m_names.end()) return it->second;
    // Names are never removed, so the count before inserting is an unused id: 0, then 1, then 2.
    // Addresses, texts and targets share this numbering.
    const int id = static_cast<int>(m_names.size());
    m_names.emplace(name, id);
    meadow_js_name(id, name.c_str());
    return id;
}

int CanvasRenderer::PictureId(DrawSource source, const std::string& name) {
    const bool sprite = source == DrawSource::Sprite;
    // Kept apart because the same name may resolve differently as a sprite and as a texture path.
    auto& cache = sprite ? m_sprites : m_textures;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // The resources log a missing name once.
    const auto file = sprite ? m_resources.SpritePath(name) : m_resources.Resolve(name);
    const int id = file ? NameId(SiteAddressOf(m_resources, file->string())) : -1;
    // A miss is stored as -1 too, so the resources are asked once for each name.
    cache.emplace(name, id);
    return id;
}

void CanvasRenderer::Pack(const DrawList& list) {
    std::vector<float>& out = m_packed;
    out.insert(out.end(), {static_cast<float>(PackedOp::List), list.target.empty() ? -1.0f : static_cast<float>(NameId(list.target)),
                           list.targetSize.x, list.targetSize.y, list.offset.x, list.offset.y, list.clear ? 1.0f : 0.0f,
                           list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a,
                           static_cast<float>(DrawsOf(list).size())});
    for (const DrawCommand& c : DrawsOf(list)) {
        int name = -1;
        switch (c.source) {
            case DrawSource::Color: break;
            case DrawSource::Sprite:
            case DrawSource::Texture: name = PictureId(c.source, c.name); break;
            case DrawSource::RenderTarget:
            // A target gets the same id here as in its own list's header, which is how the two are
            // matched.
            case DrawSource::Text: name = NameId(c.name); break;
        }
        // The two counts at the end tell the reader where the command stops. A quad with 4
        // vertices and 6 indices takes 11 + 32 + 6 = 49 floats.
        out.insert(out.end(), {static_cast<float>(c.source), static_cast<float>(name),
                               static_cast<float>(c.textStyle.pixelSize), c.textStyle.bold ? 1.0f : 0.0f,
                               c.clipped ? 1.0f : 0.0f, c.clip.x, c.clip.y, c.clip.width, c.clip.height,
                               static_cast<float>(c.vertices.size()), static_cast<float>(c.indices.size())});
        for (const DrawVertex& v : c.vertices)
            out.insert(out.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
        for (int index : c.indices) out.push_back(static_cast<float>(index));
    }
}

void CanvasRenderer::Render(const std::vector<DrawList>& lists) {
    // Clearing keeps the capacity, so later frames can reuse the memory.
    m_packed.clear();
    // Targets first, so the screen can draw what they hold.
    for (const DrawList& list : lists)
        if (!list.target.empty()) Pack(list);
    for (const DrawList& list : lists)
        if (list.target.empty()) Pack(list);
    meadow_js_draw(m_packed.data(), static_cast<int>(m_packed.size()));
}

}  // namespace meadow
