/*
 * Gathers what the shown canvases draw into a UiFrame and answers which graphics lie under a
 * screen point. CollectUi starts a Collector unit at each shown root canvas; Walk goes down the
 * hierarchy, carrying alpha, raycast blocking and the mask chain by value, and opens a further
 * unit at a nested canvas that overrides sorting. Finish must come last, since it sorts the units
 * and copies them with their elements into the frame. RaycastUi then reads that list backwards, so
 * the last drawn is hit first.
 */
#include "engine/ui/detail/ui_walk.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::detail {
namespace {

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    int maskChain = -1;
};

class Collector {
  public:
    explicit Collector(UiFrame& frame) : frame_(frame) {}

    void Unit(Canvas& canvas, WalkState state) {
        // Units are named by index because a nested Unit call can grow both vectors and move their
        // contents; units_ and elements_ must gain their entries together.
        const size_t unit = units_.size();
        const Canvas& sorting = canvas.sortingCanvas();
        units_.push_back({&canvas, canvas.isOverlay(), SortingLayers::IndexOf(sorting.sortingLayerName()),
                          sorting.sortingOrder(), canvas.eventCamera()});
        elements_.emplace_back();
        Walk(canvas.gameObject(), &canvas, state, unit);
    }

    void Finish() {
        std::vector<size_t> order(units_.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // Camera units come before overlays, then layer and order decide; the stable sort leaves
        // ties in the order the units were found. As layer/order, an overlay 0/0, a camera unit
        // 1/5 and a camera unit 0/9 come out as 0/9, 1/5, overlay.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const UiUnit& x = units_[a];
            const UiUnit& y = units_[b];
            if (x.overlay != y.overlay) {
                return !x.overlay;
            }
            return x.layer != y.layer ? x.layer < y.layer : x.order < y.order;
        });
        for (size_t i : order) {
            const size_t unit = frame_.units.size();
            frame_.units.push_back(units_[i]);
            for (UiElement element : elements_[i]) {
                // The index given during the walk no longer fits after sorting.
                element.unit = unit;
                frame_.elements.push_back(element);
            }
        }
    }

  private:
    void Walk(GameObject& object, Canvas* canvas, WalkState state, size_t unit) {
        if (!object.activeInHierarchy() || object.IsDestroying()) {
            return;
        }
        const WalkState entry = state;  // before this object's groups
        // One cast per component: the kinds are told apart by UiPart.
        Canvas* own = nullptr;
        const RectMask2D* mask = nullptr;
        std::vector<Graphic*> graphics;
        for (detail::UiPart* part : object.GetComponents<detail::UiPart>()) {
            // The casts below are unchecked, so a class must report the kind that matches its
            // type.
            switch (part->uiKind()) {
                case UiPart::Kind::Canvas:
                    own = static_cast<Canvas*>(part);
                    break;
                case UiPart::Kind::Group: {
                    const auto* group = static_cast<const CanvasGroup*>(part);
                    if (group->enabled()) {
                        // Under 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its parents. A
                        // disabled group leaves the state as it was.
                        state.alpha =
                            group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
                        state.blocksRaycasts =
                            group->blocksRaycasts() && (group->ignoreParentGroups() || state.blocksRaycasts);
                    }
                    break;
                }
                case UiPart::Kind::Graphic:
                    graphics.push_back(static_cast<Graphic*>(part));
                    break;
                case UiPart::Kind::Mask:
                    mask = static_cast<const RectMask2D*>(part);
                    break;
                case UiPart::Kind::Control:
                    break;
            }
        }
        // Unit starts its walk at the unit's own canvas object; the comparison keeps that canvas
        // from opening another unit there without end.
        if (own != nullptr && own != units_[unit].canvas) {
            if (!own->enabled()) {
                return;
            }
            if (own->overrideSorting()) {
                // Unit walks this same object once more and applies its groups then; passing
                // `state` would count them twice, turning 0.5 into 0.25.
                Unit(*own, entry);
                return;
            }
            // A nested canvas without its own sorting stays in the unit, but its raycaster now
            // decides the hits.
            canvas = own;
        }
        for (Graphic* graphic : graphics) {
            if (graphic->enabled()) {
                UiElement element;
                element.graphic = graphic;
                element.canvas = canvas;
                element.depth = static_cast<int>(elements_[unit].size());
                element.alpha = state.alpha;
                element.blocksRaycasts = state.blocksRaycasts;
                element.maskChain = state.maskChain;
                elements_[unit].push_back(element);
            }
        }
        // Comes after the graphics, so a mask clips its descendants and not the graphics on its
        // own object. The chain is copied before it grows, because elements already collected hold
        // the old index: chain [A] stays and [A, B] is added behind it.
        if (mask != nullptr && mask->enabled()) {
            std::vector<const RectTransform*> chain;
            if (state.maskChain >= 0) {
                chain = frame_.maskChains[static_cast<size_t>(state.maskChain)];
            }
            chain.push_back(&RectTransform::Require(object));
            frame_.maskChains.push_back(std::move(chain));
            state.maskChain = static_cast<int>(frame_.maskChains.size() - 1);
        }
        for (Transform* child : object.transform().children()) {
            Walk(child->gameObject(), canvas, state, unit);
        }
    }

    UiFrame& frame_;
    std::vector<UiUnit> units_;
    std::vector<std::vector<UiElement>> elements_;
};

// The groups above a root canvas (on plain objects) still count.
WalkState StateAbove(const Canvas& canvas) {
    WalkState state;
    // Asked from the parent up, because Walk applies the groups on the canvas's own object. The
    // mask chain stays -1, so masks above a root canvas don't clip it.
    if (const Transform* parent = canvas.transform().parent()) {
        state.alpha = CanvasGroup::EffectiveAlpha(parent->gameObject());
        state.blocksRaycasts = CanvasGroup::AllowsRaycasts(parent->gameObject());
    }
    return state;
}

// An outer canvas's raycaster doesn't stand in for a nested canvas that lacks one.
bool HasRaycaster(const Canvas* canvas) {
    if (canvas == nullptr) {
        return false;
    }
    const auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    return raycaster != nullptr && raycaster->enabled();
}

}  // namespace

UiFrame CollectUi(std::span<Canvas* const> canvases) {
    UiFrame frame;
    Collector collector(frame);
    for (Canvas* canvas : canvases) {
        // A hidden canvas (a lock's price once paid) is passed by before its parents are asked.
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->IsShown()) {
            collector.Unit(*canvas, StateAbove(*canvas));
        }
    }
    collector.Finish();
    return frame;
}

std::vector<RaycastResult> RaycastUi(const UiFrame& frame, Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    for (auto it = frame.elements.rbegin(); it != frame.elements.rend(); ++it) {
        const UiElement& element = *it;
        const Graphic& graphic = *element.graphic;
        if (!graphic.raycastTarget() || !element.blocksRaycasts || !HasRaycaster(element.canvas)) {
            continue;
        }
        const UiUnit& unit = frame.units[element.unit];
        const RectTransform& rect = graphic.rectTransform();
        if (!RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, unit.camera)) {
            continue;
        }
        // A point outside one mask of the chain misses, even if it is inside the graphic.
        if (element.maskChain >= 0) {
            const auto& chain = frame.maskChains[static_cast<size_t>(element.maskChain)];
            if (!std::all_of(chain.begin(), chain.end(), [&](const RectTransform* mask) {
                    return RectTransformUtility::RectangleContainsScreenPoint(*mask, screenPoint,
                                                                              unit.camera);
                })) {
                continue;
            }
        }
        RaycastResult hit;
        hit.gameObject = &graphic.gameObject();
        hit.screenPosition = screenPoint;
        hit.worldPosition =
            RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, unit.camera)
                .value_or(Vector3());
        hit.sortingLayer = unit.layer;
        hit.sortingOrder = unit.order;
        hit.depth = element.depth;
        hit.overlay = unit.overlay;
        hit.camera = unit.camera;
        hits.push_back(hit);
    }
    return hits;
}

int SortingLayerRank(std::string_view /*name*/) {
    return 0;
}

}  // namespace engine::detail
