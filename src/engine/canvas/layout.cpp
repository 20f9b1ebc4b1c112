/*
 * Sizes and places the children of a node in two steps. Update calls Measure, which sizes the
 * cells and returns their total, then fits the node, then calls Arrange with the final area. A row
 * or column updates the layouts of its cells while measuring, so their sizes are settled before
 * they are added up. Arrange reads the `cells` that Measure gathered, so it must follow it.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<LayoutElement> elementType;
static const ComponentType<RowLayout> rowType;
static const ComponentType<ColumnLayout> columnType;
static const ComponentType<GridLayout> gridType;
static const ComponentType<TextLayout> textType;

void Layout::Rebuild(const Node& node) {
    ++pass;
    for (Layout* layout : node.GetAllInChildren<Layout>()) layout->Update();
}

void Layout::UpdateAll() {
    // A new number makes all earlier marks stale without a walk to clear them.
    ++pass;
    for (Layout* layout : running) {
        // Skips what a parent has already updated in this pass. A layout listed before its parent
        // row or column runs again from there, with the size the parent gave it.
        if (layout->updatedInPass != pass && !Canvas::Hides(*layout->node)) layout->Update();
    }
}

void Layout::Update() {
    auto* rect = node->Get<RectTransform>();
    if (!rect || !IsEnabled()) return;
    updatedInPass = pass;

    const Vec2 low(padding.x, padding.y);
    const Vec2 high(padding.z, padding.w);
    Vec2 size = rect->Size();
    const Vec2 measured = Measure(size - low - high);
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? fitWidth : fitHeight)) continue;
        // The size is the span between the anchors plus `sizeDelta`, so only the difference is
        // stored: at size 300 with a delta of -20 the span is 320, and a wanted 200 gives -120.
        const float betweenAnchors = size[axis] - rect->sizeDelta[axis];
        size[axis] = measured[axis] + low[axis] + high[axis];
        rect->sizeDelta[axis] = size[axis] - betweenAnchors;
    }
    Arrange({low, size - high}, measured);
}

void Layout::GatherCells() {
    cells.clear();
    for (const Node* child : node->Children()) {
        auto* cell = child->IsActive() ? child->Get<RectTransform>() : nullptr;
        if (!cell) continue;
        const auto* element = child->Get<LayoutElement>();
        if (element && element->ignoreLayout) continue;
        // With both anchors in the bottom left corner, `sizeDelta` is the whole size and positions
        // count from that corner, as PlaceCell expects.
        cell->anchorMin = cell->anchorMax = Vec2(0);
        if (element && element->preferredWidth >= 0) cell->sizeDelta.x = element->preferredWidth;
        if (element && element->preferredHeight >= 0) cell->sizeDelta.y = element->preferredHeight;
        cells.push_back(cell);
    }
}

void Layout::UpdateCell(const RectTransform& cell) {
    if (auto* layout = cell.node->Get<Layout>()) layout->Update();
}

void Layout::PlaceCell(RectTransform& cell, Vec2 bottomLeft) {
    // The position is that of the pivot: a cell 40 wide with its pivot at 0.5, placed at 10, gets
    // 30.
    cell.anchoredPosition = bottomLeft + cell.sizeDelta * cell.pivot;
}

void Layout::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("fitWidth", fitWidth);
    fields.Optional("fitHeight", fitHeight);
}

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("preferredWidth", preferredWidth);
    fields.Optional("preferredHeight", preferredHeight);
    fields.Optional("ignoreLayout", ignoreLayout);
}

Vec2 LineLayout::Measure(Vec2 room) {
    GatherCells();
    Vec2 total(0);
    for (RectTransform* cell : cells) {
        // Stretched before its own layout runs, so that a text in a column wraps at the new width.
        // The size is read only afterwards, as that layout may change it.
        if (stretch) cell->sizeDelta[across] = room[across];
        UpdateCell(*cell);
        total[along] += cell->sizeDelta[along] + (cell == cells.front() ? 0 : spacing);
        total[across] = std::max(total[across], cell->sizeDelta[across]);
    }
    return total;
}

void LineLayout::Arrange(Rect area, Vec2 measured) {
    const float start = area.min[along] + (area.Size()[along] - measured[along]) * align.Point()[along];
    float passed = 0;
    for (RectTransform* cell : cells) {
        const float length = cell->sizeDelta[along];
        Vec2 corner = area.min + (area.Size() - cell->sizeDelta) * align.Point();
        // A column starts at the top, but y points up. Heights of 30 and 20 with a spacing of 10
        // measure 60, which puts the first at 30 and the second at 0.
        corner[along] = start + (along == 0 ? passed : measured.y - passed - length);
        PlaceCell(*cell, corner);
        passed += length + spacing;
    }
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("align", align);
    fields.Optional("stretch", stretch);
}

Vec2 GridLayout::Measure(Vec2 room) {
    GatherCells();
    for (RectTransform* cell : cells) cell->sizeDelta = cellSize;
    const Vec2 pitch = cellSize + spacing;
    const int count = static_cast<int>(cells.size());
    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3.
    const int wanted = columns > 0 ? columns : TruncateToInt((room.x + spacing.x) / pitch.x);
    // No more columns than children, so that a short row is aligned by its true width, and at
    // least one, as it is a divisor.
    usedColumns = std::max(1, std::min(wanted, count));
    const int rows = (count + usedColumns - 1) / usedColumns;
    return count == 0 ? Vec2(0) : Vec2(usedColumns, rows) * pitch - spacing;
}

void GridLayout::Arrange(Rect area, Vec2 measured) {
    const Vec2 first = area.min + (area.Size() - measured) * align.Point() + Vec2(0, measured.y - cellSize.y);
    for (int i = 0; i < std::ssize(cells); ++i) {
        PlaceCell(*cells[i], first + Vec2(i % usedColumns, -(i / usedColumns)) * (cellSize + spacing));
    }
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("cellSize", cellSize);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("align", align);
}

Vec2 TextLayout::Measure(Vec2 room) {
    const auto* label = node->Get<Text>();
    // With `fitWidth` the present width is itself the result of the last fit; measuring against it
    // would keep a text from growing wider again.
    const Vec2 size = label ? label->PreferredSize(fitWidth ? maxWidth : room.x) : Vec2(0);
    return {std::min(size.x, maxWidth), size.y};
}

void TextLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("maxWidth", maxWidth);
}

}  // namespace Zorvane
