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
    Refused,
    Enabled,
    Diagnosis,
    Postfix,
    ConversionSteps,
    BuildSteps,
    Outline,
    Infix,
    SimplificationSteps,
    SimplifiedOutline,
    SimplifiedInfix,
};

inline constexpr std::size_t KeyCount = 13;

// The key's name in an answer and in --fields.
std::string_view KeyName(TKey key) noexcept;

// The keys that an answer gives.
class TFields {
public:
    // The keys of an answer when none are named: every key but the steps, the diagnosis and the
    // refused keys; typed only with typed keys.
    static TFields All(bool typed) noexcept;
    // The keys named in a comma-separated list, or nothing when the list is empty or names
    // an unknown key or an empty one; problem then says what is wrong.
    static std::optional<TFields> Parse(std::string_view list, std::string& problem);

    void Add(TKey key) noexcept { FKeys.set(static_cast<std::size_t>(key)); }
    [[nodiscard]] bool Has(TKey key) const noexcept {
        return FKeys.test(static_cast<std::size_t>(key));
    }
    // Whether the set holds the key or one after it. The keys follow the chain of operations,
    // so this tells whether the chain must go as far as the stage of the key.
    [[nodiscard]] bool HasFrom(TKey key) const noexcept {
        return (FKeys >> static_cast<std::size_t>(key)).any();
    }

private:
    std::bitset<KeyCount> FKeys;
};

} // namespace batch
