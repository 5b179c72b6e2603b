#include "stepswindow/CommandFollower.h"

#include "platform/Edit.h"

#include <limits>

TCommandFollower::TCommandFollower(const TEdit& input, const std::unique_ptr<TTree>& tree,
                                   QObject* parent)
    : QObject(parent), FInput(input), FTree(tree) {}

void TCommandFollower::FollowConversion() {
    // The convert command reads the input box and leaves it as it was.
    FInfix = FInput.Text();
    FHasConverted = true;
    FSimplifications = 0;
    emit Converted();
}

void TCommandFollower::FollowSimplification() {
    if (!FHasConverted)
        return;
    if (FSimplifications < std::numeric_limits<int>::max())
        ++FSimplifications;
    emit Simplified();
}
