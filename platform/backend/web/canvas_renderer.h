#pragma once
// Draws a frame's draw lists on the page's 2D canvas: the lists are packed into one float array
// and handed to the page in one call (js/meadow_library.js unpacks and draws them). Pictures are
// named by their URL under the site's assets folder; the page loads each the first time it is
// drawn, and draws it from then on.

#include <map>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace meadow {

class Resources;

// Draw-list layout, shared with meadow_library.js:
//   list:    kList, target (name id, -1 for the screen), width, height, offset x, y, clear, r, g, b, a, commands
//   command: source, name id (-1 none), pixel size, bold, clipped, clip x, y, w, h, vertices, indices,
//            then per vertex x, y, u, v, r, g, b, a, then the indices
enum class PackedOp { List = 1 };

class CanvasRenderer {
public:
    explicit CanvasRenderer(const Resources& resources) : m_resources(resources) {}

    void Render(const std::vector<DrawList>& lists);
    std::size_t packedLastFrame() const { return m_packed.size(); }

private:
    int NameId(const std::string& name);
    // The picture's address in the site, or -1 when the assets have none by that name.
    int PictureId(DrawSource source, const std::string& name);
    void Pack(const DrawList& list);

    const Resources& m_resources;
    std::map<std::string, int, std::less<>> m_names;
    std::map<std::string, int, std::less<>> m_sprites;   // sprite name -> URL id
    std::map<std::string, int, std::less<>> m_textures;  // resource path -> URL id
    std::vector<float> m_packed;
};

// The site address of a file under the asset folder ("assets/Atlases/UI/Star_On.png").
std::string SiteAddressOf(const Resources& resources, const std::string& file);

}  // namespace meadow
