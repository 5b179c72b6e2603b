#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace batch {

// The keys of an answer, in the order in which an answer gives them.
enum class TKey {
    Input,
    Typed,
    Enabled,
    Postfix,
    Outline,
    Infix,
    SimplifiedOutline,
    SimplifiedInfix,
};

inline constexpr std::size_t KeyCount = 8;

// The key's name in an answer and in --fields.
std::string_view KeyName(TKey key) noexcept;

// The keys that an answer gives.
class TFields {
public:
    // Every key; typed only with typed keys.
    static TFields All(bool typed) noexcept;
    // The keys named in a comma-separated list, or nothing when the list is empty or names
    // an unknown key or an empty one; problem then says what is wrong.
    static std::optional<TFields> Parse(std::string_view list, std::string& problem);

    void Add(TKey key) noexcept { FKeys.set(static_cast<std::size_t>(key)); }
    [[nodiscard]] bool Has(TKey key) const noexcept {
        return FKeys.test(static_cast<std::size_t>(key));
    }
    // Whether some key needs what comes at or after the given stage of the chain.
    [[nodiscard]] bool HasFrom(TKey key) const noexcept {
        return (FKeys >> static_cast<std::size_t>(key)).any();
    }

private:
    std::bitset<KeyCount> FKeys;
};

} // namespace batch
