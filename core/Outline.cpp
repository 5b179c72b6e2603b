#include "core/Outline.h"

void TOutline::Clear() {
    FLevels.clear();
    FTextEnds.clear();
    FTexts.clear();
}

TTreeNode TOutline::AddChild(TTreeNode parent, std::string_view text) {
    const int level = parent.Id == 0 ? 1 : FLevels.at(parent.Id - 1) + 1;
    FTexts += text;
    FLevels.push_back(level);
    FTextEnds.push_back(FTexts.size());
    return TTreeNode{FLevels.size()};
}

TOutline::Item TOutline::operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : FTextEnds.at(index - 1);
    return {FLevels.at(index), FTexts.substr(begin, FTextEnds.at(index) - begin)};
}

std::string TOutline::Format() const {
    std::string text;
    for (std::size_t i = 0; i < Count(); ++i) {
        if (i > 0)
            text += ' ';
        const Item item = (*this)[i];
        text += std::to_string(item.Level) + ':' + item.Text;
    }
    return text;
}
