/*
 * Splits a path at each slash and holds every part to the same rules that a single file name must
 * meet.
 */
#include "platform/io/path_rules.h"

namespace meadow {
namespace {

constexpr std::size_t kMaxComponentLength = 255;

bool IsPlainComponent(std::string_view component) {
    if (component.empty() || component == "." || component == "..") return false;
    if (component.size() > kMaxComponentLength) return false;
    // The length is given explicitly because the set contains a NUL, which would otherwise end the
    // literal after the backslash.
    return component.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

bool IsContainedRelativePath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view component = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // A leading, trailing or doubled slash produces an empty component, so "/a", "a/" and
        // "a//b" are all refused here.
        if (!IsPlainComponent(component)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool IsPlainFileName(std::string_view name) { return IsPlainComponent(name); }

}  // namespace meadow
