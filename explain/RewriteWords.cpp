#include "explain/RewriteWords.h"

#include "explain/Filled.h"
#include "explain/Utf8.h"

std::string TRewriteWords::Why(const TRuleMatch& match) {
    const std::string leaf = Utf8FromLatin1(std::string_view(&match.Leaf, 1));
    switch (match.Held) {
    case TRuleTest::LeftIsZero:
    case TRuleTest::LeftIsOne:
        return Filled(Tr("левый операнд — лист %1"), {leaf});
    case TRuleTest::RightIsZero:
    case TRuleTest::RightIsOne:
        return Filled(Tr("правый операнд — лист %1"), {leaf});
    case TRuleTest::SameLeaves:
        return Filled(Tr("оба операнда — лист %1"), {leaf});
    case TRuleTest::EitherIsZero:
        break;
    }
    // A test that held is told as the operand in which it held; this one names no operand.
    return Filled(Tr("один из операндов — лист %1"), {leaf});
}
