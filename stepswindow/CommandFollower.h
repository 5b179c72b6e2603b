#pragma once

#include <QObject>
#include <string>

class QPushButton;
class TEdit;

// Follows the main window's two commands without taking part in them. Its slots run after the
// commands' own handlers, as they are connected later: after a conversion it keeps the text
// that was converted, and it counts the simplifications that followed it. That is all it costs
// while nobody asks for the steps; they are worked out from these when asked for, as the
// conversion is deterministic and a second simplification rewrites nothing.
class TCommandFollower final : public QObject {
    Q_OBJECT
public:
    TCommandFollower(const TEdit& input, const QPushButton& convert, const QPushButton& simplify,
                     QObject* parent);

    // False before the first conversion.
    [[nodiscard]] bool HasConverted() const noexcept { return FHasConverted; }
    [[nodiscard]] const std::string& Infix() const noexcept { return FInfix; }
    // How many simplifications followed the last conversion.
    [[nodiscard]] int Simplifications() const noexcept { return FSimplifications; }

signals:
    void Converted();
    void Simplified();

private:
    const TEdit& FInput;
    bool FHasConverted = false;
    std::string FInfix;
    int FSimplifications = 0;
};
