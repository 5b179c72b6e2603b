/*
 * Names the keys of an answer and builds sets of them, by default or from a list. A name's
 * position in the table equals its key's enum value and its bit in the set, so the table must keep
 * the order of TKey.
 */
#include "cli/Fields.h"

#include "cli/Messages.h"

#include <array>

namespace batch {

namespace {

constexpr std::array<std::string_view, KeyCount> Names{
    "input",
    "typed",
    "refused",
    "enabled",
    "diagnosis",
    "postfix",
    "conversion_steps",
    "build_steps",
    "outline",
    "infix",
    "simplification_steps",
    "simplified_outline",
    "simplified_infix",
};

} // namespace

std::string_view KeyName(TKey key) noexcept {
    return Names[static_cast<std::size_t>(key)];
}

TFields TFields::All(bool typed) noexcept {
    TFields fields;
    fields.FKeys.set();
    for (const TKey key : {TKey::Refused, TKey::Diagnosis, TKey::ConversionSteps, TKey::BuildSteps,
                           TKey::SimplificationSteps})
        fields.FKeys.reset(static_cast<std::size_t>(key));
    if (!typed)
        fields.FKeys.reset(static_cast<std::size_t>(TKey::Typed));
    return fields;
}

std::optional<TFields> TFields::Parse(std::string_view list, std::string& problem) {
    if (list.empty()) {
        problem = "--fields needs at least one key";
        return std::nullopt;
    }
    TFields fields;
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        // A trailing comma, as in "infix,", leaves an empty list for the next pass, which ends
        // here.
        if (name.empty()) {
            problem = "--fields has an empty key";
            return std::nullopt;
        }
        std::size_t index = 0;
        while (index < Names.size() && Names[index] != name)
            ++index;
        if (index == Names.size()) {
            problem = "unknown key " + Quoted(name, TQuoting::Always);
            return std::nullopt;
        }
        // A key named twice sets the same bit, and the order of the list is lost.
        fields.FKeys.set(index);
        if (comma == std::string_view::npos)
            return fields;
        // From "input,infix" this leaves "infix"; the last name has no comma and returns above.
        list.remove_prefix(comma + 1);
    }
}

} // namespace batch
