/*
 * Looks a template up by path, asks the loader on a miss and keeps what it returns.
 */
#include "platform/core/template.h"

#include "platform/io/log.h"

namespace meadow {

const Template& TemplateRegistry::Find(std::string_view path) {
    static const Template kEmpty;
    if (auto it = m_templates.find(path); it != m_templates.end()) return it->second;
    if (m_loader) {
        if (auto loaded = m_loader(path)) {
            auto [it, inserted] = m_templates.emplace(std::string(path), std::move(*loaded));
            return it->second;
        }
    }
    // A miss is not stored, so the loader is asked again next time.
    log::WarningOnce("template:" + std::string(path), "no template at \"" + std::string(path) + "\"");
    return kEmpty;
}

}  // namespace meadow
