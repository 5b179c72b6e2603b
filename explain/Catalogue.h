#pragma once

#include <string>
#include <string_view>

// Where the sentences of Qt-free code find their language: a catalogue gives a sentence's
// translation by its context and its Russian source text, as velmora_en.ts pairs them. The windows
// install one that asks Qt's translators; a build without Qt installs one made from a table.
class TCatalogue {
public:
    TCatalogue() = default;
    TCatalogue(const TCatalogue&) = delete;
    TCatalogue& operator=(const TCatalogue&) = delete;
    virtual ~TCatalogue() = default;

    // The translation of `source` in `context`, UTF-8; the source itself when there is none.
    [[nodiscard]] virtual std::string Translate(std::string_view context,
                                                std::string_view source) const = 0;
};

// Makes `catalogue` the one that Translated asks, or none, and returns the one installed before,
// for whoever installs it to put back. The catalogue must live for as long as it is installed.
const TCatalogue* InstallCatalogue(const TCatalogue* catalogue);

// A sentence in the installed catalogue's language; with none installed, the Russian source.
[[nodiscard]] std::string Translated(std::string_view context, std::string_view source);

// Gives a class of Qt-free code its sentences, as Q_DECLARE_TR_FUNCTIONS gives a Qt class
// tr(): Tr("…") is the sentence, translated in the class's context. lupdate reads the two names as
// Qt's own (translations/CMakeLists.txt tells it so), so that each sentence enters velmora_en.ts
// under the class's name.
#define VELMORA_DECLARE_TR_FUNCTIONS(context)                                                      \
    [[nodiscard]] static std::string Tr(std::string_view source) {                                 \
        return Translated(#context, source);                                                       \
    }
