/*
 * Reads a slot's vectors by splitting the text at commas and parsing the pieces, with a
 * ContentError instead of a default value.
 */
#include "data/content/pc_transform.h"

#include <string>

#include "data/content/comma_pieces.h"

namespace meadow {
namespace {

constexpr std::string_view kPosition = "ps";
constexpr std::string_view kRotation = "rt";
constexpr std::string_view kScale = "sc";

}  // namespace

Vec3 PCTransform::Position() const { return VectorAt(kPosition); }
Vec3 PCTransform::Rotation() const { return VectorAt(kRotation); }
Vec3 PCTransform::Scale() const { return VectorAt(kScale); }

Vec3 PCTransform::VectorAt(std::string_view key) const {
    // Goes into each error below, so a failure names its key, as in slot "ps".
    const std::string what = "slot \"" + std::string(key) + "\"";
    const auto text = GetString(key);
    if (!text) throw ContentError(what + " holds no text");
    const auto pieces = CommaPieces(*text);
    // "1,2" stops here with two pieces, as does empty text with one; "1,2,3,9" passes and the 9 is
    // dropped.
    if (pieces.size() < 3) throw ContentError(what + ": \"" + *text + "\" has fewer than three numbers");
    return {ParseDecimalFloat(pieces[0], what), ParseDecimalFloat(pieces[1], what),
            ParseDecimalFloat(pieces[2], what)};
}

}  // namespace meadow
