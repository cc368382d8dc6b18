/*
 * Loads an icon set from JSON into two maps, one holding drawable icons and one holding
 * alternative names for them. Svg follows alternative names to a drawable icon and wraps its body
 * in a complete document. RenderSvg takes any such text and does not depend on the library.
 * Failures are reported as std::runtime_error, or as the JSON parser's own exceptions.
 */
#include "tools/assetgen/noto.h"

#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace meadow::assetgen {

NotoLibrary NotoLibrary::Load(const std::filesystem::path& iconsJson) {
    std::ifstream in(iconsJson);
    if (!in) {
        throw std::runtime_error("no icon set at " + iconsJson.string() +
                                 " (run tools/assetgen/install-pictures.sh)");
    }
    const nlohmann::json set = nlohmann::json::parse(in);
    if (!set.contains("icons") || !set["icons"].is_object()) throw std::runtime_error(iconsJson.string() + " is not an icon set");
    // Icons without their own size take the set's; 16 applies only when the set states none
    // either.
    const int width = set.value("width", 16), height = set.value("height", 16);

    NotoLibrary library;
    for (const auto& [name, icon] : set["icons"].items()) {
        library.m_icons[name] = Icon{icon.value("body", ""), icon.value("width", width), icon.value("height", height)};
    }
    if (set.contains("aliases")) {
        for (const auto& [name, alias] : set["aliases"].items()) library.m_aliases[name] = alias.value("parent", "");
    }
    return library;
}

// An alias counts as present without its target being followed.
bool NotoLibrary::Has(const std::string& icon) const { return m_icons.count(icon) || m_aliases.count(icon); }

std::string NotoLibrary::Svg(const std::string& icon) const {
    std::string name = icon;
    // Each pass follows one alias. The depth limit allows nine hops, so a cycle such as a -> b ->
    // a ends in the exception instead of looping forever.
    for (int depth = 0; !m_icons.count(name); ++depth) {
        const auto alias = m_aliases.find(name);
        if (alias == m_aliases.end() || depth > 8) throw std::runtime_error("no Noto icon named " + icon);
        name = alias->second;
    }
    const Icon& found = m_icons.at(name);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 " +
           std::to_string(found.width) + " " + std::to_string(found.height) + "\">" + found.body + "</svg>";
}

void RenderSvg(cairo_t* cr, std::string_view svg, double x, double y, double w, double h) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) {
        // Copied before g_error_free releases the text it comes from.
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("bad SVG: " + message);
    }
    const RsvgRectangle viewport{x, y, w, h};
    if (!rsvg_handle_render_document(handle.get(), cr, &viewport, &error)) {
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot render SVG: " + message);
    }
}

}  // namespace meadow::assetgen
