/*
 * Checks that the explaining words go through an installed catalogue and fall back to their
 * Russian source texts without one. The installed catalogue is state shared by the whole program,
 * so each test that sets it also takes it away again before its own catalogues are destroyed.
 */
#include "explain/Catalogue.h"
#include "explain/ConversionWords.h"
#include "explain/LevelWords.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

// A catalogue of a few sentences, which remembers what it was asked.
class TFewSentences final : public TCatalogue {
public:
    // A sentence that is not in the map comes back unchanged, so a test needs to list only those
    // it wants translated. The method is const, hence the mutable record of questions.
    std::string Translate(std::string_view context, std::string_view source) const override {
        FAsked.emplace_back(context, source);
        const auto found = FSentences.find({std::string(context), std::string(source)});
        return found == FSentences.end() ? std::string(source) : found->second;
    }

    std::map<std::pair<std::string, std::string>, std::string> FSentences;
    mutable std::vector<std::pair<std::string, std::string>> FAsked;
};

// Installs a catalogue for as long as this lives.
class TInstalled {
public:
    // Only the address is installed, so the catalogue has to outlive this object.
    explicit TInstalled(const TCatalogue& catalogue) : FBefore(InstallCatalogue(&catalogue)) {}
    // A copy would put the earlier catalogue back a second time, perhaps over one installed since.
    TInstalled(const TInstalled&) = delete;
    TInstalled& operator=(const TInstalled&) = delete;
    ~TInstalled() { InstallCatalogue(FBefore); }

private:
    const TCatalogue* FBefore;
};

TEST(Catalogue, without_one_the_words_are_the_russian_sources) {
    EXPECT_EQ(Translated("TConversionWords", "пробел — пропустить"), "пробел — пропустить");
    EXPECT_EQ(TConversionWords::Why(TConversionSteps("a+b*c"), 3),
              "* связывает сильнее, чем +: * в стек");
}

TEST(Catalogue, the_words_ask_it_in_their_class_and_fill_its_translation) {
    TFewSentences english;
    // The translation names %2 before %1 and uses %1 twice, so the words must be filled in by
    // number, not by order of appearance.
    english.FSentences[{"TConversionWords", "%1 связывает сильнее, чем %2: %1 в стек"}] =
        "%2 binds less tightly than %1: push %1";
    english.FSentences[{"TLevelWords", "Уровень %1: %2."}] = "Level %1: %2.";
    {
        const TInstalled installed(english);
        EXPECT_EQ(TConversionWords::Why(TConversionSteps("a+b*c"), 3),
                  "+ binds less tightly than *: push *");
        // Drops the questions asked by Why, so that the front one below comes from Meaning.
        english.FAsked.clear();
        // Only the frame of the sentence is in the map; the part put in for %2 has no translation
        // and stays Russian.
        EXPECT_EQ(TLevelWords::Meaning(1), "Level 1: от 3 до 5 операций, без скобок.");
        EXPECT_EQ(english.FAsked.front().first, "TLevelWords");
    }
    EXPECT_EQ(TConversionWords::Why(TConversionSteps("a+b*c"), 3),
              "* связывает сильнее, чем +: * в стек");
}

TEST(Catalogue, installing_one_gives_back_the_one_before) {
    TFewSentences first;
    TFewSentences second;
    EXPECT_EQ(InstallCatalogue(&first), nullptr);
    EXPECT_EQ(InstallCatalogue(&second), &first);
    // This also removes the pointer to second, which is about to go out of scope.
    EXPECT_EQ(InstallCatalogue(nullptr), &second);
}

} // namespace
