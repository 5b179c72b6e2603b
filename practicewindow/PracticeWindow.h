#pragma once

#include "practice/ExerciseGenerator.h"
#include "practice/PracticeSession.h"
#include "practicewindow/SessionStore.h"

#include <QElapsedTimer>
#include <QSize>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QTimer;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TBuildPractice;
class TSessionTable;
class TConversionPractice;
class TSimplifyPractice;
class TMessageLabel;
class TValueLabel;

// «Тренировка»: a window beside the main one in which the learner converts an exercise to
// postfix text, builds its tree and simplifies it, move by move, each move checked. Exercises are
// generated at the level chosen («Новое упражнение») or taken from the main window's input
// («Своё выражение»). Each finished exercise says its result, mistakes, hints, moves undone and
// time, and the summary table counts them by drill and level, with the solutions shown and the work
// of the exercises left unfinished, over every sitting: it is kept in the program's data folder
// (TSessionStore) and can be saved as CSV. Escape, Ctrl+W and «Закрыть» close it, and an exercise
// left unfinished then is resumed the next time; it is deleted when closed.
class TPracticeWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize WantedSize{760, 600};

    explicit TPracticeWindow(QWidget* owner = nullptr);
    ~TPracticeWindow() override;

    // Practises a well-formed text; level 0 for the learner's own.
    void SetExercise(const std::string& infix, int level);
    // A generated exercise of the level chosen.
    void NewExercise();
    // Practises the exercise left unfinished when the window last closed, if one was; false if
    // none was.
    bool ResumeLeft();
    // Writes the summary table to the file as CSV, and says where, or why not.
    void SaveSummary(const QString& path);
    // Practises the text if it is well formed; otherwise says why and practises a generated
    // exercise instead.
    void TryOwn(const std::string& infix);
    // Writes a worksheet of `count` exercises of the level chosen, from a new seed, to the PDF
    // file, and says where, or why not; its answer key after the exercises, or apart, in a file
    // beside it named after it («лист-ответы.pdf»), so that the key can stay with the teacher.
    void PrintSheet(const QString& path, int count, bool keyApart = false);
    // Before it is first shown: beside the window given.
    void PlaceBeside(const QWidget& owner);

    [[nodiscard]] QTabWidget& Tabs() const noexcept { return *FTabs; }
    [[nodiscard]] TConversionPractice& Conversion() const noexcept { return *FConversion; }
    [[nodiscard]] TBuildPractice& Build() const noexcept { return *FBuild; }
    [[nodiscard]] TSimplifyPractice& Simplification() const noexcept { return *FSimplification; }
    [[nodiscard]] QSpinBox& Level() const noexcept { return *FLevel; }
    [[nodiscard]] QPushButton& NewButton() const noexcept { return *FNew; }
    [[nodiscard]] QPushButton& OwnButton() const noexcept { return *FOwn; }
    // «Начать заново»: the same exercise from its start, in every drill.
    [[nodiscard]] QPushButton& RestartButton() const noexcept { return *FRestart; }
    // «Печать листа…»: asks for the number of exercises, where the key goes and the file, then
    // PrintSheet.
    [[nodiscard]] QPushButton& PrintButton() const noexcept { return *FPrint; }
    [[nodiscard]] const std::string& Exercise() const noexcept { return FExercise; }
    [[nodiscard]] TMessageLabel& Message() const noexcept { return *FMessage; }
    [[nodiscard]] TSessionTable& Summary() const noexcept { return *FSummary; }
    [[nodiscard]] QPushButton& SaveSummaryButton() const noexcept { return *FSaveSummary; }
    // The time of the drill in front, and «Показывать время», which hides it.
    [[nodiscard]] TValueLabel& Clock() const noexcept { return *FClock; }
    [[nodiscard]] QCheckBox& ShowClockBox() const noexcept { return *FShowClock; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

signals:
    // «Своё выражение» was asked for: whoever opened the window answers with TryOwn.
    void OwnWanted();
    // «Показать ход решения» was pressed: whoever opened the window shows the conversion drill's
    // text at its step.
    void StepsWanted();

private:
    void AskForSheet();
    // Adds the time since the last call to the drill in front, and starts timing the one in front
    // now.
    void Bank();
    void ShowClock();
    void Finish(TDrillKind kind, int mistakes, int hints, int undone, const QString& result);
    void ShowSummary();
    // Counts the work of the drills of the exercise that are not finished, then keeps the session
    // with the exercise as the one left when `keepLeft` and a drill is unfinished.
    void LeaveExercise(bool keepLeft);

    std::optional<TExerciseGenerator> FGenerator;
    int FGeneratorLevel = 0;
    std::string FExercise;
    int FExerciseLevel = 0;
    // The time spent on each drill of the exercise: a drill's time runs only while its tab is
    // the one in front, in the active window.
    std::array<qint64, 3> FSpent{};
    QElapsedTimer FFront;
    // The tab whose time runs since FFront started; -1 for none.
    int FFrontTab = -1;
    TPracticeSession FSession;
    std::optional<TSessionStore::TLeft> FLeft;

    QSpinBox* FLevel;
    QPushButton* FNew;
    QPushButton* FOwn;
    QPushButton* FRestart;
    QPushButton* FPrint;
    TValueLabel* FExerciseLabel;
    TMessageLabel* FMessage;
    QTabWidget* FTabs;
    TConversionPractice* FConversion;
    TBuildPractice* FBuild;
    TSimplifyPractice* FSimplification;
    TValueLabel* FClock;
    QCheckBox* FShowClock;
    QTimer* FTick;
    TSessionTable* FSummary;
    QPushButton* FSaveSummary;
    QPushButton* FClose;
};
