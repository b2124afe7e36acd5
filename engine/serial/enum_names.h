#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One member of an enumeration and the name it is printed, parsed and saved under.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The table of an enumeration's members and their names: the one way the game turns a member into
// text and back. Members keep the table's order (the declaration order, as a rule); a value may be
// listed once and a name once, which MakeEnumNames checks when the table is made at compile time.
//
//     constexpr auto kPhaseNames = engine::MakeEnumNames<Phase>({
//         {Phase::Down, "Down"},
//         {Phase::Left, "Left"},
//     });
//     std::string ToString(Phase value) { return kPhaseNames.NameOrNumber(value); }
//     std::optional<Phase> ParsePhase(std::string_view name) { return kPhaseNames.Parse(name); }
//
// The names are part of the file formats wherever a member reaches a file, a preference or the save
// game: change none without an issue.
template <class E, std::size_t N>
class EnumNames {
    static_assert(std::is_enum_v<E>, "EnumNames is for enumerations");

  public:
    constexpr explicit EnumNames(const std::array<EnumEntry<E>, N>& entries) : entries_(entries) {}

    // The member's name; none for a value that is no member.
    [[nodiscard]] constexpr std::optional<std::string_view> Name(E value) const {
        for (const EnumEntry<E>& entry : entries_) {
            if (entry.value == value) {
                return entry.name;
            }
        }
        return std::nullopt;
    }
    // The member's name, or `fallback` for a value that is no member.
    [[nodiscard]] constexpr std::string_view NameOr(E value, std::string_view fallback) const {
        return Name(value).value_or(fallback);
    }
    // The member's name, or the value's number as text for a value that is no member.
    [[nodiscard]] std::string NameOrNumber(E value) const {
        if (const std::optional<std::string_view> name = Name(value)) {
            return std::string(*name);
        }
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }
    // The member of that exact name (case counts); none for any other text.
    [[nodiscard]] constexpr std::optional<E> Parse(std::string_view name) const {
        for (const EnumEntry<E>& entry : entries_) {
            if (entry.name == name) {
                return entry.value;
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] constexpr bool Contains(E value) const { return Name(value).has_value(); }

    // Every member with its name, in table order.
    [[nodiscard]] constexpr const std::array<EnumEntry<E>, N>& entries() const { return entries_; }
    [[nodiscard]] static constexpr std::size_t size() { return N; }

    // No value and no name listed twice.
    [[nodiscard]] constexpr bool Unique() const {
        for (std::size_t i = 0; i < N; ++i) {
            for (std::size_t k = i + 1; k < N; ++k) {
                if (entries_[i].value == entries_[k].value || entries_[i].name == entries_[k].name) {
                    return false;
                }
            }
        }
        return true;
    }

  private:
    std::array<EnumEntry<E>, N> entries_;
};

// The table from a list of members; at compile time a value or a name listed twice does not compile.
template <class E, std::size_t N>
[[nodiscard]] consteval EnumNames<E, N> MakeEnumNames(const EnumEntry<E> (&entries)[N]) {
    std::array<EnumEntry<E>, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        table[i] = entries[i];
    }
    const EnumNames<E, N> names(table);
    if (!names.Unique()) {
        throw "an enumeration's name table lists a value or a name twice";
    }
    return names;
}

}  // namespace engine
