#pragma once

#include <memory>
#include <string>
#include <vector>

// One attempt at a drill on an exercise, as each practice tab and the site's practice view take
// it: the moves go to the drill, the ones it takes are kept, and the last of them can be undone.
// A drill cannot go back, so an undo starts the drill again and makes the moves kept but the
// last; the mistakes and hints counted before it stay counted, and so does the undo.
template <class TDrill, class TMove> class TDrillAttempt {
public:
    void Start(const std::string& infix) {
        FInfix = infix;
        FDrill = std::make_unique<TDrill>(infix);
        FTaken.clear();
        FMistakes = FHints = FUndone = 0;
    }

    // The drill's answer: nothing for a move taken, else the cue that refuses it.
    auto Try(const TMove& move) {
        auto refusal = FDrill->Try(move);
        if (!refusal)
            FTaken.push_back(move);
        return refusal;
    }
    auto Hint() { return FDrill->Hint(); }
    // Undoes the last move taken, unless the drill is done or no move has been taken.
    bool Undo() {
        if (!FDrill || FDrill->Done() || FTaken.empty())
            return false;
        FMistakes += FDrill->Mistakes();
        FHints += FDrill->Hints();
        ++FUndone;
        FTaken.pop_back();
        FDrill = std::make_unique<TDrill>(FInfix);
        for (const TMove& move : FTaken)
            FDrill->Try(move);
        return true;
    }

    // Null before the first exercise.
    [[nodiscard]] const TDrill* Drill() const noexcept { return FDrill.get(); }
    [[nodiscard]] int Mistakes() const noexcept { return FMistakes + FDrill->Mistakes(); }
    [[nodiscard]] int Hints() const noexcept { return FHints + FDrill->Hints(); }
    [[nodiscard]] int Undone() const noexcept { return FUndone; }

private:
    std::string FInfix;
    std::unique_ptr<TDrill> FDrill;
    std::vector<TMove> FTaken;
    int FMistakes = 0;
    int FHints = 0;
    int FUndone = 0;
};
