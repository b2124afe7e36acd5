/*
 * Plays ShowUp once on track 0 of each listed controller, skipping references that don't resolve.
 */
#include "foundation/scenes/loader_scene_animation.h"

void LoaderSceneAnimation::Start() {
    for (const engine::Ref<Animations::AnimationController>& ref : animationControllers) {
        if (Animations::AnimationController* controller = ref.Get()) {
            controller->SetAnimation(0, Animations::AnimationNames::ShowUp, false);
        }
    }
}
