// Feeds arbitrary text to the puzzle's level reader as the level tool and the game read a level file:
// the JSON with its nesting limit, the file's shape, then the checks of what the level means. Nothing
// may crash, hang or leak, whatever the fields, cells, counts or names hold; a level the reader
// accepts is checked whole, and a refusal always says why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"
#include "engine/serial/json_text.h"
#include "puzzle/levels/level_file.h"
#include "puzzle/levels/level_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::Log::SetSink([](const engine::LogEntry&) {});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto json = engine::ParseJson(text, &reason);
    if (!json) {
        return 0;
    }
    std::vector<InGame::LevelError> errors;
    const auto level = InGame::LevelFile::Parse(*json, "Level_001.json", errors);
    if (!level) {
        if (errors.empty()) {
            std::abort();  // a refused file without a word
        }
        return 0;
    }
    (void)InGame::LevelValidator::Validate(*level);
    return 0;
}
