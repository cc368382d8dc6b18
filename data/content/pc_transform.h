#pragma once
// One placement slot of an item on a card: position, rotation and scale, each an "x,y,z" text.
// Read on every call; nothing is cached.

#include "data/catalogue/base_model.h"
#include "platform/core/math.h"

namespace meadow {

class PCTransform : public BaseModel {
public:
    using BaseModel::BaseModel;

    // Local position on the card, in UI units.
    Vec3 Position() const;
    // Euler angles in degrees.
    Vec3 Rotation() const;
    Vec3 Scale() const;

private:
    // The first three comma-separated numbers of the text under `key` (more are ignored); fewer
    // than three, a piece that is no number, or no text at all is a ContentError.
    Vec3 VectorAt(std::string_view key) const;
};

}  // namespace meadow
