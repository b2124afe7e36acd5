/*
 * Makes random identifiers and prints them as 36 characters.
 */
#include "engine/platform/guid.h"

#include <cstddef>
#include <span>

#include "engine/platform/crypto_random.h"

namespace engine {

Guid Guid::NewGuid() {
    Guid guid;
    CryptoRandom::Fill(std::as_writable_bytes(std::span(guid.bytes_)));
    // Only the top four bits are replaced: 0xAB becomes 0x4B.
    guid.bytes_[6] = static_cast<std::uint8_t>((guid.bytes_[6] & 0x0Fu) | 0x40u);  // version 4
    // The top two bits become 10, so 0xFF becomes 0xBF.
    guid.bytes_[8] = static_cast<std::uint8_t>((guid.bytes_[8] & 0x3Fu) | 0x80u);  // RFC 4122 variant
    return guid;
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        // Hyphens before these bytes give groups of 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kHex[bytes_[i] >> 4]);
        text.push_back(kHex[bytes_[i] & 0x0Fu]);
    }
    return text;
}

}  // namespace engine
