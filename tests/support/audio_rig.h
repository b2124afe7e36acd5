#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/audio_core_init.h"
#include "foundation/audio/stream_group_management.h"
#include "tests/engine/ui/ui_fixture.h"

namespace hayloft::testing {

// The clips every audio test plays, lengths in s, by path under the game's "Sounds/".
struct TestClip {
    const char* path;
    float length;
};
inline const std::vector<TestClip> kTestClips{
    {"NonLanguage/button_click_01", 0.35f},
    {"NonLanguage/a", 1.0f},
    {"NonLanguage/b", 2.0f},
    {"NonLanguage/music_a", 10.0f},
    {"NonLanguage/music_b", 12.0f},
    {"NonLanguage/shared", 1.0f},
    {"NonLanguage/fly_object_01", 0.5f},
    {"MultiLanguage/English/shared", 3.0f},
    {"MultiLanguage/English/hello", 1.5f},
    {"MultiLanguage/German/hallo", 1.25f},
};

// A world with the test clips as its data and, once Start is called, a started audio core on an
// object of its own ("AudioCore").
class AudioTest : public engine::test::UiTest {
  protected:
    void SetUp() override { UseTestClips(); }

    // Points the world's data at the test clips (again after a Restart).
    void UseTestClips() {
        const std::filesystem::path root = harness().dataFolder() / "assets";
        std::filesystem::create_directories(root / "sounds");
        nlohmann::json index = nlohmann::json::object();
        for (const TestClip& clip : kTestClips) {
            index[clip.path] = {{"length", clip.length}};
        }
        std::ofstream(root / "sounds" / "clips.json") << index.dump();
        world().resources().SetDataRoot(root);
    }

    engine::GameObject& StartAudio() {
        auto* core = engine::GameObject::Create("AudioCore");
        core->AddComponent<Audio::AudioCoreInit>();
        Step();
        return *core;
    }

    // The group's pooled sources that play that clip now.
    static std::vector<engine::AudioSource*> Playing(Audio::StreamGroup group, const std::string& clip) {
        std::vector<engine::AudioSource*> found;
        for (engine::AudioSource* source : Audio::StreamGroupManagement::GetStreamContainer(group)) {
            if (source->clip() != nullptr && source->clip()->name() == clip && source->isPlaying()) {
                found.push_back(source);
            }
        }
        return found;
    }
};

}  // namespace hayloft::testing
