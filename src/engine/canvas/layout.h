#pragma once

#include <vector>

#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

namespace Zorvane {

class RectTransform;

// Places its node's active children at the end of every frame in which it is shown, and can size the node to hold
// them. The children's anchors and positions are overwritten; their node's own transform is left to clips.
class Layout : public Component {
public:
    // Brings every layout on and below the node up to date now, shown or not.
    static void Rebuild(const Node& node);
    static void UpdateAll();

    void Describe(Fields& fields) override;
    void OnEnable() override { running.push_back(this); }
    void OnDisable() override { std::erase(running, this); }

    Vec4 padding{0};  // left, bottom, right, top
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    // Sizes what it holds for that much room, and says how much room that takes.
    virtual Vec2 Measure(Vec2 room) = 0;
    // Places what it has just measured. `area` is the node's rectangle less the padding.
    virtual void Arrange(Rect /*area*/, Vec2 /*measured*/) {}

    // Fills `cells` with the active children that take part.
    void GatherCells();
    // Once the cell has its width, lets its own layout work.
    static void UpdateCell(const RectTransform& cell);
    static void PlaceCell(RectTransform& cell, Vec2 bottomLeft);

    std::vector<RectTransform*> cells;

private:
    void Update();

    static inline std::vector<Layout*> running;
    static inline int64_t pass = 0;
    int64_t updatedInPass = 0;
};

// What a child tells the layout above it.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    // In a row or column, in place of its own size when not negative.
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

// Children one after another, each at its own size.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    float spacing = 0;
    Anchor align;
    bool stretch = false;  // makes the children as tall as a row, or as wide as a column

protected:
    explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

private:
    Vec2 Measure(Vec2 room) override;
    void Arrange(Rect area, Vec2 measured) override;

    int along, across;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Children of one size, in rows from the top left.
class GridLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  // 0 for as many as fit
    Anchor align;

private:
    Vec2 Measure(Vec2 room) override;
    void Arrange(Rect area, Vec2 measured) override;

    int usedColumns = 1;
};

// Sizes a node to its Text.
class TextLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    float maxWidth = 2000;  // with `fitWidth`: a longer text wraps or shrinks

private:
    Vec2 Measure(Vec2 room) override;
};

}  // namespace Zorvane
