#pragma once

#include "core/UTree.h"
#include "platform/TreeView.h"
#include "platform/UpdateBracket.h"

#include <QImage>
#include <string>

// Outlines for the outline view's tests: deep chains, listed as the window lists them.

// A chain of operators, each the left operand of the one above it, levels deep.
inline std::string LeftDeep(int levels) {
    std::string postfix = "a ";
    for (int i = 0; i < levels; ++i)
        postfix += "a - ";
    return postfix;
}

// A chain of operators, each the right operand of the one above it, levels deep.
inline std::string RightDeep(int levels) {
    std::string postfix;
    for (int i = 0; i <= levels; ++i)
        postfix += "a ";
    return postfix + std::string(std::size_t(levels), '-');
}

// Lists the tree as the window's commands do.
inline void List(const TTree& tree, TTreeView& view) {
    const TUpdateBracket bracket(view.Items());
    tree.Display(view.Items());
    view.FullExpand();
}

// Whether the view paints anything but its background, as it does once it shows an item.
inline bool ShowsItems(TTreeView& view) {
    const QImage painted = view.grab().toImage().copy(view.viewport()->geometry());
    const QRgb background = view.viewport()->palette().color(QPalette::Base).rgb();
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixel(x, y) != background)
                return true;
    return false;
}
