#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf {

// A stream's bytes as its writer made them, handed over without a copy: a farm's save is some
// hundreds of kilobytes, and copying it into a vector cost as much as a tenth of its writing.
class WrittenBytes {
  public:
    WrittenBytes() = default;
    WrittenBytes(std::unique_ptr<std::uint8_t[]> data, std::size_t size)
        : data_(std::move(data)), size_(size) {}

    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return {data_.get(), size_}; }
    [[nodiscard]] std::string_view Text() const {
        return {reinterpret_cast<const char*>(data_.get()), size_};
    }
    [[nodiscard]] std::vector<std::uint8_t> ToVector() const { return {data_.get(), data_.get() + size_}; }

  private:
    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_ = 0;
};

}  // namespace engine::nrbf
