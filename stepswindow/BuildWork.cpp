/*
 * Replays a tree build to record its steps, then discards the tree.
 */
#include "stepswindow/BuildWork.h"

#include "core/UTree.h"

TBuildWork::TBuildWork(std::string_view postfix) : Postfix(postfix) {
    Steps.Reserve(Postfix);
    TTree tree;
    tree.BuildFromPostfix(Postfix, Steps);
}
