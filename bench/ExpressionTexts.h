#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>

// Well-formed infix texts for the benchmarks, made by loops so that a million operands cost no
// deep recursion. The same arguments always give the same text.
namespace texts {

inline constexpr std::string_view Operands =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A random expression grown one operand at a time: before an operand some brackets may open,
// after it some of the open ones may close, and Finish closes the rest. A blank falls between
// two tokens now and then.
class TRandomExpression {
public:
    explicit TRandomExpression(std::uint32_t seed) : FRandom(seed) {}

    // The size of the text once finished.
    [[nodiscard]] std::size_t Size() const noexcept { return FText.size() + FDepth; }

    void AddOperand() {
        if (!FText.empty()) {
            Blank();
            FText += "+-*/"[FRandom() % 4];
        }
        while (Chance(25)) {
            Blank();
            FText += '(';
            ++FDepth;
        }
        Blank();
        FText += Operands[FRandom() % Operands.size()];
        while (FDepth > 0 && Chance(35)) {
            Blank();
            FText += ')';
            --FDepth;
        }
    }

    [[nodiscard]] std::string Finish() {
        FText.append(FDepth, ')');
        FDepth = 0;
        return std::move(FText);
    }

private:
    bool Chance(unsigned percent) { return FRandom() % 100 < percent; }
    void Blank() {
        if (Chance(10))
            FText += ' ';
    }

    std::mt19937 FRandom;
    std::string FText;
    std::size_t FDepth = 0;
};

inline constexpr std::uint32_t Seed = 20240611;

inline std::string RandomText(std::size_t operands) {
    TRandomExpression expression(Seed);
    for (std::size_t i = 0; i < operands; ++i)
        expression.AddOperand();
    return expression.Finish();
}

// A random text of the family above that just reaches the given size.
inline std::string RandomTextOfSize(std::size_t bytes) {
    TRandomExpression expression(Seed);
    while (expression.Size() < bytes)
        expression.AddOperand();
    return expression.Finish();
}

// a-b-c-...: every operator's left operand is the chain so far, so the tree is as deep as the
// text is long along its left edge.
inline std::string LeftDeepChain(std::size_t operands) {
    std::string text;
    for (std::size_t i = 0; i < operands; ++i) {
        if (i > 0)
            text += '-';
        text += Operands[i % Operands.size()];
    }
    return text;
}

// a-(b-(c-...)): the same depth along the right edge, with a bracket pair per level.
inline std::string RightDeepChain(std::size_t operands) {
    std::string text;
    for (std::size_t i = 0; i + 1 < operands; ++i) {
        text += Operands[i % Operands.size()];
        text += i + 2 < operands ? "-(" : "-";
    }
    if (operands > 0)
        text += Operands[(operands - 1) % Operands.size()];
    text.append(operands > 2 ? operands - 2 : 0, ')');
    return text;
}

enum class Family { Random, LeftDeep, RightDeep };

inline constexpr std::array Families{Family::Random, Family::LeftDeep, Family::RightDeep};
inline constexpr std::array<std::size_t, 4> OperandCounts{1'000, 10'000, 100'000, 1'000'000};

inline std::string_view Name(Family family) {
    switch (family) {
    case Family::Random:
        return "random";
    case Family::LeftDeep:
        return "left_deep";
    case Family::RightDeep:
        return "right_deep";
    }
    return {};
}

inline std::string Make(Family family, std::size_t operands) {
    switch (family) {
    case Family::Random:
        return RandomText(operands);
    case Family::LeftDeep:
        return LeftDeepChain(operands);
    case Family::RightDeep:
        return RightDeepChain(operands);
    }
    return {};
}

// The text of a family, made on first use and kept, as every stage reads the same texts.
inline const std::string& Text(Family family, std::size_t operands) {
    static std::map<std::pair<Family, std::size_t>, std::string> made;
    auto [entry, added] = made.try_emplace({family, operands});
    if (added)
        entry->second = Make(family, operands);
    return entry->second;
}

} // namespace texts
