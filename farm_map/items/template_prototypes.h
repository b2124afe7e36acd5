#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace MetaWorld {

// The map's object templates as objects built once and kept asleep and hidden, so that what a
// template holds (its draggable's footprint, a container's record) can be read without making an
// item. One set per scene: they go with it and are built again when next asked for.
class TemplatePrototypes {
  public:
    // The built template of that name; null for a name no template has. Valid until the end of the
    // current call.
    [[nodiscard]] static engine::GameObject* Get(std::string_view templateName);
};

}  // namespace MetaWorld
