/*
 * Runs a headless world on a temporary folder, with a fixed clock and seeded randomness, and
 * advances it by hand. The constructor and Restart both build through MakeWorld, which also renews
 * the raw pointers to the clock, input and render backend. RunFor, RunUntil and LoadScene advance
 * through Step.
 */
#include "engine/testing/test_world.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "engine/backends/headless/headless_systems.h"
#include "engine/platform/assert.h"
#include "engine/platform/crypto_random.h"
#include "engine/render/screen.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/atomic_file.h"

namespace engine::test {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hayloft-test-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so it needs a writable buffer; the result points
    // into that buffer and is copied into the returned path.
    const char* made = ::mkdtemp(pattern.data());
    HAYLOFT_ASSERT(made != nullptr, "cannot make a temporary data folder");
    return made;
}

}  // namespace

TestWorld::TestWorld(TestWorldOptions options)
    : options_(std::move(options)), folder_(MakeTemporaryFolder()) {
    MakeWorld(options_.clockStart);
}

TestWorld::~TestWorld() {
    // The world goes before the folder it works in. The error code form below keeps a failed
    // removal from throwing out of the destructor.
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void TestWorld::MakeWorld(LocalDateTime clockStart) {
    WorldOptions options;
    options.dataFolder = folder_;
    options.dataRoot = options_.dataRoot;
    auto clock = std::make_unique<FixedClock>(clockStart);
    // Taken before the clock's ownership moves into the options.
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.cryptoSource = std::make_unique<SeededByteSource>(options_.seed);
    options.randomSeed = options_.seed;
    options.headless = true;
    // The test chooses its frame times; none are clamped.
    options.maxFrameTime = std::numeric_limits<double>::infinity();
    world_ = std::make_unique<World>(std::move(options));
    Screen::SetResolution(options_.screenWidth, options_.screenHeight);
    // The headless backends, in frame order: input first, so that everything after it reads the
    // frame's snapshot.
    const HeadlessSystems systems = AddHeadlessSystems(*world_);
    input_ = systems.input;
    renderBackend_ = systems.render;
}

void TestWorld::Step(int frames, std::optional<double> frameTime) {
    const double dt = frameTime.value_or(options_.frameTime);
    for (int i = 0; i < frames; ++i) {
        world_->Step(dt);
    }
}

void TestWorld::RunFor(double seconds) {
    // The small subtraction absorbs rounding: 0.5 s at 1/60 s per frame stays 30 frames even if
    // the division lands just above 30.
    const int frames = static_cast<int>(std::ceil(seconds / options_.frameTime - 1e-9));
    Step(frames);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step();
    }
    // Tests the state after the last frame; with maxFrames at 0 this is the only test.
    return condition();
}

bool TestWorld::LoadScene(std::string_view name, int maxFrames) {
    auto operation = SceneManager::LoadSceneAsync(name);
    return operation != nullptr && RunUntil([&] { return operation->isDone(); }, maxFrames);
}

void TestWorld::Restart() {
    world_->Quit();
    // Read before the reset, because the world owns the clock.
    const LocalDateTime now = clock_->Now();
    world_.reset();
    MakeWorld(now);
}

ScopedWriteFailure::ScopedWriteFailure(std::size_t bytes) {
    SetAtomicWriteFailureAfter(bytes);
}

ScopedWriteFailure::~ScopedWriteFailure() {
    // Clears the limit rather than restoring an earlier one, so use one scope at a time.
    SetAtomicWriteFailureAfter(std::nullopt);
}

}  // namespace engine::test
