#include "platform/ui/table.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/widget.h"

namespace meadow {
namespace {

struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    void Encapsulate(const Bounds& b) {
        minX = std::min(minX, b.minX);
        minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.maxX);
        maxY = std::max(maxY, b.maxY);
    }
};

// From `object`'s local space to `ancestor`'s, through the local matrices only (exact for the
// usual UI trees, where going through the root's tiny world scale would round).
Mat4 ToAncestor(const GameObject& object, const GameObject& ancestor) {
    Mat4 m = Mat4::Identity();
    for (const GameObject* o = &object; o && o != &ancestor; o = o->parentObject()) m = o->transform().LocalMatrix() * m;
    return m;
}

// The widgets shown under `child` (its own included), in its parent's units around its origin.
Bounds ChildBounds(Transform& child) {
    GameObject& top = child.gameObject();
    bool any = false;
    Bounds b;
    top.Visit([&](GameObject& o) {
        if (!o.activeSelf()) return false;
        if (const auto* widget = o.GetComponent<Widget>()) {
            Vec3 corners[4];
            widget->GetLocalCorners(corners);
            const Mat4 toChild = ToAncestor(o, top);
            for (const Vec3& corner : corners) {
                const Vec3 p = toChild.TransformPoint(corner);
                if (!any) b = {p.x, p.y, p.x, p.y};
                any = true;
                b.Encapsulate({p.x, p.y, p.x, p.y});
            }
        }
        return true;
    });
    const Vec3 s = child.localScale();
    Bounds scaled{b.minX * s.x, b.minY * s.y, b.maxX * s.x, b.maxY * s.y};
    if (scaled.minX > scaled.maxX) std::swap(scaled.minX, scaled.maxX);
    if (scaled.minY > scaled.maxY) std::swap(scaled.minY, scaled.maxY);
    return scaled;
}

float TableLerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void Table::Arrange(const std::vector<Transform*>& children) {
    const std::size_t count = children.size();
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(count, 1);
    const std::size_t rows = (count + perRow - 1) / perRow;

    // Each cell's bounds, and the bounds of each column and each row (the origin included).
    std::vector<Bounds> cells(count), columnBounds(perRow), rowBounds(std::max<std::size_t>(rows, 1));
    for (std::size_t i = 0; i < count; ++i) {
        cells[i] = ChildBounds(*children[i]);
        columnBounds[i % perRow].Encapsulate(cells[i]);
        rowBounds[i / perRow].Encapsulate(cells[i]);
    }

    const Vec2 align = PivotOffset(cellAlignment);
    float xOffset = 0, yOffset = 0;
    constexpr Bounds kEmpty{1e30f, 1e30f, -1e30f, -1e30f};
    Bounds block = kEmpty;
    std::vector<Bounds> placedRows(rowBounds.size(), kEmpty);
    for (std::size_t i = 0; i < count; ++i) {
        const Bounds& b = cells[i];
        const Bounds& column = rowsShareColumns ? columnBounds[i % perRow] : b;
        const Bounds& row = rowBounds[i / perRow];
        Vec3 pos = children[i]->localPosition();
        pos.x = xOffset - b.minX - TableLerp(0, b.width() - column.width(), align.x) + padding.x;
        if (direction == Direction::Down)
            pos.y = -yOffset - b.maxY + TableLerp(b.height() - row.height(), 0, align.y) - padding.y;
        else
            pos.y = yOffset - b.minY - TableLerp(0, b.height() - row.height(), align.y) + padding.y;
        children[i]->SetLocalPosition(pos);
        const Bounds placed{pos.x + b.minX, pos.y + b.minY, pos.x + b.maxX, pos.y + b.maxY};
        block.Encapsulate(placed);
        placedRows[i / perRow].Encapsulate(placed);

        xOffset += column.width() + padding.x * 2;
        if ((i + 1) % perRow == 0) {
            xOffset = 0;
            yOffset += row.height() + padding.y * 2;
        }
    }

    if (count == 0) return;
    // Put the pivot's point of the block, outer padding included, on the origin; across, the
    // point of each row when the rows keep their own columns.
    const Vec2 po = PivotOffset(pivot);
    const float fy = TableLerp(block.minY - padding.y, block.maxY + padding.y, po.y);
    for (std::size_t i = 0; i < count; ++i) {
        const Bounds& across = rowsShareColumns ? block : placedRows[i / perRow];
        const float fx = TableLerp(across.minX - padding.x, across.maxX + padding.x, po.x);
        if (fx == 0 && fy == 0) continue;
        const Vec3 p = children[i]->localPosition();
        children[i]->SetLocalPosition({p.x - fx, p.y - fy, p.z});
    }
}

}  // namespace meadow
