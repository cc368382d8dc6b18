#pragma once
// The arrangement slots of the three levels, each list built on its first read and kept with the
// record.

#include <memory>
#include <optional>
#include <vector>

#include "data/catalogue/base_model.h"
#include "data/content/pc_transform.h"

namespace meadow {

class DificultyTransform : public BaseModel {
public:
    using SlotList = std::vector<std::shared_ptr<PCTransform>>;

    using BaseModel::BaseModel;

    // One slot per object of "Easy" / "Medium" / "Hard", in order; empty when the key is absent.
    const SlotList& EasyItemTrans();
    const SlotList& MediumItemTrans();
    const SlotList& HardItemTrans();

    // ContentError unless every slot of every level reads as three vectors.
    void CheckContent() const;

private:
    std::optional<SlotList> _EasyItemTrans;
    std::optional<SlotList> _MediumItemTrans;
    std::optional<SlotList> _HardItemTrans;
};

}  // namespace meadow
