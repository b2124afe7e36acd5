/*
 * Fills buffers with random bytes, from the current world's source when there is a world and from
 * the system otherwise.
 */
#include "engine/platform/crypto_random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "engine/core/world.h"

namespace engine {

void SystemByteSource::Fill(std::span<std::byte> out) {
    size_t done = 0;
    while (done < out.size()) {
        // May deliver fewer bytes than asked, so the loop continues from `done`.
        const ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        // A signal interrupted the call before any byte arrived; try again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // No getrandom (very old kernel): the library's device source reads /dev/urandom.
        std::random_device device;
        for (; done < out.size(); ++done) {
            out[done] = static_cast<std::byte>(device() & 0xFFu);
        }
    }
}

// Spends one engine draw per byte, so the sequence doesn't depend on how requests are split.
void SeededByteSource::Fill(std::span<std::byte> out) {
    for (auto& b : out) {
        b = static_cast<std::byte>(engine_() & 0xFFu);
    }
}

void CryptoRandom::Fill(std::span<std::byte> out) {
    if (World* world = World::CurrentOrNull()) {
        world->cryptoSource().Fill(out);
        return;
    }
    SystemByteSource{}.Fill(out);
}

std::uint32_t CryptoRandom::NextUInt32() {
    std::byte bytes[4];
    Fill(bytes);
    std::uint32_t value = 0;
    // Takes the bytes in the machine's own order.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace engine
