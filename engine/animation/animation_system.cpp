#include "engine/animation/animation_system.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/platform/assert.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"

namespace engine {

AnimationSystem* AnimationSystem::instance_ = nullptr;

namespace {

// The asset at `folder`/<name>, parsed by `parse`, through the world's cache.
template <class T, class Cache, class Parse>
std::shared_ptr<const T> Load(Cache& cache, const char* folder, std::string_view name, std::string* error,
                              Parse parse) {
    if (const auto it = cache.find(name); it != cache.end()) {
        return it->second;
    }
    const std::string path = std::string(folder) + std::string(name);
    std::string reason;
    const std::optional<nlohmann::json> json = Resources::LoadJson(path, &reason);
    std::optional<T> parsed;
    if (json) {
        parsed = parse(*json, name, &reason);
    }
    if (!parsed) {
        if (error != nullptr) {
            *error = path + ": " + reason;
        }
        return nullptr;
    }
    auto shared = std::make_shared<const T>(std::move(*parsed));
    cache.emplace(std::string(name), shared);
    return shared;
}

// Calls f for every live component of the list that is enabled on an active object, in order;
// the dead are dropped.
template <class T, class F>
void ForEachLive(std::vector<Ref<T>>& list, F&& f) {
    bool dead = false;
    // Components woken by an advance join the list; they are advanced from the next frame on.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        T* component = list[i].Get();
        if (component == nullptr) {
            dead = true;
            continue;
        }
        if (component->isActiveAndEnabled()) {
            f(*component);
        }
    }
    if (dead) {
        std::erase_if(list, [](const Ref<T>& ref) { return ref.Get() == nullptr; });
    }
}

}  // namespace

AnimationSystem::AnimationSystem() {
    HAYLOFT_ASSERT(instance_ == nullptr, "one animation system per world");
    instance_ = this;
}

AnimationSystem::~AnimationSystem() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(std::string_view name,
                                                                          std::string* error) {
    return Load<AnimatorController>(
        controllers_, "animations/controllers/", name, error,
        [](const nlohmann::json& json, std::string_view asset, std::string* reason) {
            return AnimatorController::FromJson(json, asset, reason);
        });
}

std::shared_ptr<const SkeletonData> AnimationSystem::LoadSkeleton(std::string_view name, std::string* error) {
    if (lastSkeleton_ && name == lastSkeletonName_) {
        return lastSkeleton_;
    }
    std::shared_ptr<const SkeletonData> loaded =
        Load<SkeletonData>(skeletons_, "animations/skeletons/", name, error,
                           [](const nlohmann::json& json, std::string_view asset, std::string* reason) {
                               return SkeletonData::FromJson(json, asset, reason);
                           });
    if (loaded) {
        lastSkeletonName_ = name;
        lastSkeleton_ = loaded;
    }
    return loaded;
}

void AnimationSystem::Add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimationSystem::Add(SkeletonAnimation& skeleton) {
    if (!skeleton.listed_) {
        skeleton.listed_ = true;
        skeletonComponents_.emplace_back(&skeleton);
    }
}

void AnimationSystem::AfterRoutines() {
    const float gameDelta = Time::deltaTime();
    const float realDelta = Time::unscaledDeltaTime();
    ForEachLive(animators_, [&](Animator& a) {
        a.Advance(a.updateMode() == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta);
    });
    // A skeleton at rest, off or invalid leaves the list, so that the farm's hundreds of resting
    // items cost nothing a frame; the next change of its state, its enabling or its validation puts
    // it back (SkeletonAnimation::Wake). Those woken by
    // an advance join the list; they are advanced from the next frame on.
    bool dropped = false;
    const size_t count = skeletonComponents_.size();
    for (size_t i = 0; i < count; ++i) {
        SkeletonAnimation* s = skeletonComponents_[i].Get();
        const bool advanced = s != nullptr && s->isActiveAndEnabled() && s->valid();
        if (advanced) {
            s->Advance(s->unscaledTime() ? realDelta : gameDelta);
            s = skeletonComponents_[i].Get();
        }
        if (s == nullptr || !advanced || s->idle()) {
            if (s != nullptr) {
                s->listed_ = false;
            }
            skeletonComponents_[i].Reset();
            dropped = true;
        }
    }
    if (dropped) {
        std::erase_if(skeletonComponents_,
                      [](const Ref<SkeletonAnimation>& ref) { return ref.Get() == nullptr; });
    }
}

}  // namespace engine
