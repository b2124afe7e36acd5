/*
 * Keeps the count of lives and refills it from the wall clock, with no ticking of its own. Two
 * stored times mark the running period; CheckTimer compares them with the present, credits what
 * has ended and moves them on. Changes to the count end in CheckFullLives, which starts or ends
 * the period, saves and then raises the event. Both times are empty when no period runs.
 */
#include "puzzle/lives/lives_database.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/per_world.h"
#include "engine/platform/date_text.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"

namespace Lives {
namespace {

// Empty text means that no period is stored, so it gives no time without being parsed.
std::optional<engine::LocalDateTime> ReadTime(const std::string& text) {
    return text.empty() ? std::nullopt : engine::DateText::Parse(text);
}

// Fractions are dropped toward zero, and the result is negative when `to` lies before `from`.
long long SecondsBetween(engine::LocalDateTime from, engine::LocalDateTime to) {
    return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

}  // namespace

engine::Event<>& LivesDatabase::onChangedLives() {
    static engine::PerWorld<engine::Event<>> event("LivesDatabase.OnChangedLives");
    return *event;
}

std::unique_ptr<LivesDatabase> LivesDatabase::LoadAsset(std::string& error) {
    const auto json = engine::Resources::LoadJson(ResourcePath, &error);
    if (!json || !json->is_object()) {
        if (json) {
            error = "it holds no JSON object";
        }
        return nullptr;
    }
    // Checked before an asset exists, so a bad file yields null and never a half-filled object. A
    // fraction such as 1.5 is refused too, as it is not an integer.
    const auto period = json->find("timeAddLive");
    if (period == json->end() || !period->is_number_integer() || period->get<long long>() <= 0) {
        error = "\"timeAddLive\", the seconds of one life's refill, must be a whole number above 0, not " +
                (period == json->end() ? std::string("missing") : period->dump());
        return nullptr;
    }
    auto asset = std::make_unique<LivesDatabase>();
    asset->FromJson(*json);
    return asset;
}

nlohmann::ordered_json LivesDatabase::ToJson() const {
    nlohmann::ordered_json json;
    json["maxCountLives"] = maxCountLives;
    json["defaultCountLives"] = defaultCountLives;
    json["currentCountLives"] = currentCountLives;
    json["timeAddLive"] = timeAddLive;
    json["lastTimeChangeLive"] = lastTimeChangeLive;
    json["nextTimeChangeLive"] = nextTimeChangeLive;
    return json;
}

void LivesDatabase::FromJson(const nlohmann::json& json) {
    ReadField(json, "maxCountLives", maxCountLives);
    ReadField(json, "defaultCountLives", defaultCountLives);
    ReadField(json, "currentCountLives", currentCountLives);
    // Read into a copy first, so that a zero or negative period never reaches timeAddLive, by
    // which CheckTimer divides.
    int period = timeAddLive;
    ReadField(json, "timeAddLive", period);
    if (period > 0) {
        timeAddLive = period;
    } else {
        engine::Log::Error("The lives' refill period " + std::to_string(period) + " s is refused; it stays " +
                           std::to_string(timeAddLive) + " s");
    }
    ReadField(json, "lastTimeChangeLive", lastTimeChangeLive);
    ReadField(json, "nextTimeChangeLive", nextTimeChangeLive);
}

void LivesDatabase::CheckFullLives() {
    const engine::LocalDateTime now = engine::Time::Now();
    // A period that is already running keeps its times: a second life spent halfway through does
    // not put off the refill.
    if (currentCountLives < maxCountLives && nextTimeChangeLive.empty()) {
        lastTimeChangeLive = engine::DateText::Format(now);
        // The end is counted from the start as its stored text reads back, so both stored times
        // rest on the same value; now serves only if reading back fails.
        const auto start = engine::DateText::Parse(lastTimeChangeLive);
        nextTimeChangeLive =
            engine::DateText::Format(start.value_or(now) + std::chrono::seconds(timeAddLive));
    }
    if (currentCountLives >= maxCountLives) {
        lastTimeChangeLive.clear();
        nextTimeChangeLive.clear();
    }
    (void)Save();
    // Raised after the save and on each call, even when neither the count nor the times changed.
    onChangedLives().Raise();
}

void LivesDatabase::SpendLives(int count) {
    engine::Log::Info("SpendLives: " + std::to_string(count));
    CheckTimer(nullptr);  // periods that ended before the spend count first
    currentCountLives = std::max(0, currentCountLives - count);
    CheckFullLives();
}

void LivesDatabase::AddLives(int count) {
    engine::Log::Info("AddLives: " + std::to_string(count));
    currentCountLives = std::min(maxCountLives, currentCountLives + count);
    CheckFullLives();
}

void LivesDatabase::AddHeart() {
    engine::Log::Info("AddHeart");
    // Both numbers rise together, so the lives missing stay the same and a running period goes on.
    ++maxCountLives;
    ++currentCountLives;
    CheckFullLives();
}

void LivesDatabase::Clear() {
    engine::Log::Info("Clear");
    // Also takes back the hearts added by AddHeart. With the defaults the count becomes 6 against
    // a maximum of 5, which counts as full, so no period starts.
    maxCountLives = 5;
    currentCountLives = defaultCountLives;
    lastTimeChangeLive.clear();
    nextTimeChangeLive.clear();
    CheckFullLives();
}

int LivesDatabase::CurrentCountLives() const {
    // Reading may change the count, save and raise the event, hence the cast. It requires that the
    // object itself was not created const.
    const_cast<LivesDatabase*>(this)->CheckTimer(nullptr);
    return currentCountLives;
}

// Credits nothing: a period that has ended but was not yet credited gives 0. Call CheckTimer first
// for the time left of the present period.
std::optional<int> LivesDatabase::SecondsToNextLife() const {
    const auto next = ReadTime(nextTimeChangeLive);
    if (currentCountLives >= maxCountLives || !next) {
        return std::nullopt;
    }
    return static_cast<int>(std::max<long long>(0, SecondsBetween(engine::Time::Now(), *next)));
}

void LivesDatabase::CheckTimer(const std::function<void(int)>& timer) {
    if (currentCountLives >= maxCountLives) {
        // Leftover times on a full count are cleared through CheckFullLives; without them there is
        // nothing to save or announce.
        if (!nextTimeChangeLive.empty()) {
            CheckFullLives();
        }
        return;
    }
    const engine::LocalDateTime now = engine::Time::Now();
    const auto last = ReadTime(lastTimeChangeLive);
    const auto next = ReadTime(nextTimeChangeLive);
    if (!last || !next) {
        // No readable period although lives are missing: one starts now.
        engine::Log::Warning("The lives' refill times \"" + lastTimeChangeLive + "\", \"" +
                             nextTimeChangeLive + "\" cannot be read; a new period starts");
        nextTimeChangeLive.clear();
        CheckFullLives();
        if (timer) {
            timer(timeAddLive);
        }
        return;
    }
    const long long left = SecondsBetween(now, *next);
    if (left > 0) {
        if (timer) {
            timer(static_cast<int>(left));
        }
        return;
    }
    // Counted from the start of the period, so time away covers several lives. With a period of
    // 600 s and a start 1500 s ago, 2 lives are credited and 300 s remain as rest.
    const long long away = SecondsBetween(*last, now);
    const long long credited = away / timeAddLive;
    if (credited >= 1) {
        // The sum is limited as a long long before the cast, so a very long absence cannot
        // overflow the int.
        currentCountLives =
            static_cast<int>(std::min<long long>(maxCountLives, currentCountLives + credited));
    }
    // The rest carries over into the new period. In the example it started 300 s ago and ends in
    // 300 s, so no waiting time is lost.
    const long long rest = away % timeAddLive;
    lastTimeChangeLive = engine::DateText::Format(now - std::chrono::seconds(rest));
    nextTimeChangeLive = engine::DateText::Format(now + std::chrono::seconds(timeAddLive - rest));
    if (timer && currentCountLives < maxCountLives) {
        timer(static_cast<int>(timeAddLive - rest));
    }
    // Comes last, so that it saves the new times, or clears them if the credit filled the lives.
    CheckFullLives();
}

}  // namespace Lives
