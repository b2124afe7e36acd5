/*
 * Turns plain game numbers into named events and hands them to the router. Quest and level
 * shortcuts funnel into Quest and LevelWinrate, so each of those payloads is laid out in one
 * place. Tutorial, quest and level events name no provider and go to the default ones, while the
 * app events name a single provider. Stored preferences supply the current level, the played
 * minutes and the first-open check.
 */
#include "foundation/analytics/events.h"

#include <array>
#include <vector>

#include "engine/serial/enum_names.h"
#include "engine/storage/preferences.h"
#include "foundation/analytics/analytic_manager.h"

namespace Analytics {
namespace {

// Must equal the key that AppsFlyerAnalytic registers under, since the router matches a named
// provider exactly.
constexpr const char* kAppsFlyer = "AppsFlyer";

}  // namespace

namespace {

// The event texts send the members' names; a value that is no member sends an empty text.
constexpr auto kStatusQuestNames = engine::MakeEnumNames<StatusQuest>({
    {StatusQuest::available, "available"},
    {StatusQuest::start, "start"},
    {StatusQuest::complete, "complete"},
    {StatusQuest::finish, "finish"},
});
// These texts are what the services receive, so changing one changes the reported data even when
// the enumeration stays the same.
constexpr auto kQuestTypeNames = engine::MakeEnumNames<QuestType>({
    {QuestType::main, "main"},
    {QuestType::daily, "daily"},
    {QuestType::lte_name, "lte_name"},
});
constexpr auto kStatusWinrateNames = engine::MakeEnumNames<StatusWinrate>({
    {StatusWinrate::start, "start"},
    {StatusWinrate::draw, "draw"},
    {StatusWinrate::win, "win"},
    {StatusWinrate::lose, "lose"},
});

}  // namespace

const char* ToString(StatusQuest value) {
    return kStatusQuestNames.NameOr(value, "").data();
}

const char* ToString(QuestType value) {
    return kQuestTypeNames.NameOr(value, "").data();
}

const char* ToString(StatusWinrate value) {
    return kStatusWinrateNames.NameOr(value, "").data();
}

void Events::TutorialStep(int step) {
    const std::string text = std::to_string(step);
    // The step has no separate title, so its number fills both fields: step 3 sends "3" twice.
    AnalyticManager::InvokeEvent("tutorial", {Property("step", text), Property("step_name", text)});
}

void Events::SoftTutorialStep(const std::string& tutorialName, int step) {
    const std::string text = std::to_string(step);
    AnalyticManager::InvokeEvent("soft_tutorial", {Property("tutorial_name", tutorialName),
                                                   Property("step", text), Property("step_name", text)});
}

// The four shortcuts fix the type to main; daily and lte_name quests have to call Quest directly.
void Events::QuestAvailable(int quest) {
    Quest(quest, StatusQuest::available, QuestType::main);
}
void Events::QuestStart(int quest) {
    Quest(quest, StatusQuest::start, QuestType::main);
}
void Events::QuestComplete(int quest) {
    Quest(quest, StatusQuest::complete, QuestType::main);
}
void Events::QuestFinish(int quest) {
    Quest(quest, StatusQuest::finish, QuestType::main);
}

void Events::Quest(int quest, StatusQuest status, QuestType type) {
    const std::string number = std::to_string(quest);
    // Read when the event is sent, not passed in: with "CurrentLevel" stored as 5, quest 2 goes
    // out with quest_number "2" and level_number "4".
    const std::string level = std::to_string(GetCurrentLevel());
    AnalyticManager::InvokeEvent("quest",
                                 {Property("status", ToString(status)), Property("quest_number", number),
                                  Property("quest_name", number), Property("quest_type", ToString(type)),
                                  Property("level_name", level), Property("level_number", level)});
}

void Events::LevelStart(int level) {
    LevelWinrate(level, StatusWinrate::start);
}
void Events::LevelWin(int level) {
    LevelWinrate(level, StatusWinrate::win);
}
void Events::LevelLose(int level) {
    LevelWinrate(level, StatusWinrate::lose);
}

// Unlike Quest, this sends the caller's level as given, without subtracting 1. A draw has no
// shortcut and is sent through here.
void Events::LevelWinrate(int level, StatusWinrate status) {
    const std::string text = std::to_string(level);
    AnalyticManager::InvokeEvent(
        "level_winrate",
        {Property("level_number", text), Property("level_name", text), Property("status", ToString(status))});
}

void Events::Level(int level) {
    const std::string text = std::to_string(level);
    AnalyticManager::InvokeEvent("level", {Property("level_number", text), Property("level_name", text)});
}

void Events::Timer() {
    // The key is the one InGameTimer's stored value writes. The timer saves the new total before
    // calling this, so the event carries the minutes of all runs, including the one just reached.
    const int minutes = engine::Preferences::GetInt("AnalyticsTimerService.lastReportedMinutes", 0);
    AnalyticManager::InvokeEvent("timer", {Property("time", std::to_string(minutes))}, kAppsFlyer);
}

void Events::AppFirstOpen() {
    // An absent flag reads as 0 and lets the event through. This method does not set the flag, so
    // calls keep sending until it is stored as 1.
    if (engine::Preferences::GetInt("start_values_initializer", 0) == 1) {
        return;
    }
    // With two arguments the second is the provider's key, not a property name.
    AnalyticManager::InvokeEvent("first_open", kAppsFlyer);
}

void Events::AppOpened() {
    AnalyticManager::InvokeEvent("app_opened", kAppsFlyer);
}

int Events::GetCurrentLevel() {
    return engine::Preferences::GetInt("CurrentLevel", 1) - 1;
}

}  // namespace Analytics
