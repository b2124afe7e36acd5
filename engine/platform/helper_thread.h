#pragma once

#include <system_error>
#include <thread>
#include <utility>

namespace engine {

// Runs `work` on a helper thread, or right here when the system cannot start one: the work is done
// either way. Join the result only when it is joinable (it is not when the work already ran here).
template <class Work>
[[nodiscard]] std::jthread StartHelperThread(Work work) {
    try {
        return std::jthread(work);
    } catch (const std::system_error&) {
        std::move(work)();
        return {};
    }
}

}  // namespace engine
