/*
 * Produces the text of the simplification table one piece at a time, headings from Title and
 * values from Cell. Both switch over the same column numbers, so a new column needs a case in
 * each. Nothing is kept between calls: Cell asks the steps for the rewrite and has the word
 * classes put the reason and the place into words.
 */
#include "explain/SimplificationTable.h"

#include "explain/Filled.h"
#include "explain/PlaceWords.h"
#include "explain/RewriteWords.h"

std::string TSimplificationTable::Title(int column) {
    switch (column) {
    case NumberColumn:
        return Tr("№");
    case RuleColumn:
        return Tr("Правило");
    case WhyColumn:
        return Tr("Почему");
    case WhereColumn:
        return Tr("Где");
    case BeforeColumn:
        return Tr("Было");
    case AfterColumn:
        return Tr("Стало");
    default:
        return {};
    }
}

std::string TSimplificationTable::Cell(const TSimplificationSteps& steps,
                                       const TRewritePlaces& places, std::size_t rewrite,
                                       int column) {
    // At checks the rewrite for every column alike.
    const std::size_t at = steps.At(rewrite);
    switch (column) {
    case NumberColumn:
        // Rewrites are counted from 0 and shown from 1, so rewrite 0 reads "1".
        return std::to_string(rewrite + 1);
    case RuleColumn:
        return TSimplificationSteps::Label(steps.Rule(rewrite));
    case WhyColumn:
        return TRewriteWords::Why(steps.Match(rewrite));
    case WhereColumn: {
        const std::string item = TPlaceWords::Item(at);
        // The comparison keeps Path from being asked for a rewrite that places does not hold.
        return rewrite < places.Count()
                   ? Filled(Tr("%1, %2"), {TPlaceWords::Path(places.Path(rewrite)), item})
                   : item;
    }
    case BeforeColumn:
        return std::string(steps.Before(rewrite));
    case AfterColumn:
        return std::string(steps.After(rewrite));
    default:
        return {};
    }
}
