#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/grid.h"
#include "platform/ui/table.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

class LayoutTest : public testing::UITest {
protected:
    // A child holding one widget of the given size (pivot centre).
    GameObject& Cell(GameObject& parent, const std::string& name, Vec2 size = {100, 50}) {
        Widget& w = Add<Widget>(name, &parent);
        w.SetDimensions(size.x, size.y);
        return w.gameObject();
    }
    static Vec2 Pos(GameObject& o) { return o.transform().localPosition().xy(); }
};

TEST_F(LayoutTest, GridPlacesActiveChildrenOnlyAndClosesTheGapWhenOneIsShown) {
    GameObject& gridObject = root.gameObject().AddChild("grid");
    auto* grid = gridObject.AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->cellHeight = 80;
    grid->maxPerLine = 2;
    GameObject& a = Cell(gridObject, "a");
    GameObject& b = Cell(gridObject, "b");
    GameObject& c = Cell(gridObject, "c");
    b.SetActive(false);
    Step();
    EXPECT_EQ(Pos(a), (Vec2{0, 0}));
    EXPECT_EQ(Pos(c), (Vec2{100, 0}));  // b's place goes to c

    b.SetActive(true);
    Step();  // re-laid out on its own in the layout phase
    EXPECT_EQ(Pos(b), (Vec2{100, 0}));
    EXPECT_EQ(Pos(c), (Vec2{0, -80}));

    Cell(gridObject, "d");  // a new child is laid out too
    Step();
    EXPECT_EQ(Pos(gridObject.transform().Find("d")->gameObject()), (Vec2{100, -80}));
}

TEST_F(LayoutTest, GridPivotCentresTheBlockAndSortsByName) {
    GameObject& gridObject = root.gameObject().AddChild("grid");
    auto* grid = gridObject.AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->pivot = Pivot::Center;
    grid->sorting = LayoutGroup::Sorting::Alphabetic;
    GameObject& c = Cell(gridObject, "1002");
    GameObject& a = Cell(gridObject, "1000");
    GameObject& b = Cell(gridObject, "1001");
    grid->Reposition();  // at once, without waiting for the frame
    EXPECT_EQ(Pos(a), (Vec2{-100, 0}));
    EXPECT_EQ(Pos(b), (Vec2{0, 0}));
    EXPECT_EQ(Pos(c), (Vec2{100, 0}));
}

TEST_F(LayoutTest, TableSizesCellsByTheirWidgetsAndSkipsInactiveChildren) {
    GameObject& tableObject = root.gameObject().AddChild("table");
    auto* table = tableObject.AddComponent<Table>();
    table->columns = 2;
    table->padding = {5, 5};
    GameObject& a = Cell(tableObject, "a", {100, 50});
    GameObject& hidden = Cell(tableObject, "hidden", {500, 500});
    GameObject& b = Cell(tableObject, "b", {60, 30});
    GameObject& c = Cell(tableObject, "c", {40, 70});
    hidden.SetActive(false);
    Step();
    // Centre-pivot cells: a child's origin is half its size in from its cell's corner.
    EXPECT_EQ(Pos(a), (Vec2{5 + 50, -5 - 25}));
    EXPECT_EQ(Pos(b), (Vec2{5 + 100 + 10 + 30, -5 - 15}));
    // Second row starts below the taller cell of the first row (50) and its padding.
    EXPECT_EQ(Pos(c), (Vec2{5 + 20, -(5 + 50 + 10) - 35}));

    hidden.SetActive(true);
    Step();
    EXPECT_EQ(Pos(hidden), (Vec2{5 + 100 + 10 + 250, -5 - 250}));
}

TEST_F(LayoutTest, TableWithCentrePivotCentresItsRowAndCountsScale) {
    GameObject& tableObject = root.gameObject().AddChild("row");
    auto* table = tableObject.AddComponent<Table>();
    table->pivot = Pivot::Center;
    GameObject& a = Cell(tableObject, "a", {100, 100});
    GameObject& b = Cell(tableObject, "b", {100, 100});
    b.transform().SetLocalScale({2, 2, 1});  // takes 200 x 200
    table->Reposition();
    // The block is 300 wide and 200 high, centred on the table's origin.
    EXPECT_EQ(Pos(a), (Vec2{-150 + 50, 100 - 50}));
    EXPECT_EQ(Pos(b), (Vec2{-50 + 100, 100 - 100}));
}

TEST_F(LayoutTest, TableRowsThatKeepTheirOwnColumnsAreEachPlacedByThePivot) {
    GameObject& tableObject = root.gameObject().AddChild("strip");
    auto* table = tableObject.AddComponent<Table>();
    table->columns = 3;
    table->pivot = Pivot::Top;
    table->padding = {5, 0};
    std::vector<GameObject*> cells;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) cells.push_back(&Cell(tableObject, name, {100, 100}));
    cells[0]->transform().SetLocalScale({2, 2, 1});  // a grown tile in the first row
    for (bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared columns" : "own columns");
        table->rowsShareColumns = shared;
        table->Reposition();
        // The first row: cells of 200, 100 and 100 with 10 of padding each, 430 wide, centred;
        // the smaller tiles at the top of a row that the grown one makes 200 high.
        EXPECT_EQ(Pos(*cells[0]), (Vec2{-215 + 105, -100}));
        EXPECT_EQ(Pos(*cells[1]), (Vec2{-215 + 265, -50}));
        // The second row: under the grown tile's wide column when the rows share columns, else
        // three even cells of its own (330 wide) in the middle.
        EXPECT_EQ(Pos(*cells[3]), (Vec2{shared ? -215.0f + 55 : -165.0f + 55, -250}));
        EXPECT_EQ(Pos(*cells[4]).x - Pos(*cells[3]).x, shared ? 210.0f : 110.0f);
        EXPECT_EQ(Pos(*cells[5]).x - Pos(*cells[4]).x, 110.0f);
    }
}

TEST_F(LayoutTest, HiddenTableDoesNotLayOutUntilShown) {
    GameObject& tableObject = root.gameObject().AddChild("table");
    tableObject.AddComponent<Table>();
    GameObject& a = Cell(tableObject, "a");
    a.transform().SetLocalPosition({999, 999, 0});
    tableObject.SetActive(false);
    Step();
    EXPECT_EQ(Pos(a), (Vec2{999, 999}));
    tableObject.SetActive(true);
    Step();
    EXPECT_EQ(Pos(a), (Vec2{50, -25}));
}

TEST_F(LayoutTest, PositionsSetAfterALayoutStayUntilTheChildrenChange) {
    GameObject& gridObject = root.gameObject().AddChild("grid");
    gridObject.AddComponent<Grid>();
    GameObject& a = Cell(gridObject, "a");
    Step();
    a.transform().SetLocalPosition({7, 7, 0});  // e.g. a tween moving a tile
    Step(3);
    EXPECT_EQ(Pos(a), (Vec2{7, 7}));
}

TEST_F(LayoutTest, TableLaysOutAgainWhenAskedAfterAChildGrew) {
    GameObject& tableObject = root.gameObject().AddChild("tiles");
    tableObject.AddComponent<Table>();
    GameObject& a = Cell(tableObject, "a", {100, 100});
    GameObject& b = Cell(tableObject, "b", {100, 100});
    a.transform().SetLocalScale({1, 0, 1});  // a tile growing in from flat
    Step();
    EXPECT_EQ(Pos(b), (Vec2{150, -50}));
    a.transform().SetLocalScale({2, 2, 1});
    Step();
    EXPECT_EQ(Pos(b), (Vec2{150, -50}));  // a size change alone is not noticed
    tableObject.GetComponent<Table>()->MarkForReposition();
    Step();
    EXPECT_EQ(Pos(b), (Vec2{250, -50}));
}

}  // namespace
}  // namespace meadow
