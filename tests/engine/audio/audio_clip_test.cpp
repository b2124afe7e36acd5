/*
 * Writes small WAV files and a JSON index of lengths into a data folder and checks which clips the
 * loader finds there, with what length and which warnings. Resource paths begin with "Sounds/" and
 * carry no extension, while files and index keys are given relative to the sounds folder. A file
 * has to be written before the load that should see it. The last two tests pass bytes straight to
 * the WAV header parser, without a world.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/detail/wav_info.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"

namespace engine {
namespace {

// WAV numbers are little-endian: the lowest byte goes first on any machine, so 16 becomes 10 00 00
// 00 in hex.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// A 16-bit PCM WAV of `frames` silent frames.
std::string MakeWav(int frequency, int channels, int frames) {
    // One frame holds a two-byte sample for each channel, so stereo takes 4 bytes.
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    const std::uint32_t dataSize = static_cast<std::uint32_t>(frames) * blockAlign;
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36, plus the samples.
    PutU32(out, 36 + dataSize);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(frequency));
    PutU32(out, static_cast<std::uint32_t>(frequency) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataSize);
    out.append(dataSize, '\0');
    return out;
}

class AudioClipsTest : public test::WorldTest {
  protected:
    void SetUp() override {
        root_ = harness().dataFolder() / "assets";
        std::filesystem::create_directories(root_ / "sounds");
        // The loader looks below this root, so it has to be set before a test loads anything.
        world().resources().SetDataRoot(root_);
    }

    void Write(const std::string& relative, const std::string& bytes) {
        const auto file = root_ / "sounds" / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the bytes as they are. The temporary stream closes at the end of the
        // statement, so the file is complete when Write returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path root_;
};

TEST_F(AudioClipsTest, LoadsAWavFileByResourcePathWithItsLengthFromTheHeader) {
    Write("NonLanguage/button_click_01.wav", MakeWav(8000, 2, 4000));

    const AudioClipPtr clip = AudioClips::Load("Sounds/NonLanguage/button_click_01");

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "button_click_01");
    // 4000 frames at 8000 per second last 0.5 s; the second channel makes the data larger, not
    // longer.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->file(), root_ / "sounds/NonLanguage/button_click_01.wav");
}

TEST_F(AudioClipsTest, LoadsAClipOfTheIndexOfLengths) {
    Write("clips.json", R"({"MultiLanguage/English/Hello": {"length": 1.25}})");

    const AudioClipPtr clip = AudioClips::Load("Sounds/MultiLanguage/English/Hello");

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Hello");
    EXPECT_FLOAT_EQ(clip->length(), 1.25f);
    // An index entry alone is enough for a clip, which then has a length but no file to play from.
    EXPECT_TRUE(clip->file().empty());
}

TEST_F(AudioClipsTest, AMissingClipIsNullWithAWarningNamingThePath) {
    Write("NonLanguage/a.wav", MakeWav(8000, 1, 80));
    // The file a.wav exists, so the paths that point at it fail for their form: a step to a parent
    // folder, no "Sounds/" in front, or an extension.
    for (const char* path : {"Sounds/NonLanguage/missing", "Sounds/../sounds/NonLanguage/a", "NonLanguage/a",
                             "Sounds/NonLanguage/a.wav", ""}) {
        log().Clear();
        EXPECT_EQ(AudioClips::Load(path), nullptr) << path;
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "Audio clip not found: '" + std::string(path) + "'"))
            << path;
    }
}

TEST_F(AudioClipsTest, AnUnreadableWavIsWarnedAboutAndGivesNoClip) {
    // These 12 bytes pass as the start of a WAVE file, but no chunk follows.
    Write("NonLanguage/broken.wav", "RIFF1234WAVE");

    EXPECT_EQ(AudioClips::Load("Sounds/NonLanguage/broken"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "broken.wav cannot be read: there is no format chunk"));
}

TEST_F(AudioClipsTest, LoadAllTakesTheFolderAndItsSubFoldersInPathOrder) {
    // Sorted by path the result is b, c, ui/a. The upper-case extension counts as a WAV, and
    // "NonLanguageExtra" must not match although its name begins with the folder asked for.
    Write("NonLanguage/b.wav", MakeWav(8000, 1, 800));
    Write("NonLanguage/ui/a.WAV", MakeWav(8000, 1, 1600));
    Write("NonLanguage/notes.txt", "not a clip");
    Write("MultiLanguage/English/hello.wav", MakeWav(8000, 1, 800));
    Write("clips.json", R"({"NonLanguage/c": {"length": 2}, "NonLanguage/b": {"length": 9},
                            "NonLanguageExtra/d": {"length": 1}})");

    const auto clips = AudioClips::LoadAll("Sounds/NonLanguage/");

    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0]->name(), "b");
    EXPECT_FLOAT_EQ(clips[0]->length(), 0.1f);  // the file wins over the index entry
    EXPECT_EQ(clips[1]->name(), "c");
    EXPECT_EQ(clips[2]->name(), "a");
    EXPECT_FLOAT_EQ(clips[2]->length(), 0.2f);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Audio clip 'NonLanguage/b' is both a file and an entry"));

    // The whole tree adds hello and the index entry d to those three; b counts once although it
    // has two sources.
    EXPECT_EQ(AudioClips::LoadAll("Sounds").size(), 5u);
    EXPECT_TRUE(AudioClips::LoadAll("Sounds/MultiLanguage/French/").empty());
    EXPECT_TRUE(AudioClips::LoadAll("Sounds/../..").empty());
}

TEST_F(AudioClipsTest, BadIndexEntriesAreLeftOutWithAWarning) {
    Write("clips.json", R"({"ok": {"length": 0.5}, "negative": {"length": -1}, "text": {"length": "long"},
                            "../escape": {"length": 1}, "bare": 3})");

    const auto clips = AudioClips::LoadAll("Sounds/");

    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->name(), "ok");
    // One warning each for the negative length, the length that is text, the key that leaves the
    // folder and the entry that is no object.
    EXPECT_EQ(log().Count(LogLevel::Warning), 4u);
}

TEST_F(AudioClipsTest, ADamagedIndexIsIgnoredWithAWarning) {
    Write("clips.json", "{ not json");

    EXPECT_TRUE(AudioClips::LoadAll("Sounds").empty());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "clips.json is not a JSON object; it is ignored"));
}

TEST(WavInfoTest, RefusesWhatIsNotAnUncompressedWaveStream) {
    std::string compressed = MakeWav(8000, 1, 10);
    // Byte 20 is the format tag: 12 bytes of RIFF header and 8 of chunk header come before it.
    compressed[20] = 2;  // ADPCM
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"", "not a RIFF WAVE file"},
        {"RIFF\x04\0\0\0AVI ", "not a RIFF WAVE file"},
        {compressed, "the samples are compressed"},
        {MakeWav(0, 1, 10), "the format chunk gives no channels, rate or frame size"},
        {MakeWav(8000, 1, 10).substr(0, 30), "the format chunk is too short"},
        {MakeWav(8000, 1, 10).substr(0, 36), "there is no data chunk"},
    };
    // The cuts hit different checks: 30 bytes end inside the format chunk, while 36 bytes end
    // right after it, before the data chunk begins.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(detail::ParseWavInfo(c.bytes, &error).has_value()) << c.reason;
        EXPECT_EQ(error, c.reason);
    }
}

TEST(WavInfoTest, ADataChunkCutShortCountsTheFramesPresent) {
    const std::string wav = MakeWav(1000, 1, 500);
    // The header promises 1000 bytes, but 400 remain: 200 two-byte frames at 1000 per second, so
    // 0.2 s. Passing no error string is allowed.
    const auto info = detail::ParseWavInfo(wav.substr(0, wav.size() - 600), nullptr);

    ASSERT_TRUE(info.has_value());
    EXPECT_FLOAT_EQ(info->length, 0.2f);
}

}  // namespace
}  // namespace engine
