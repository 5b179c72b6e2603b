#include "explain/RewriteWords.h"

QString TRewriteWords::Why(const TRuleMatch& match) {
    const QString leaf(QChar::fromLatin1(match.Leaf));
    switch (match.Held) {
    case TRuleTest::LeftIsZero:
    case TRuleTest::LeftIsOne:
        return tr("левый операнд — лист %1").arg(leaf);
    case TRuleTest::RightIsZero:
    case TRuleTest::RightIsOne:
        return tr("правый операнд — лист %1").arg(leaf);
    case TRuleTest::SameLeaves:
        return tr("оба операнда — лист %1").arg(leaf);
    case TRuleTest::EitherIsZero:
        break;
    }
    // A test that held is told as the operand in which it held; this one names no operand.
    return tr("один из операндов — лист %1").arg(leaf);
}
