#pragma once
// Lays out the active children in rows of `columns` (0: a single row), each cell as large as
// the widgets of its child, columns as wide as their widest cell (unless the rows keep their
// own, below) and rows as high as their highest, with padding around every cell. Rows follow each other down (or up); the pivot says
// which point of the whole block, outer padding included, sits on the table's origin.

#include <vector>

#include "platform/ui/layout_group.h"

namespace meadow {

class Table : public LayoutGroup {
public:
    enum class Direction { Down, Up };

    int columns = 0;
    Direction direction = Direction::Down;
    Vec2 padding{};
    // Where a child sits in a cell larger than itself.
    Pivot cellAlignment = Pivot::TopLeft;
    // False: each row sizes its cells by its own children and is placed across by the pivot on its
    // own, so a larger child in one row moves nothing in the others.
    bool rowsShareColumns = true;

protected:
    void Arrange(const std::vector<Transform*>& children) override;
};

}  // namespace meadow
