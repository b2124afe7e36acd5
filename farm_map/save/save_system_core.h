#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/per_world.h"
#include "engine/storage/backed_up_file.h"
#include "engine/storage/check_file.h"
#include "farm_map/save/game_data.h"

namespace SaveSystem {

// The save file. Writes are crash-safe: the new file is written whole beside the old one and only
// then takes its place, and the file it replaces is kept as the backup (engine::BackedUpFile). Beside
// them "gamedata.bin.check" lists the check values of the saves the game wrote (engine::CheckFile),
// so that a save whose bytes changed on the disk is known to be damaged even when it still parses;
// the standard formatter reads the save itself as before. A file that cannot be read, or does not
// match its check value, is logged and moved aside under a new name (never overwritten), and the
// backup is loaded instead when it is good; otherwise the game starts empty.
class SaveSystemCore {
  public:
    static constexpr std::string_view DataFileName = "gamedata.bin";
    static constexpr std::string_view BackupSuffix = engine::BackedUpFile::BackupSuffix;  // the previous save
    static constexpr std::string_view NewSuffix = engine::BackedUpFile::NewSuffix;  // written, not in place
    static constexpr std::string_view CheckSuffix = engine::CheckFile::Suffix;      // the check values

    // The persistent data folder followed by "/gamedata.bin".
    [[nodiscard]] static std::string GetDataFullPath();

    // The saved game, or null when there is none that can be read.
    [[nodiscard]] static std::shared_ptr<GameData> LoadData();
    // Writes the game unless locked. False when locked or when the file could not be written; the
    // previous save is then still in place.
    [[nodiscard]] static bool SaveData(const GameData& gameData);
    // True when a save game lies in the data folder, whole or as its backup or unplaced new save,
    // readable or not.
    [[nodiscard]] static bool HasDataFile();
    // Deletes the save file, its backup and its check values. False when a file exists and could not be
    // deleted.
    static bool RemoveDataFile();

    // The lock that the progress reset's restart (farm_map/debug/progress_reset.h) sets so that the old
    // farm is not saved again. A load keeps it: the old farm may still read the game after the reset;
    // the new farm's start clears it.
    static void SetSystemLocked(bool locked) { *isSystemLocked_ = locked; }
    [[nodiscard]] static bool IsSystemLocked() { return *isSystemLocked_; }
    // Clears the lock.
    static void ResetGameDataOnFirstLoad() { *isSystemLocked_ = false; }

  private:
    static inline engine::PerWorld<bool> isSystemLocked_;
};

}  // namespace SaveSystem
