#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zeth {

// How much of a line an element takes.
enum class GroupElementType { Simple = 0, Row = 1 };

// One element laid out by a content group or shown as a carousel page.
class IGroupElement {
  public:
    [[nodiscard]] virtual int SortingIndex() const = 0;
    virtual void SetSortingIndex(int value) = 0;
    // Takes part in layout.
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool value) = 0;
    [[nodiscard]] virtual GroupElementType ElementType() const = 0;
    virtual void SetElementType(GroupElementType value) = 0;
    // The extent of a Row element.
    [[nodiscard]] virtual engine::Vector3 RowElementSize() const = 0;
    virtual void SetRowElementSize(engine::Vector3 value) = 0;
    // Null when the element has no rectangle.
    [[nodiscard]] virtual engine::RectTransform* GetRectTransform() = 0;

  protected:
    ~IGroupElement() = default;
};

// Marks an object as a laid-out element. It is shown and hidden through its canvas when it has
// one, else through its object's active flag.
class GroupElement final : public engine::Component, public IGroupElement {
  public:
    [[nodiscard]] int SortingIndex() const override { return _sortingIndex; }
    void SetSortingIndex(int value) override { _sortingIndex = value; }
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    [[nodiscard]] bool IsVisible() const override;
    void SetIsVisible(bool value) override;
    [[nodiscard]] GroupElementType ElementType() const override { return _elementType; }
    void SetElementType(GroupElementType value) override { _elementType = value; }
    [[nodiscard]] engine::Vector3 RowElementSize() const override { return _rowElementSize; }
    void SetRowElementSize(engine::Vector3 value) override { _rowElementSize = value; }
    [[nodiscard]] engine::RectTransform* GetRectTransform() override;

    // Scene data.
    engine::Ref<engine::Canvas> _elementCanvas;  // its own canvas when empty
    GroupElementType _elementType = GroupElementType::Simple;
    int _sortingIndex = 0;            // order of layout
    engine::Vector3 _rowElementSize;  // canvas units
    bool _isActive = true;

  private:
    void Awake() override;
};

}  // namespace Zeth
