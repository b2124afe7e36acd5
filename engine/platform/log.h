#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The game's log. Messages are written as given: callers pass the game's exact texts so that a
// search for a message lands on its source. By default entries go to standard error; a capture
// sink (tests) or a custom sink replaces that while it lives.
class Log {
  public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Entries below this level are dropped before reaching any sink.
    static void SetMinimumLevel(LogLevel level);

    // Replaces the current sink; returns the previous one. An empty sink restores standard error.
    static Sink SetSink(Sink sink);
};

// Collects every entry written while it lives, then restores the previous sink.
// Nested captures stack: the innermost one receives the entries.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A copy of the entries so far; safe to keep.
    [[nodiscard]] std::vector<LogEntry> Entries() const;
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
    [[nodiscard]] size_t Count(LogLevel level) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    Log::Sink previous_;
};

}  // namespace engine
