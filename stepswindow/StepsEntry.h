#pragma once

#include "stepswindow/CommandFollower.h"
#include "stepswindow/InputFollower.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstddef>
#include <memory>
#include <string_view>

class QAction;
class TEdit;
class TStepsWindow;
class TTree;
struct TConversionWork;
class TTreeView;

// The way from the main window to the steps window: the entry «Ход решения…» in the outline's
// context menu, with a shortcut that works anywhere in the main window. It opens the one steps
// window, or raises it when it is open, and keeps it up to date with the two commands, the input
// box and the keys that its filter swallows. The main
// window's controls are left as they are; only the outline gets its context menu.
class TStepsEntry final : public QObject {
    Q_OBJECT
public:
    // Away from the input box's editing keys and from anything that its key filter sees.
    static inline const QKeySequence Shortcut{Qt::Key_F9};

    // Installs the entry on the outline; it lives as long as the outline does. The commands'
    // signals Converted and Simplified say that a command has finished, and KeyRefused that the
    // key filter swallowed a key; the tree is the one that
    // the two commands work on, which the steps window reads but never changes.
    template <class TCommands>
    static TStepsEntry& Install(TTreeView& outline, const TEdit& input, const TCommands& commands,
                                const std::unique_ptr<TTree>& tree) {
        auto& entry = *new TStepsEntry(outline, input, tree);
        connect(&commands, &TCommands::Converted, entry.FFollower,
                &TCommandFollower::FollowConversion);
        connect(&commands, &TCommands::Simplified, entry.FFollower,
                &TCommandFollower::FollowSimplification);
        connect(&commands, &TCommands::KeyRefused, entry.FInput, &TInputFollower::FollowRefusal);
        return entry;
    }

    [[nodiscard]] QAction& Action() const noexcept { return *FAction; }
    // The steps window while it is open, nullptr otherwise.
    [[nodiscard]] TStepsWindow* Window() const noexcept;
    void Open();
    // Opens the window on the conversion of a well-formed text with the given step selected.
    // A text other than the one the main window converted last is shown until the main window's
    // next command replaces it. Asked for from another window, `from`, the steps window leaves
    // `keep`, the part of it on the screen that the learner works with, uncovered: it opens beside
    // that window rather than beside the main one, and if open already where it covers that
    // part, it moves off it.
    void OpenAtConversionStep(std::string_view infix, std::size_t step,
                              const QWidget* from = nullptr, const QRect& keep = {});

private:
    TStepsEntry(TTreeView& outline, const TEdit& input, const std::unique_ptr<TTree>& tree);
    void Create();
    void Reveal(const QWidget* from = nullptr, const QRect& keep = {});
    void ShowCommands();
    void ShowConversion();
    void ShowSimplification();

    QWidget& FOwner;
    QAction* FAction;
    TCommandFollower* FFollower;
    TInputFollower* FInput;
    QPointer<TStepsWindow> FWindow;
    // The work shown while the window is open; let go when it closes.
    std::shared_ptr<const TConversionWork> FConversion;
    // FConversion is of a text that the commands did not convert last, and has no simplification.
    bool FShowsOther = false;
};
