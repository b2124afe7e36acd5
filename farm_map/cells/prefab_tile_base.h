#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "engine/render/sprite.h"
#include "engine/render/tilemap.h"

namespace TilemapExtension {

// A tile that shows an object template on a painted tilemap: the template's own picture (its
// ITileData, on the root or else among its children), or the tile's sprite when it is told not to use
// the template's or has none. The picture taken from the template is kept as the tile's sprite.
class PrefabTileBase final : public engine::TileBase {
  public:
    // --- Asset data
    [[nodiscard]] const std::string& Prefab() const { return prefab; }
    void SetPrefab(std::string templateName) { prefab = std::move(templateName); }
    void SetTileSprite(engine::Sprite sprite) { tileSprite = std::move(sprite); }
    void SetUseSpriteFromPrefab(bool value) { useSpriteFromPrefab = value; }
    [[nodiscard]] engine::Vector3 GetAnchor() const { return Anchor; }

    // The tile's sprite, then what the tilemap fills in as usual (the colour).
    void GetTileData(engine::Vector3Int position, const engine::Tilemap& tilemap,
                     engine::TileData& tileData) const override;
    // The sprite the tile shows (see the class); empty when the template has no picture.
    [[nodiscard]] engine::Sprite GetTileSprite() const;
    // When the asset is enabled: the template's picture is taken if the tile has none yet.
    void OnEnable();

  private:
    // The template's picture is kept here once read: a cache of the asset, not a change to it.
    mutable engine::Sprite tileSprite;
    std::string prefab;               // the template's name; empty: none
    bool useSpriteFromPrefab = true;  // default true
    engine::Vector3 Anchor{0.5f, 0.5f, 0.5f};
};

}  // namespace TilemapExtension
