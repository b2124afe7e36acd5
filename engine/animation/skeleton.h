#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/skeleton_data.h"

namespace engine {

// One skeleton made from skeleton data: the skin it wears. Poses are not modelled, so the setup
// pose calls only mark where a full runtime would reset bones and slots.
class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data)
        : data_(std::move(data)), skin_(data_->defaultSkin()) {}

    [[nodiscard]] const SkeletonData& data() const { return *data_; }
    // The skin worn; empty when the data has none.
    [[nodiscard]] const std::string& skinName() const { return skin_; }
    // False, and the skin unchanged, when the data has no skin of that name.
    [[nodiscard]] bool SetSkin(std::string_view name) {
        if (!data_->HasSkin(name)) {
            return false;
        }
        skin_ = std::string(name);
        return true;
    }
    void SetToSetupPose() {}
    void SetSlotsToSetupPose() {}

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
};

}  // namespace engine
