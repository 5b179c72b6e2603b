#include "practicewindow/PracticeWindow.h"

#include "core/UTree.h"
#include "explain/InputWords.h"
#include "explain/LevelWords.h"
#include "input/Diagnosis.h"
#include "practice/ExerciseLevels.h"
#include "practicewindow/BuildPractice.h"
#include "practicewindow/ConversionPractice.h"
#include "practicewindow/DrillFeedback.h"
#include "practicewindow/SessionTable.h"
#include "practicewindow/SimplifyPractice.h"
#include "widgets/KeyHint.h"
#include "widgets/Placement.h"
#include "widgets/ValueLabel.h"
#include "worksheet/Worksheet.h"

#include <QApplication>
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
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

TPracticeWindow::TPracticeWindow(QWidget* owner)
    // Like the steps window: the owner's, not modal, kept above the owner.
    : QWidget(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      FSession(TSessionStore::Session()), FLeft(TSessionStore::Left()), FLevel(new QSpinBox(this)),
      FNew(new QPushButton(tr("&Новое упражнение"), this)),
      FOwn(new QPushButton(tr("&Своё выражение"), this)),
      FPrint(new QPushButton(tr("Печать листа…"), this)),
      FExerciseLabel(new TValueLabel(tr("Упражнение"), Qt::ElideRight, this)),
      FMessage(new QLabel(this)), FTabs(new QTabWidget(this)), FConversion(new TConversionPractice),
      FBuild(new TBuildPractice), FSimplification(new TSimplifyPractice),
      FSummary(new TSessionTable(this)),
      FSaveSummary(new QPushButton(tr("Сохранить &итоги…"), this)),
      FClose(new QPushButton(tr("&Закрыть"), this)) {
    setWindowTitle(tr("Тренировка"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);

    FLevel->setRange(1, int(ExerciseLevels.size()));
    FLevel->setAccessibleName(tr("Уровень"));
    const auto sayLevel = [this](int level) {
        FLevel->setToolTip(TLevelWords::Meaning(level));
        FLevel->setAccessibleDescription(FLevel->toolTip());
    };
    sayLevel(FLevel->value());
    connect(FLevel, &QSpinBox::valueChanged, this, sayLevel);
    auto* levelLabel = new QLabel(tr("&Уровень:"), this);
    levelLabel->setBuddy(FLevel);
    FNew->setAccessibleName(tr("Новое упражнение"));
    FOwn->setAccessibleName(tr("Своё выражение"));
    FOwn->setToolTip(tr("Упражнение из поля ввода главного окна"));
    FPrint->setAccessibleName(tr("Печать листа"));
    FPrint->setToolTip(tr("Лист упражнений выбранного уровня с ответами, в файл PDF"));
    FClose->setAccessibleName(tr("Закрыть"));
    FMessage->setWordWrap(true);
    FMessage->setAccessibleName(tr("Сообщение"));
    FSaveSummary->setAccessibleName(tr("Сохранить итоги"));
    FSaveSummary->setToolTip(tr("Итоги занятий таблицей в файл CSV, для учителя"));

    FTabs->setAccessibleName(tr("Части тренировки"));
    FTabs->addTab(FConversion, tr("&Преобразование"));
    FTabs->addTab(FBuild, tr("Построение &дерева"));
    FTabs->addTab(FSimplification, tr("У&прощение"));

    connect(FTabs, &QTabWidget::currentChanged, this, [this] {
        // The move keys follow the tab, unless the tabs are being turned on the tab bar itself.
        const QWidget* focus = QApplication::focusWidget();
        if (focus && focus != FTabs->tabBar() && isAncestorOf(focus))
            FTabs->currentWidget()->setFocus();
    });

    auto* commands = new QHBoxLayout;
    commands->addWidget(levelLabel);
    commands->addWidget(FLevel);
    commands->addWidget(FNew);
    commands->addWidget(FOwn);
    commands->addStretch();
    commands->addWidget(FPrint);
    auto* exercise = new QHBoxLayout;
    exercise->addWidget(new QLabel(tr("Упражнение:"), this));
    exercise->addWidget(FExerciseLabel, 1);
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

    auto* close = new QShortcut(this);
    close->setKeys({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(FClose, &QPushButton::clicked, this, &QWidget::close);
    FClose->setToolTip(
        KeyHint(tr("Закрыть окно"), QList{QKeySequence::mnemonic(FClose->text())} + close->keys()));
    connect(FNew, &QPushButton::clicked, this, [this] {
        FMessage->clear();
        NewExercise();
    });
    connect(FOwn, &QPushButton::clicked, this, &TPracticeWindow::OwnWanted);
    connect(FConversion, &TConversionPractice::StepsWanted, this, [this] {
        // The steps window shows the whole conversion: the drill's solution is shown.
        FSession.ShowSolution(TDrillKind::Conversion, FExerciseLevel);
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
        const TConversionDrill& drill = *FConversion->Drill();
        Finish(TDrillKind::Conversion, drill.Mistakes(), drill.Hints(),
               QString::fromLatin1(drill.Written()));
    });
    connect(FBuild, &TBuildPractice::Finished, this, [this] {
        const TBuildDrill& drill = *FBuild->Drill();
        Finish(TDrillKind::Build, drill.Mistakes(), drill.Hints(),
               QString::fromLatin1(drill.Tree(0).ToInfix()));
    });
    connect(FSimplification, &TSimplifyPractice::Finished, this, [this] {
        const TSimplifyDrill& drill = *FSimplification->Drill();
        TTree tree;
        tree.BuildFromPostfix(drill.Postfix());
        tree.Simplify();
        Finish(TDrillKind::Simplification, drill.Mistakes(), drill.Hints(),
               QString::fromLatin1(tree.ToInfix()));
    });
    resize(WantedSize);
    ShowSummary();
}

// Closed with the program, the window is deleted without a close event.
TPracticeWindow::~TPracticeWindow() {
    LeaveExercise(true);
}

void TPracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The move keys work as soon as the window opens.
    if (!event->spontaneous())
        FTabs->currentWidget()->setFocus();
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
    const auto leave = [this](TDrillKind kind, const auto* drill) {
        if (!drill || drill->Done())
            return false;
        FSession.Leave(kind, FExerciseLevel, drill->Mistakes(), drill->Hints(),
                       FStarted[std::size_t(kind)].elapsed());
        return true;
    };
    bool unfinished = leave(TDrillKind::Conversion, FConversion->Drill());
    unfinished = leave(TDrillKind::Build, FBuild->Drill()) || unfinished;
    unfinished = leave(TDrillKind::Simplification, FSimplification->Drill()) || unfinished;
    FLeft.reset();
    if (keepLeft && unfinished)
        FLeft = TSessionStore::TLeft{FExercise, FExerciseLevel};
    TSessionStore::Keep(FSession, FLeft);
    ShowSummary();
}

bool TPracticeWindow::ResumeLeft() {
    if (!FLeft)
        return false;
    const TSessionStore::TLeft left = *FLeft;
    SetExercise(left.Exercise, left.Level);
    FMessage->setText(tr("Продолжаем упражнение, не законченное в прошлый раз."));
    return true;
}

void TPracticeWindow::SaveSummary(const QString& path) {
    QSaveFile file(path);
    // The byte order mark tells spreadsheets that the file is UTF-8.
    const QByteArray bytes = "\xEF\xBB\xBF" + FSummary->Csv().toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        FMessage->setText(tr("Итоги сохранены: %1.").arg(QDir::toNativeSeparators(path)));
    else
        FMessage->setText(tr("Итоги не сохранены: %1").arg(file.errorString()));
}

void TPracticeWindow::SetExercise(const std::string& infix, int level) {
    LeaveExercise(false);
    FExercise = infix;
    FExerciseLevel = level;
    FExerciseLabel->SetValue(QString::fromLatin1(infix));
    FConversion->SetExercise(infix);
    FBuild->SetExercise(infix);
    FSimplification->SetExercise(infix);
    for (QElapsedTimer& started : FStarted)
        started.start();
}

void TPracticeWindow::NewExercise() {
    const int level = FLevel->value();
    if (!FGenerator || FGeneratorLevel != level) {
        FGenerator.emplace(QRandomGenerator::global()->generate64(), level);
        FGeneratorLevel = level;
    }
    SetExercise(FGenerator->Next(), level);
}

void TPracticeWindow::TryOwn(const std::string& infix) {
    const TDiagnosis diagnosis = Diagnose(infix);
    if (diagnosis.WellFormed) {
        FMessage->clear();
        SetExercise(infix, 0);
        return;
    }
    NewExercise();
    FMessage->setText(tr("Своё выражение не подходит: %1. Вместо него — упражнение уровня %2.")
                          .arg(TInputWords::Diagnosis(diagnosis))
                          .arg(FLevel->value()));
}

void TPracticeWindow::AskForSheet() {
    bool ok = false;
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
        FMessage->setText(message);
    } else {
        FMessage->setText(tr("Лист не сохранён: %1").arg(error));
    }
}

void TPracticeWindow::Finish(TDrillKind kind, int mistakes, int hints, const QString& result) {
    const qint64 taken = FStarted[std::size_t(kind)].elapsed();
    FSession.Add(kind, FExerciseLevel, mistakes, hints, taken);
    TSessionStore::Keep(FSession, FLeft);
    const QString message = tr("Готово: %1\nОшибок: %2, подсказок: %3, время: %4.")
                                .arg(result)
                                .arg(mistakes)
                                .arg(hints)
                                .arg(QTime(0, 0).addMSecs(int(taken)).toString("m:ss"));
    TDrillFeedback* feedback = kind == TDrillKind::Conversion ? &FConversion->Feedback()
                               : kind == TDrillKind::Build    ? &FBuild->Feedback()
                                                              : &FSimplification->Feedback();
    feedback->SetMessage(message);
    ShowSummary();
}

void TPracticeWindow::ShowSummary() {
    FSummary->Show(FSession);
}

void TPracticeWindow::PlaceBeside(const QWidget& owner) {
    // The frame that the window manager puts round the owner will be put round this one too.
    const QRect frame = owner.frameGeometry();
    const QRect inner = owner.geometry();
    const QSize margins(frame.width() - inner.width(), frame.height() - inner.height());
    const QScreen* screen = owner.screen();
    const QRect available = screen ? screen->availableGeometry() : frame;
    const QRect placed = ::PlaceBeside(available, frame, WantedSize + margins,
                                       minimumSizeHint().expandedTo(minimumSize()) + margins);
    move(placed.topLeft());
    resize(placed.size() - margins);
}
