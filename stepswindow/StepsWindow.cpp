#include "stepswindow/StepsWindow.h"

#include "stepswindow/BuildModel.h"
#include "stepswindow/BuildPane.h"
#include "stepswindow/ConversionModel.h"
#include "stepswindow/ConversionPane.h"
#include "stepswindow/InputStrip.h"
#include "stepswindow/PicturePane.h"
#include "stepswindow/SimplificationModel.h"
#include "stepswindow/SimplificationPane.h"
#include "stepswindow/StepsSettings.h"
#include "stepswindow/StepsTable.h"
#include "widgets/KeyHint.h"
#include "widgets/MarkedText.h"
#include "widgets/Placement.h"
#include "widgets/TreePicture.h"
#include "widgets/ValueLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

enum Tab { ConversionTab, BuildTab, SimplificationTab, PictureTab };

} // namespace

TStepsWindow::TStepsWindow(QWidget* owner)
    // A window of the owner's, not modal, that the window manager keeps above the owner: a
    // click on one of the owner's commands does not bury the steps that it changes.
    : QWidget(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      FConversionModel(new TConversionModel(this)), FBuildModel(new TBuildModel(this)),
      FSimplificationModel(new TSimplificationModel(this)), FInput(new TInputStrip(this)),
      FTabs(new QTabWidget(this)), FConversion(new TConversionPane(*FConversionModel)),
      FBuild(new TBuildPane(*FBuildModel)),
      FSimplification(new TSimplificationPane(*FSimplificationModel)), FPicture(new TPicturePane),
      FClose(new QPushButton(tr("&Закрыть"), this)) {
    setWindowTitle(tr("Ход решения"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    FTabs->setAccessibleName(tr("Части хода решения"));
    // The tab bar is a stop of the focus chain of its own; the tab widget, which would hand the
    // focus to it out of turn, is none.
    FTabs->setFocusPolicy(Qt::NoFocus);
    FTabs->tabBar()->setFocusPolicy(Qt::TabFocus);
    // However many tabs and however long their titles, they never widen the window.
    FTabs->setUsesScrollButtons(true);
    // The keys turn the tabs, so the scroll buttons need not be stops of the focus.
    for (QWidget* button : FTabs->tabBar()->findChildren<QWidget*>())
        button->setFocusPolicy(Qt::NoFocus);
    AddTabs();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    // «Закрыть» stands beside the strip, leaving the tab bar's width to the tabs.
    auto* top = new QHBoxLayout;
    top->addWidget(FInput, 1);
    top->addWidget(FClose, 0, Qt::AlignTop);
    column->addLayout(top);
    column->addWidget(FTabs, 1);
    resize(WantedSize);
    ChainFocus();
    FTabs->setCurrentIndex(std::clamp(TStepsSettings().Tab(), 0, FTabs->count() - 1));
}

TStepsWindow::~TStepsWindow() {
    TStepsSettings settings;
    settings.SetGeometry(saveGeometry());
    settings.SetTab(FTabs->currentIndex());
}

void TStepsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The keys work on the current tab as soon as the window opens.
    if (!event->spontaneous())
        Main(FTabs->currentIndex()).setFocus();
}

void TStepsWindow::AddTabs() {
    QShortcut* next =
        Shortcut({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    QShortcut* previous = Shortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                    QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    // X gives Shift+Tab as Backtab.
    QShortcut* backtab = Shortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    QShortcut* close = Shortcut({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(next, &QShortcut::activated, this, [this] { TurnTab(1); });
    connect(previous, &QShortcut::activated, this, [this] { TurnTab(-1); });
    connect(backtab, &QShortcut::activated, this, [this] { TurnTab(-1); });
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(FClose, &QPushButton::clicked, this, &QWidget::close);
    FClose->setAccessibleName(tr("Закрыть"));
    FClose->setToolTip(
        KeyHint(tr("Закрыть окно"), QList{QKeySequence::mnemonic(FClose->text())} + close->keys()));

    // The titles are short, so that the four read whole at the window's narrowest; the tool
    // tips say what each tab holds.
    const QString turning = KeyHint(tr("Следующая вкладка"), next->keys()) + '\n' +
                            KeyHint(tr("Предыдущая вкладка"), previous->keys());
    for (const auto& [page, title, what] :
         {std::tuple<QWidget*, QString, QString>{FConversion, tr("&Преобразование"),
                                                 tr("Перевод в обратную запись по шагам")},
          {FBuild, tr("Пос&троение"), tr("Построение дерева из обратной записи по шагам")},
          {FSimplification, tr("&Упрощение"), tr("Перезаписи упрощения")},
          {FPicture, tr("&Рисунок"), tr("Рисунок дерева: дерево, нарисованное по слоям")}}) {
        const int tab = FTabs->addTab(page, title);
        FTabs->setTabToolTip(tab, KeyHint(what, {QKeySequence::mnemonic(title)}) + '\n' + turning);
    }
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int tab) {
        // The keys follow the tab, unless they are turning the tabs on the tab bar itself.
        const QWidget* focus = QApplication::focusWidget();
        if (focus && focus != FTabs->tabBar() && isAncestorOf(focus))
            Main(tab).setFocus();
    });
}

QShortcut* TStepsWindow::Shortcut(const QList<QKeySequence>& keys) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

void TStepsWindow::ChainFocus() {
    // The input above the tabs, the tab bar, then each tab's controls in reading order, then
    // «Закрыть», and round again;
    // the controls of the tabs not shown are passed over. In the conversion's tab the values
    // come first, then the buttons beside them, then the table.
    QList<QWidget*> chain;
    chain << &FInput->Convert() << &FInput->Form() << &FInput->RefusalsButton()
          << &FInput->Refusals() << FTabs->tabBar() << &FConversion->Text()
          << &FConversion->Position() << &FConversion->BackButton() << &FConversion->ForwardButton()
          << &FConversion->Action() << &FConversion->Why() << &FConversion->Written()
          << &FConversion->Table() << &FBuild->Position() << &FBuild->BackButton()
          << &FBuild->ForwardButton() << &FBuild->Action() << &FBuild->Stack() << &FBuild->Table()
          << &FBuild->Picture() << &FSimplification->Summary() << &FSimplification->Action()
          << &FSimplification->Why() << &FSimplification->Table() << &FSimplification->Picture()
          << &FSimplification->After();
    for (QWidget* page : {static_cast<QWidget*>(FSimplification), static_cast<QWidget*>(FPicture)})
        for (QWidget* control : page->findChildren<QWidget*>())
            if ((control->focusPolicy() & Qt::TabFocus) && !chain.contains(control))
                chain << control;
    chain << FClose;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QWidget& TStepsWindow::Main(int tab) const {
    switch (tab) {
    case BuildTab:
        return FBuild->Table();
    case SimplificationTab:
        return FSimplification->Table();
    case PictureTab:
        return FPicture->Picture();
    default:
        return FConversion->Table();
    }
}

void TStepsWindow::TurnTab(int by) {
    const int count = FTabs->count();
    FTabs->setCurrentIndex((FTabs->currentIndex() + by + count) % count);
}

void TStepsWindow::PlaceBeside(const QWidget& owner, const QRect& keep) {
    const QByteArray saved = TStepsSettings().Geometry();
    if (!saved.isEmpty() && restoreGeometry(saved) &&
        (keep.isEmpty() || !Covers(*this, owner, keep)))
        return;
    PlaceWindowBeside(*this, owner, WantedSize, keep);
}

void TStepsWindow::ShowConversion(std::shared_ptr<const TConversionWork> work) {
    FConversionWork = std::move(work);
    FConversionModel->SetWork(FConversionWork);
    FBuildModel->SetWork(FConversionWork
                             ? std::make_shared<const TBuildWork>(FConversionWork->Steps.Postfix())
                             : nullptr);
    FSimplification->SetConvertedTree(FConversionWork ? FConversionWork->Tree : nullptr);
}

void TStepsWindow::ShowSimplification(std::shared_ptr<const TSimplificationWork> work) {
    FSimplificationModel->SetWork(work);
    FPicture->SetTrees(FConversionWork ? FConversionWork->Tree : nullptr,
                       work ? work->Tree : nullptr);
}
