/*
 * Filters messages by level and hands them to one process-wide sink, or to standard error when
 * none is set. The level helpers lead to Write, which reads the shared state under its mutex but
 * delivers the entry after releasing it. LogCapture swaps its own sink in and puts the former one
 * back at the end, so nested captures must end innermost first.
 */
#include "engine/platform/log.h"

#include "engine/serial/enum_names.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    static constexpr auto kNames = MakeEnumNames<LogLevel>({
        {LogLevel::Info, "info"},
        {LogLevel::Warning, "warning"},
        {LogLevel::Error, "error"},
    });
    return kNames.NameOr(level, "unknown");
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(State().mutex);
        // Relies on the enumerators running from least to most severe: with a minimum of Warning,
        // Info is dropped.
        if (level < State().minimum) {
            return;
        }
        // Copied so that the sink runs without the lock: a sink that itself logs or calls SetSink
        // would otherwise lock this non-recursive mutex twice.
        sink = State().sink;
    }
    LogEntry entry{level, std::string(message)};
    if (sink) {
        sink(entry);
        return;
    }
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), entry.message.c_str());
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // After the swap the parameter holds the former sink, ready to return.
    std::swap(State().sink, sink);
    return sink;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](const LogEntry& entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
        if (e.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
        if (e.level == level && e.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& e : entries_) {
        n += e.level == level ? 1 : 0;
    }
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
