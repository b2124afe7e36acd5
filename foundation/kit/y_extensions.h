#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/platform/random.h"
#include "foundation/kit/enum_members.h"

namespace engine {
class Animator;
class Camera;
class RectTransform;
}  // namespace engine

namespace Zeth {

// The kit's small conversions and random picks. The pointer is the mouse position, which follows the
// first touch on touch screens. Hits hold collider pointers valid until the end of the current call;
// the ray-hit forms allocate, so call them on discrete events (a touch start, a tap end), not every
// frame.
class YExtensions {
  public:
    // --- Interface rectangles (screen-overlay canvases)
    // The world centre of the rectangle's corners, z 0.
    [[nodiscard]] static engine::Vector3 WorldPosition(const engine::RectTransform& rect);
    // The anchored position of `to` that puts its centre over the centre of `from` on screen.
    [[nodiscard]] static engine::Vector2 RelativeToRectTransform(const engine::RectTransform& from,
                                                                 const engine::RectTransform& to);

    // --- Screen points to the world
    // The world x, y under the pointer (or the point) at the camera's near clip plane.
    [[nodiscard]] static engine::Vector2 TouchToWorldPoint(const engine::Camera& camera);
    [[nodiscard]] static engine::Vector2 TouchToWorldPoint(const engine::Camera& camera,
                                                           engine::Vector3 screenPoint);

    // --- Tagged 2D hits along the camera's ray through a screen point (for a top-down camera: the
    // colliders containing the point). An empty tag keeps every hit. In the ray cast's order.
    [[nodiscard]] static std::vector<engine::RaycastHit2D> TouchToRaycastHits(const engine::Camera& camera,
                                                                              engine::Vector3 screenPoint,
                                                                              std::string_view tag);
    [[nodiscard]] static std::vector<engine::RaycastHit2D> TouchToRaycastHits(const engine::Camera& camera,
                                                                              std::string_view tag);
    // The first of those hits; "no hit" (no collider) when there is none.
    [[nodiscard]] static engine::RaycastHit2D TouchToRaycastHit(const engine::Camera& camera,
                                                                engine::Vector3 screenPoint,
                                                                std::string_view tag);
    [[nodiscard]] static engine::RaycastHit2D TouchToRaycastHit(const engine::Camera& camera,
                                                                std::string_view tag);
    // The same at the screen point of the world point (x, y, 0).
    [[nodiscard]] static engine::RaycastHit2D WorldToRaycastHit(const engine::Camera& camera,
                                                                engine::Vector2 worldPoint,
                                                                std::string_view tag);

    // --- Animation
    // Seconds of the first clip of that name in the animator's controller; 0 when there is none.
    [[nodiscard]] static float GetAnimationClipLenght(const engine::Animator& animator,
                                                      std::string_view clipName);

    // --- Enumerations and random picks (from the world's shared random state)
    // Every member, ascending by value.
    template <ListedEnum E>
    [[nodiscard]] static std::vector<E> EnumToEnumerable() {
        const auto& values = EnumMembers<E>::values;
        return {values.begin(), values.end()};
    }

    // A uniformly chosen element; the element type's default value when there is none.
    template <std::ranges::input_range R>
    [[nodiscard]] static std::ranges::range_value_t<R> RandomOne(const R& items) {
        using T = std::ranges::range_value_t<R>;
        if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
            const auto count = static_cast<int>(std::ranges::size(items));
            if (count == 0) {
                return T{};
            }
            return std::ranges::begin(items)[engine::Random::Range(0, count)];
        } else {
            std::vector<T> copy(std::ranges::begin(items), std::ranges::end(items));
            return RandomOne(copy);
        }
    }
    // A uniformly chosen member; the value 0 when the enumeration has none.
    template <ListedEnum E>
    [[nodiscard]] static E RandomOne() {
        return RandomOne(EnumToEnumerable<E>());
    }
    // A uniformly chosen member not excluded; each excluded value removes one occurrence. The value 0
    // when none remains.
    template <ListedEnum E>
    [[nodiscard]] static E RandomOne(std::span<const E> excluded) {
        std::vector<E> members = EnumToEnumerable<E>();
        for (E value : excluded) {
            if (auto it = std::ranges::find(members, value); it != members.end()) {
                members.erase(it);
            }
        }
        return RandomOne(members);
    }

    // The elements in a random order, drawn once: enumerate the result as often as needed.
    template <std::ranges::input_range R>
    [[nodiscard]] static std::vector<std::ranges::range_value_t<R>> Shuffle(const R& items) {
        std::vector<std::ranges::range_value_t<R>> result(std::ranges::begin(items), std::ranges::end(items));
        for (int i = static_cast<int>(result.size()) - 1; i > 0; --i) {
            std::swap(result[static_cast<std::size_t>(i)],
                      result[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
        }
        return result;
    }
};

}  // namespace Zeth
