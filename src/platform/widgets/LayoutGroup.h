#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace vexa {

/// Arranges its object's active children in lines. It does so by itself when it is first shown, unless code has asked
/// before then; from then on the children stay where they are put until `Reposition` is called.
class LayoutGroup : public Component {
public:
    /// Answers whether the first child comes before the second.
    using Order = std::function<bool(const SceneObject&, const SceneObject&)>;

    /// Raised by `Reposition` and `RepositionLater`, never by the first showing.
    Event<> Repositioned;

    /// Works while hidden too.
    void Reposition();
    /// At the end of the frame, or of the first one in which it is shown.
    void RepositionLater() { mRepositionDue = true; }

    /// Items per line; 0 puts them all on one.
    int Columns() const { return mColumns; }
    void SetColumns(int columns) { mColumns = columns; }
    /// Without one, they keep the order of the tree.
    void SetOrder(Order order) { mOrder = std::move(order); }
    /// The active children, in order.
    std::vector<SceneObject*> Items() const;

    void Describe(Fields& fields) override;

protected:
    explicit LayoutGroup(int columns) : mColumns(columns) {}

    /// There is at least one item, and at least as many as `columns`.
    virtual void Arrange(const std::vector<SceneObject*>& items, size_t columns) const = 0;

private:
    void OnCreate() final { ArrangeUnasked(); }
    void OnStart() final { ArrangeUnasked(); }
    void OnAfterFrame() final;

    void ArrangeUnasked() const;
    void ArrangeItems() const;

    int mColumns;
    Order mOrder;
    bool mWasAsked = false;
    bool mRepositionDue = false;
};

} // namespace vexa
