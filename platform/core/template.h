#pragma once
// A template is a named builder that makes a fresh object tree: Instantiate(template, parent).
// Templates named by resource path (effects such as "FX/FX_Prefabs/fx_stars") live in the
// world's registry; a loader can make them from resources on first use.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace meadow {

class GameObject;

struct Template {
    std::string name;
    // Adds components and children to the fresh root object (already named `name`).
    std::function<void(GameObject&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class TemplateRegistry {
public:
    using Loader = std::function<std::optional<Template>(std::string_view path)>;

    void Register(std::string path, Template t) { m_templates[std::move(path)] = std::move(t); }
    void SetLoader(Loader loader) { m_loader = std::move(loader); }
    // An empty template (and one log line per path) when there is none.
    const Template& Find(std::string_view path);

private:
    std::map<std::string, Template, std::less<>> m_templates;
    Loader m_loader;
};

}  // namespace meadow
