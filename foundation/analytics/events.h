#pragma once

#include <cstdint>
#include <string>

namespace Analytics {

// Who publishes the game; it decides which events are sent. Append-only.
enum class Publishers : std::int32_t { Pellum = 0, Grost = 1 };
enum class StatusQuest : std::int32_t { available = 0, start = 1, complete = 2, finish = 3 };
enum class QuestType : std::int32_t { main = 0, daily = 1, lte_name = 2 };
enum class StatusWinrate : std::int32_t { start = 0, draw = 1, win = 2, lose = 3 };

[[nodiscard]] const char* ToString(StatusQuest value);
[[nodiscard]] const char* ToString(QuestType value);
[[nodiscard]] const char* ToString(StatusWinrate value);

// The one place where the game's analytics events are named and filled: callers pass plain numbers,
// the builders send the events through the router. Values are text: integers in decimal,
// enumeration values by member name. Preferences are read at the moment of the call.
class Events {
  public:
    // --- Tutorial
    static void TutorialStep(int step);
    static void SoftTutorialStep(const std::string& tutorialName, int step);
    // --- Quests (the current puzzle level goes with them)
    static void QuestAvailable(int quest);
    static void QuestStart(int quest);
    static void QuestComplete(int quest);
    static void QuestFinish(int quest);
    static void Quest(int quest, StatusQuest status, QuestType type);
    // --- Puzzle levels
    static void LevelStart(int level);
    static void LevelWin(int level);
    static void LevelLose(int level);
    static void LevelWinrate(int level, StatusWinrate status);
    static void Level(int level);
    // --- App (to the attribution provider only)
    static void Timer();
    // Only while the start values are not set yet.
    static void AppFirstOpen();
    static void AppOpened();

    // --- Kept for their callers; they send nothing.
    static void IntroWelcome() {}
    static void IntroStep(int /*step*/) {}
    static void IntroComplete() {}
    static void TutorialWelcome() {}
    static void TutorialComplete() {}
    static void LevelComplete(int /*level*/) {}
    static void Session_End() {}

    // The puzzle level shown beside quests: "CurrentLevel" (1 when absent) minus 1.
    [[nodiscard]] static int GetCurrentLevel();

  private:
    static constexpr Publishers _publisher = Publishers::Pellum;
};

}  // namespace Analytics
