#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2_int.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "farm_map/regions/clouds_view.h"
#include "farm_map/save/area_item_data.h"
#include "farm_map/save/object_data.h"

namespace MetaWorld {

// The progress view of one cell lock: its price in seed-energy points and the points paid, the
// display of both (a text and a slider on a small canvas shown for a moment after a payment or a
// tap), the preview of the item the lock hides and the cloud cover over the cell.
class VirtualAreaProgress final : public engine::Component {
  public:
    // --- Scene data
    void SetParts(engine::SpriteRenderer* preview, engine::Canvas* display, engine::Text* text,
                  engine::Slider* bar, CloudsView* clouds);
    // The hidden item: kind, sort and level, and the extra items a container gets.
    void SetAreaItem(const SaveSystem::ObjectData& identity, std::vector<SaveSystem::ObjectData> extra = {});
    [[nodiscard]] bool HasAreaItem() const { return areaItem_.has_value(); }
    [[nodiscard]] const std::optional<SaveSystem::ObjectData>& AreaItem() const { return areaItem_; }
    void SetId(int value) { id = value; }

    // --- Display
    // "{spent}/{price}" and the slider at spent / price of its maximum; nothing without a text.
    void UpdateText();
    // Shows the display for canvasVisibleTime s of game time; every call starts a new run.
    void ShowStatus();
    void HideCanvas();
    void SetRendererVisible(bool b);
    void SetCloudsActive(bool active);
    // The cover's order: the cell's at that position, plus 1 unless growUp.
    void GrowCloudsSortingOrder(engine::Vector2Int gridPosition, bool growUp);
    void SetPreviewSortingOrder(int order);
    // Editor preparation: the preview shows the hidden item's picture (none without an item), then
    // UpdateText.
    void UpdateRenderer();
    // Grey when v, red otherwise.
    void DebugTextColor(bool v);

    [[nodiscard]] bool IsOpen() const { return spentPoints >= pointsToUnlock; }
    [[nodiscard]] CloudsView* Clouds() const { return cloudsView_.Get(); }
    [[nodiscard]] engine::SpriteRenderer* Preview() const { return spriteRenderer_.Get(); }
    [[nodiscard]] engine::Canvas* Display() const { return canvas_.Get(); }
    [[nodiscard]] engine::Text* PointsText() const { return pointsText_.Get(); }
    [[nodiscard]] engine::Slider* Bar() const { return slider_.Get(); }

    // The record of the hidden item standing at gridPosition, or null without one (or, logged, for a
    // container whose template holds no contents). Trash takes the extra items as its extra data,
    // other containers add them to their contents.
    [[nodiscard]] std::shared_ptr<SaveSystem::AreaItemData> GetSpawnData(
        engine::Vector2Int gridPosition) const;

    int index = 0;                   // the cell's index
    float canvasVisibleTime = 1.0f;  // s, game time; default 1
    int id = 0;                      // the lock's identity, key of its saved record
    int pointsToUnlock = 1;          // seed-energy points; default 1
    int spentPoints = 0;             // points paid so far

  private:
    void Awake() override;
    void Start() override;
    engine::Routine OnShowStatus();

    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Text> pointsText_;
    engine::Ref<engine::Slider> slider_;
    engine::Ref<CloudsView> cloudsView_;
    std::optional<SaveSystem::ObjectData> areaItem_;  // none: the lock hides nothing
    std::vector<SaveSystem::ObjectData> additionalItems_;
};

}  // namespace MetaWorld
