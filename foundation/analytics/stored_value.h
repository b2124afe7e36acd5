#pragma once

#include <string>

namespace Analytics {

// A count of minutes kept in one integer preference: the total of every run, and the minutes
// counted in this run. Every change is stored and saved at once.
class StoredValue {
  public:
    StoredValue(std::string name, int currentMinutes)
        : name_(std::move(name)), currentMinutes_(currentMinutes) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int TotalMinutes() const { return totalMinutes_; }
    // Adds to the total (it does not replace it), stores and saves.
    void AddTotalMinutes(int minutes);
    [[nodiscard]] int CurrentMinutes() const { return currentMinutes_; }
    // Moves this run's count to `minutes`, adding the difference to the total.
    void SetCurrentMinutes(int minutes);
    // Adds the stored total (0 when absent) to the total, stores and saves.
    void Check();

  private:
    void Store() const;

    std::string name_;
    int totalMinutes_ = 0;
    int currentMinutes_ = 0;
};

}  // namespace Analytics
