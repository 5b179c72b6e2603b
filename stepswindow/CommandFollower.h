#pragma once

#include <QObject>
#include <memory>
#include <string>

class TEdit;
class TTree;

// Follows what the main window's two commands produce without taking part in them: the window
// tells it when each command has finished. After a conversion it keeps the text that was
// converted, and it counts the simplifications that followed it. That is all it costs while
// nobody asks for the steps; they are worked out from these when asked for, as the conversion is
// deterministic and a second simplification rewrites nothing.
class TCommandFollower final : public QObject {
    Q_OBJECT
public:
    // The tree is the one that both commands work on.
    TCommandFollower(const TEdit& input, const std::unique_ptr<TTree>& tree, QObject* parent);

    // False before the first conversion.
    [[nodiscard]] bool HasConverted() const noexcept { return FHasConverted; }
    [[nodiscard]] const std::string& Infix() const noexcept { return FInfix; }
    // How many simplifications followed the last conversion.
    [[nodiscard]] int Simplifications() const noexcept { return FSimplifications; }
    // The commands' tree as they left it: as converted while no simplification has followed,
    // simplified after that. Null when there is none.
    [[nodiscard]] const TTree* Tree() const noexcept { return FTree.get(); }

    // The convert command has finished.
    void FollowConversion();
    // The simplify command has finished.
    void FollowSimplification();

signals:
    void Converted();
    void Simplified();

private:
    const TEdit& FInput;
    const std::unique_ptr<TTree>& FTree;
    bool FHasConverted = false;
    std::string FInfix;
    int FSimplifications = 0;
};
