#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound: its name (the file name without extension), its length and, for a clip read from a
// file, where its samples are. Clips are shared and never change once made.
class AudioClip {
  public:
    // A clip without samples, as the silent backend needs: a name and a length in seconds
    // (negative or non-finite lengths count as 0).
    AudioClip(std::string name, float lengthSeconds, int frequency = 0, int channels = 0,
              std::filesystem::path file = {});

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] float length() const { return length_; }      // s
    [[nodiscard]] int frequency() const { return frequency_; }  // samples per second; 0 when unknown
    [[nodiscard]] int channels() const { return channels_; }    // 0 when unknown
    // The WAV file the clip was read from; empty for a clip of the index of lengths.
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

  private:
    std::string name_;
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
    std::filesystem::path file_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Clips by resource path from the data root's sounds/ folder, which resource paths name "Sounds":
// "Sounds/NonLanguage/button_click_01" is sounds/NonLanguage/button_click_01.wav, or the entry
// "NonLanguage/button_click_01" of sounds/clips.json (see data/sounds/README.md).
class AudioClips {
  public:
    // The clip at that path, or null with a logged warning naming the path when there is none
    // (so that whatever plays it plays nothing).
    [[nodiscard]] static AudioClipPtr Load(std::string_view path);
    // Every clip in the folder and its sub-folders ("Sounds/MultiLanguage/English/"), by path.
    // Files that are not clips are left out; a folder without clips gives an empty list.
    [[nodiscard]] static std::vector<AudioClipPtr> LoadAll(std::string_view folder);
};

}  // namespace engine
