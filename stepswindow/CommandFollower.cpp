#include "stepswindow/CommandFollower.h"

#include "platform/Edit.h"

#include <QPushButton>
#include <limits>

TCommandFollower::TCommandFollower(const TEdit& input, const QPushButton& convert,
                                   const QPushButton& simplify, const std::unique_ptr<TTree>& tree,
                                   QObject* parent)
    : QObject(parent), FInput(input), FTree(tree) {
    connect(&convert, &QPushButton::clicked, this, [this] {
        // The convert command reads the input box and leaves it as it was.
        FInfix = FInput.Text();
        FHasConverted = true;
        FSimplifications = 0;
        emit Converted();
    });
    connect(&simplify, &QPushButton::clicked, this, [this] {
        if (!FHasConverted)
            return;
        if (FSimplifications < std::numeric_limits<int>::max())
            ++FSimplifications;
        emit Simplified();
    });
}
