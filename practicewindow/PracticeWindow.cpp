/*
 * Runs one exercise through three drills and keeps account of the work. SetExercise closes the
 * books on the previous exercise, hands the new text to all three drills and restarts their times.
 * While the learner works, Bank credits elapsed time to the tab in front, and each drill's
 * Finished signal reaches Finish, which records the result. LeaveExercise records what was not
 * finished when the exercise is replaced or the window goes away. Both write the session to the
 * store at once and refresh the summary table.
 */
#include "practicewindow/PracticeWindow.h"

#include "core/UTree.h"
#include "explain/InputWords.h"
#include "explain/LevelWords.h"
#include "explain/PracticeWords.h"
#include "input/Diagnosis.h"
#include "practice/ExerciseLevels.h"
#include "practicewindow/BuildPractice.h"
#include "practicewindow/ConversionPractice.h"
#include "practicewindow/DrillFeedback.h"
#include "practicewindow/SessionTable.h"
#include "practicewindow/SimplifyPractice.h"
#include "widgets/FlowLayout.h"
#include "widgets/KeyHint.h"
#include "widgets/MessageLabel.h"
#include "widgets/Placement.h"
#include "widgets/ValueLabel.h"
#include "worksheet/Worksheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

// The session and the exercise left over are read from the store here, so the table can show
// earlier sittings and ResumeLeft has its exercise before anything is set. The drills are created
// without a parent because addTab gives them one.
TPracticeWindow::TPracticeWindow(QWidget* owner)
    // Like the steps window: the owner's, not modal, kept above the owner.
    : QWidget(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      FSession(TSessionStore::Session()), FLeft(TSessionStore::Left()), FLevel(new QSpinBox(this)),
      FNew(new QPushButton(tr("&Новое упражнение"), this)),
      FOwn(new QPushButton(tr("&Своё выражение"), this)),
      FRestart(new QPushButton(tr("На&чать заново"), this)),
      FPrint(new QPushButton(tr("Печать листа…"), this)),
      FExerciseLabel(new TValueLabel(tr("Упражнение"), Qt::ElideRight, this)),
      FMessage(new TMessageLabel(tr("Сообщение"), this)), FTabs(new QTabWidget(this)),
      FConversion(new TConversionPractice), FBuild(new TBuildPractice),
      FSimplification(new TSimplifyPractice),
      FClock(new TValueLabel(tr("Время"), Qt::ElideRight, this)),
      FShowClock(new QCheckBox(tr("Показывать &время"), this)), FTick(new QTimer(this)),
      FSummary(new TSessionTable(this)),
      FSaveSummary(new QPushButton(tr("Сохранить &итоги…"), this)),
      FClose(new QPushButton(tr("&Закрыть"), this)) {
    setWindowTitle(tr("Тренировка"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);

    FLevel->setRange(1, int(ExerciseLevels.size()));
    FLevel->setAccessibleName(tr("Уровень"));
    const auto sayLevel = [this](int level) {
        FLevel->setToolTip(QString::fromStdString(TLevelWords::Meaning(level)));
        FLevel->setAccessibleDescription(FLevel->toolTip());
    };
    // Setting the range has already moved the box from 0 to 1, before the signal is connected, so
    // the first level's description is filled in by hand.
    sayLevel(FLevel->value());
    connect(FLevel, &QSpinBox::valueChanged, this, sayLevel);
    auto* levelLabel = new QLabel(tr("&Уровень:"), this);
    levelLabel->setBuddy(FLevel);
    FNew->setAccessibleName(tr("Новое упражнение"));
    FOwn->setAccessibleName(tr("Своё выражение"));
    FOwn->setToolTip(tr("Упражнение из поля ввода главного окна"));
    FRestart->setAccessibleName(tr("Начать заново"));
    FRestart->setToolTip(KeyHint(tr("То же упражнение с начала, во всех частях"),
                                 {QKeySequence::mnemonic(FRestart->text())}));
    FPrint->setAccessibleName(tr("Печать листа"));
    FPrint->setToolTip(tr("Лист упражнений выбранного уровня с ответами, в файл PDF"));
    FClose->setAccessibleName(tr("Закрыть"));
    FSaveSummary->setAccessibleName(tr("Сохранить итоги"));
    FSaveSummary->setToolTip(tr("Итоги занятий таблицей в файл CSV, для учителя"));

    FTabs->setAccessibleName(tr("Части тренировки"));
    // The order of the tabs must match the values of TDrillKind: FSpent is indexed by tab number
    // in Bank and ShowClock but by kind in LeaveExercise and Finish. Reordering the tabs alone
    // would credit time to the wrong drill.
    FTabs->addTab(FConversion, tr("&Преобразование"));
    FTabs->addTab(FBuild, tr("Построение &дерева"));
    FTabs->addTab(FSimplification, tr("Упр&ощение"));

    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged. When it fires later, FFrontTab still names the old tab, so Bank credits the
    // time to that one before it moves on.
    connect(FTabs, &QTabWidget::currentChanged, this, [this] {
        Bank();
        // The move keys follow the tab, unless the tabs are being turned on the tab bar itself.
        const QWidget* focus = QApplication::focusWidget();
        if (focus && focus != FTabs->tabBar() && isAncestorOf(focus))
            FTabs->currentWidget()->setFocus();
    });

    // The level and its box stay together; the commands wrap onto more lines rather than widen
    // the window.
    auto* level = new QWidget(this);
    auto* levelRow = new QHBoxLayout(level);
    levelRow->setContentsMargins(0, 0, 0, 0);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(FLevel);
    auto* commands = new TFlowLayout;
    commands->addWidget(level);
    commands->addWidget(FNew);
    commands->addWidget(FOwn);
    commands->addWidget(FRestart);
    commands->addWidget(FPrint);
    auto* exercise = new QHBoxLayout;
    exercise->addWidget(new QLabel(tr("Упражнение:"), this));
    exercise->addWidget(FExerciseLabel, 1);
    exercise->addWidget(FClock);
    exercise->addWidget(FShowClock);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FSummary, 1);
    auto* bottomButtons = new QVBoxLayout;
    bottomButtons->addStretch();
    bottomButtons->addWidget(FSaveSummary);
    bottomButtons->addWidget(FClose);
    bottom->addLayout(bottomButtons);
    auto* column = new QVBoxLayout(this);
    column->addLayout(commands);
    column->addLayout(exercise);
    column->addWidget(FMessage);
    column->addWidget(FTabs, 1);
    column->addLayout(bottom);

    // The time of the drill in front, as it runs; a learner whom a clock hurries can hide it.
    FShowClock->setChecked(true);
    FShowClock->setAccessibleName(tr("Показывать время"));
    // Hiding the clock changes nothing in the timing, which Bank does from FFront.
    connect(FShowClock, &QCheckBox::toggled, FClock, &QWidget::setVisible);
    // The timer just redraws the clock each second. A late or lost tick costs no time, since the
    // value is read from the elapsed timer.
    FTick->setInterval(1000);
    connect(FTick, &QTimer::timeout, this, &TPracticeWindow::ShowClock);
    FTick->start();

    auto* close = new QShortcut(this);
    close->setKeys({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(FClose, &QPushButton::clicked, this, &QWidget::close);
    FClose->setToolTip(
        KeyHint(tr("Закрыть окно"), QList{QKeySequence::mnemonic(FClose->text())} + close->keys()));
    connect(FNew, &QPushButton::clicked, this, [this] {
        // NewExercise leaves the message as it is, because TryOwn also calls it and has its own
        // text to show, so an old message is cleared here.
        FMessage->SetMessage({});
        NewExercise();
    });
    connect(FOwn, &QPushButton::clicked, this, &TPracticeWindow::OwnWanted);
    connect(FRestart, &QPushButton::clicked, this, [this] {
        // The exercise passes through LeaveExercise like any other replacement, so unfinished work
        // is counted before the drills start again.
        SetExercise(FExercise, FExerciseLevel);
        FTabs->currentWidget()->setFocus();
    });
    connect(FConversion, &TConversionPractice::StepsWanted, this, [this] {
        // The steps window shows the whole conversion: the drill's solution is shown.
        FSession.ShowSolution(TDrillKind::Conversion, FExerciseLevel);
        // The shown solution is stored before the signal goes out, so it is on record whatever the
        // receiver does with it.
        TSessionStore::Keep(FSession, FLeft);
        ShowSummary();
        emit StepsWanted();
    });
    connect(FSaveSummary, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, tr("Сохранить итоги"), QDir::home().filePath(tr("итоги.csv")), tr("CSV (*.csv)"));
        if (!path.isEmpty())
            SaveSummary(path);
    });
    connect(FPrint, &QPushButton::clicked, this, &TPracticeWindow::AskForSheet);
    connect(FConversion, &TConversionPractice::Finished, this, [this] {
        Finish(TDrillKind::Conversion, FConversion->Mistakes(), FConversion->Hints(),
               FConversion->Undone(), QString::fromLatin1(FConversion->Drill()->Written()));
    });
    connect(FBuild, &TBuildPractice::Finished, this, [this] {
        Finish(TDrillKind::Build, FBuild->Mistakes(), FBuild->Hints(), FBuild->Undone(),
               QString::fromStdString(TPracticeWords::Tree(FBuild->Drill()->Tree(0))));
    });
    connect(FSimplification, &TSimplifyPractice::Finished, this, [this] {
        // The final tree is worked out afresh from the drill's postfix text and simplified in one
        // go, rather than taken from the drill's own state.
        TTree tree;
        tree.BuildFromPostfix(FSimplification->Drill()->Postfix());
        tree.Simplify();
        Finish(TDrillKind::Simplification, FSimplification->Mistakes(), FSimplification->Hints(),
               FSimplification->Undone(), QString::fromStdString(TPracticeWords::Tree(tree)));
    });
    // «Дальше» leads from each drill to the next on the same exercise, and from the last to a new
    // exercise.
    const std::array<QWidget*, 3> drills{FConversion, FBuild, FSimplification};
    const std::array<TDrillFeedback*, 3> feedbacks{&FConversion->Feedback(), &FBuild->Feedback(),
                                                   &FSimplification->Feedback()};
    for (std::size_t drill = 0; drill < drills.size(); ++drill) {
        // The index and the array are captured by value because both are gone when the button is
        // pressed. From drill 0 the button leads to tab 1; from drill 2 it sets a new exercise
        // first, then (2 + 1) % 3 = 0 leads back to the conversion tab.
        connect(&feedbacks[drill]->NextButton(), &QPushButton::clicked, this,
                [this, drill, drills] {
                    if (drill + 1 == drills.size()) {
                        FMessage->SetMessage({});
                        NewExercise();
                    }
                    FTabs->setCurrentWidget(drills[(drill + 1) % drills.size()]);
                    FTabs->currentWidget()->setFocus();
                });
    }
    resize(WantedSize);
    ShowSummary();
}

// Closed with the program, the window is deleted without a close event.
TPracticeWindow::~TPracticeWindow() {
    // The child widgets are still alive here, as the QWidget destructor deletes them later, so the
    // drills can be read. After a normal close FExercise is empty and this returns at once.
    LeaveExercise(true);
}

// A spontaneous show comes from the window system, such as a restore after minimising, and leaves
// the focus where the learner had it.
void TPracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The move keys work as soon as the window opens, and the focus shows where they go, as it
    // would after Tab.
    if (!event->spontaneous()) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        FTabs->currentWidget()->setFocus();
    }
}

void TPracticeWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activation changes when the learner turns to another window or comes back, so Bank stops or
    // restarts the running time.
    if (event->type() == QEvent::ActivationChange)
        Bank();
}

// With tab 0 in front for 5000 ms and a switch to tab 1, FSpent[0] grows by 5000, FFrontTab
// becomes 1 and FFront restarts from zero. In an inactive window FFrontTab becomes -1, so the next
// call adds nothing for the time away. Calling it often is harmless, as each stretch is added
// once.
void TPracticeWindow::Bank() {
    if (FFrontTab >= 0)
        FSpent[std::size_t(FFrontTab)] += FFront.elapsed();
    FFrontTab = isActiveWindow() ? FTabs->currentIndex() : -1;
    FFront.start();
    ShowClock();
}

void TPracticeWindow::ShowClock() {
    const int tab = FTabs->currentIndex();
    // The stretch still running is added for display without being banked: 65000 ms banked and
    // 2000 ms running show as 1:07.
    const qint64 spent = FSpent[std::size_t(tab)] + (tab == FFrontTab ? FFront.elapsed() : 0);
    FClock->SetValue(QTime(0, 0).addMSecs(int(spent)).toString("m:ss"));
}

void TPracticeWindow::closeEvent(QCloseEvent* event) {
    LeaveExercise(true);
    // Its work is counted: the deletion that follows leaves nothing more.
    FExercise.clear();
    QWidget::closeEvent(event);
}

void TPracticeWindow::LeaveExercise(bool keepLeft) {
    if (FExercise.empty())
        return;
    // Brings the running drill's time into FSpent before the figures are read below.
    Bank();
    const auto leave = [this](TDrillKind kind, const auto& practice) {
        // A finished drill was already recorded by Finish, so counting it here would enter it
        // twice.
        if (!practice.Drill() || practice.Drill()->Done())
            return false;
        FSession.Leave(kind, FExerciseLevel, practice.Mistakes(), practice.Hints(),
                       practice.Undone(), FSpent[std::size_t(kind)]);
        return true;
    };
    // In the two lines below, the call stands to the left of the || so that it runs even when an
    // earlier drill was unfinished. The other way round, short-circuiting would skip it and lose
    // that drill's work.
    bool unfinished = leave(TDrillKind::Conversion, *FConversion);
    unfinished = leave(TDrillKind::Build, *FBuild) || unfinished;
    unfinished = leave(TDrillKind::Simplification, *FSimplification) || unfinished;
    // Whatever was left before is dropped first, so an exercise that is replaced or fully finished
    // is not offered again.
    FLeft.reset();
    if (keepLeft && unfinished)
        FLeft = TSessionStore::TLeft{FExercise, FExerciseLevel};
    TSessionStore::Keep(FSession, FLeft);
    ShowSummary();
}

bool TPracticeWindow::ResumeLeft() {
    if (!FLeft)
        return false;
    // A copy, because SetExercise can reach LeaveExercise, which resets FLeft and would leave a
    // reference dangling. In a new window LeaveExercise returns early, so FLeft stays set and is
    // stored again with each result until this exercise is left.
    const TSessionStore::TLeft left = *FLeft;
    SetExercise(left.Exercise, left.Level);
    FMessage->SetMessage(tr("Продолжаем упражнение, не законченное в прошлый раз."));
    return true;
}

void TPracticeWindow::SaveSummary(const QString& path) {
    QSaveFile file(path);
    // The byte order mark tells spreadsheets that the file is UTF-8.
    const QByteArray bytes = "\xEF\xBB\xBF" + FSummary->Csv().toUtf8();
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed open, a
    // short write or a failed commit leaves an existing file untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        FMessage->SetMessage(tr("Итоги сохранены: %1.").arg(QDir::toNativeSeparators(path)));
    else
        FMessage->SetMessage(tr("Итоги не сохранены: %1").arg(file.errorString()));
}

void TPracticeWindow::SetExercise(const std::string& infix, int level) {
    // Must come before the members change, since it records the old exercise under the old level.
    // On a restart infix refers to FExercise itself, so LeaveExercise must not clear that string.
    LeaveExercise(false);
    FExercise = infix;
    FExerciseLevel = level;
    FExerciseLabel->SetValue(QString::fromLatin1(infix));
    FConversion->SetExercise(infix);
    FBuild->SetExercise(infix);
    FSimplification->SetExercise(infix);
    FSpent.fill(0);
    // With no tab in front, the Bank call below adds nothing to the fresh totals and simply starts
    // the time of the current tab, if the window is active.
    FFrontTab = -1;
    Bank();
}

void TPracticeWindow::NewExercise() {
    const int level = FLevel->value();
    // The generator is kept while the level stays the same, so each press takes the next exercise
    // of one sequence. A changed level starts a new generator with a new random seed.
    if (!FGenerator || FGeneratorLevel != level) {
        FGenerator.emplace(QRandomGenerator::global()->generate64(), level);
        FGeneratorLevel = level;
    }
    SetExercise(FGenerator->Next(), level);
}

void TPracticeWindow::TryOwn(const std::string& infix) {
    // The input is checked here because SetExercise relies on well-formed text.
    const TDiagnosis diagnosis = Diagnose(infix);
    if (diagnosis.WellFormed) {
        FMessage->SetMessage({});
        SetExercise(infix, 0);
        return;
    }
    NewExercise();
    FMessage->SetMessage(tr("Своё выражение не подходит: %1. Вместо него — упражнение уровня %2.")
                             .arg(QString::fromStdString(TInputWords::Diagnosis(diagnosis)))
                             .arg(FLevel->value()));
}

void TPracticeWindow::AskForSheet() {
    bool ok = false;
    // Proposes 10 exercises and accepts 1 to TWorksheet::MaxCount. Cancelling this or either later
    // dialog ends the request with nothing written.
    const int count = QInputDialog::getInt(this, tr("Печать листа"),
                                           tr("Сколько упражнений уровня %1?").arg(FLevel->value()),
                                           10, 1, TWorksheet::MaxCount, 1, &ok);
    if (!ok)
        return;
    const QStringList keys{tr("В том же файле, с новой страницы"),
                           tr("Отдельным файлом, для учителя")};
    const QString key =
        QInputDialog::getItem(this, tr("Печать листа"), tr("Ответы:"), keys, 0, false, &ok);
    if (!ok)
        return;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Печать листа"), QDir::home().filePath(tr("лист.pdf")), tr("PDF (*.pdf)"));
    if (!path.isEmpty())
        PrintSheet(path, count, key == keys.back());
}

void TPracticeWindow::PrintSheet(const QString& path, int count, bool keyApart) {
    // A seed that fits the footer's few digits, yet makes sheets enough for every class.
    const std::uint64_t seed = QRandomGenerator::global()->bounded(1'000'000'000u);
    const QFileInfo sheet(path);
    // The key goes into the sheet's own folder. Just the last suffix is dropped, so лист.pdf gives
    // лист-ответы.pdf and лист.1.pdf gives лист.1-ответы.pdf. The path stays null when the key
    // belongs in the sheet's file.
    const QString keyPath =
        keyApart ? sheet.dir().filePath(tr("%1-ответы.pdf").arg(sheet.completeBaseName()))
                 : QString();
    QString error;
    if (TWorksheet::Write(path, count, FLevel->value(), seed, &error, keyPath)) {
        QString message = tr("Лист сохранён: %1 (уровень %2, зерно %3).")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(FLevel->value())
                              .arg(seed);
        if (keyApart)
            message += u' ' + tr("Ответы: %1.").arg(QDir::toNativeSeparators(keyPath));
        FMessage->SetMessage(message);
    } else {
        FMessage->SetMessage(tr("Лист не сохранён: %1").arg(error));
    }
}

void TPracticeWindow::Finish(TDrillKind kind, int mistakes, int hints, int undone,
                             const QString& result) {
    // Banks the time up to the last move, so the figure read next is complete. If the drill's tab
    // stays in front, time goes on being added to FSpent, but the recorded value is already taken.
    Bank();
    const qint64 taken = FSpent[std::size_t(kind)];
    FSession.Add(kind, FExerciseLevel, mistakes, hints, undone, taken);
    TSessionStore::Keep(FSession, FLeft);
    const QString message = tr("Готово: %1\nОшибок: %2, подсказок: %3, отменённых ходов: %4, "
                               "время: %5.")
                                .arg(result)
                                .arg(mistakes)
                                .arg(hints)
                                .arg(undone)
                                .arg(QTime(0, 0).addMSecs(int(taken)).toString("m:ss"));
    TDrillFeedback* feedback = kind == TDrillKind::Conversion ? &FConversion->Feedback()
                               : kind == TDrillKind::Build    ? &FBuild->Feedback()
                                                              : &FSimplification->Feedback();
    // The move taker clears the feedback message before it reports the last move, so the result
    // set here stays visible.
    feedback->SetMessage(message);
    ShowSummary();
}

void TPracticeWindow::ShowSummary() {
    FSummary->Show(FSession);
}

void TPracticeWindow::PlaceBeside(const QWidget& owner) {
    PlaceWindowBeside(*this, owner, WantedSize);
}
