/*
 * Words the state of the input box and refreshes it as the box changes. A change either goes
 * straight through Refresh, or starts the timer, whose timeout calls Read; Read hands the text to
 * a worker, and Finished shows the result. Both ways end in the same Show. Widgets and counters
 * are touched in the strip's own methods, not in the worker's function, so they need no lock;
 * FChanges and FReadingOf tell a fresh reading from a stale one.
 */
#include "stepswindow/InputStrip.h"

#include "explain/BuildWords.h"
#include "explain/InputWords.h"
#include "platform/Edit.h"
#include "widgets/KeyHint.h"
#include "widgets/ValueLabel.h"

#include <QFormLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrentRun>

namespace {

// What the build makes of the text's postfix text.
QString Tree(const TInputReading& reading) {
    // No recorded build and no root of a big tree together mean that the build kept no tree.
    if (!reading.Result && reading.BigRoot == '\0')
        return TInputStrip::tr("; дерево будет пустым");
    const std::string tree =
        reading.Result ? TBuildWords::Tree(reading.Result->Steps, reading.Result->Steps.Result())
                       : TBuildWords::BigTree(reading.BigRoot);
    return TInputStrip::tr("; построится %1").arg(QString::fromStdString(tree));
}

// What Qt's Unicode tables say of a character typed beyond ASCII.
TTypedKind TypedKind(char32_t typed) {
    // The order matters: an unprintable character is named as such before its letter class is
    // asked, and the script is looked up for letters alone.
    if (!QChar::isPrint(typed))
        return TTypedKind::Unprintable;
    if (!QChar::isLetter(typed))
        return TTypedKind::NotLetter;
    return QChar::script(typed) == QChar::Script_Cyrillic ? TTypedKind::CyrillicLetter
                                                          : TTypedKind::OtherLetter;
}

} // namespace

// The closing Show of an empty text gives the labels and the list's button their wording before
// any follower is set.
TInputStrip::TInputStrip(QWidget* parent)
    : QWidget(parent),
      FConvert(new TValueLabel(tr("Состояние кнопки преобразования"), Qt::ElideNone, this)),
      FForm(new TValueLabel(tr("Разбор введённого выражения"), Qt::ElideNone, this)),
      FToggle(new QToolButton(this)), FRefusals(new QListWidget(this)) {
    FToggle->setCheckable(true);
    FToggle->setAutoRaise(true);
    FToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FToggle->setArrowType(Qt::RightArrow);
    FToggle->setFocusPolicy(Qt::StrongFocus);
    FRefusals->setAccessibleName(tr("Отвергнутые клавиши"));
    FRefusals->setVisible(false);
    // A few rows, so that the tabs below keep their room.
    FRefusals->setMaximumHeight(FRefusals->fontMetrics().lineSpacing() * 6);
    FLater.setSingleShot(true);
    // The keys already queued are typed first, each restarting it; a pause of a few
    // milliseconds would only make the strip later.
    FLater.setInterval(0);
    connect(&FLater, &QTimer::timeout, this, qOverload<>(&TInputStrip::Read));
    connect(&FReading, &QFutureWatcherBase::finished, this, &TInputStrip::Finished);
    connect(FToggle, &QToolButton::toggled, this, [this](bool open) {
        FToggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        FRefusals->setVisible(open);
    });

    auto* values = new QFormLayout;
    values->setContentsMargins(0, 0, 0, 0);
    values->addRow(tr("Преобразование:"), FConvert);
    values->addRow(tr("Введено:"), FForm);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(values);
    column->addWidget(FToggle, 0, Qt::AlignLeft);
    column->addWidget(FRefusals);
    Show(std::string_view(), {});
}

void TInputStrip::Follow(const TInputFollower& follower) {
    // Drops the connections from the earlier follower, which would otherwise go on driving the
    // strip. FFollower is a QPointer and turns null if the follower is destroyed, hence the checks
    // for null in the methods below.
    if (FFollower)
        disconnect(FFollower, nullptr, this, nullptr);
    FFollower = &follower;
    connect(&follower, &TInputFollower::Changed, this, &TInputStrip::Changed);
    Refresh();
}

void TInputStrip::Changed() {
    // Counted before the choice of path, so that a reading already under way becomes stale either
    // way. A text of exactly LongText characters is still read at once.
    ++FChanges;
    if (FFollower && FFollower->Length() > LongText)
        FLater.start();
    else
        Refresh();
}

void TInputStrip::Refresh() {
    // This call shows the latest text itself, so the waiting timer and the request for another
    // reading are both dropped.
    FLater.stop();
    // A reading under way is of the text as it was, or of this one, shown now.
    ++FChanges;
    FReadAgain = false;
    if (!FFollower)
        return;
    Show(FFollower->Text(), FFollower->Refusals());
    emit Followed();
}

void TInputStrip::Read() {
    if (!FFollower)
        return;
    // Giving the watcher a new future now would lose the finished signal of the current one.
    // However many changes come meanwhile, the flag asks for one more reading.
    if (FReading.isRunning()) {
        FReadAgain = true;
        return;
    }
    // Remembers which state is being read. If the count is 3 here and a key makes it 4 before the
    // worker is done, Finished finds 3 against 4 and shows nothing.
    FReadingOf = FChanges;
    // The copy shares the box's text, which its next change leaves to this one.
    FReading.setFuture(QtConcurrent::run(
        [typed = FFollower->Typed()] { return TInputReading::Of(TEdit::Bytes(typed)); }));
}

void TInputStrip::Finished() {
    // The flag is cleared before Read, which takes the text as it is now, not as it was when the
    // flag was set. The finished result is passed over, being older than that text.
    if (FReadAgain) {
        FReadAgain = false;
        Read();
    } else if (FReadingOf == FChanges && FFollower) {
        // takeResult() moves the reading out of the future, so it can be taken just once.
        Show(FReading.future().takeResult(), FFollower->Refusals());
        emit Followed();
    }
}

void TInputStrip::Show(std::string_view text, const std::deque<TRefusal>& refusals) {
    Show(TInputReading::Of(std::string(text)), refusals);
}

void TInputStrip::Show(const TInputReading& reading, const std::deque<TRefusal>& refusals) {
    const bool enabled = reading.Block.Why == TInputProblem::None;
    FConvert->SetValue(enabled ? tr("«Преобразовать в дерево» доступна")
                               : tr("«Преобразовать в дерево» недоступна: %1")
                                     .arg(QString::fromStdString(
                                         TInputWords::Block(reading.Block, reading.Text))));
    FForm->SetValue(QString::fromStdString(TInputWords::Diagnosis(reading.Diagnosis)) +
                    (reading.Builds ? Tree(reading) : QString()));

    // The ampersand marks the letter that works with Alt. The tooltip derives its key from this
    // same title, so a translation with another letter keeps the two in step; the accessible name
    // goes without the mark.
    const QString title = tr("Отвергнутые &клавиши: %1").arg(refusals.size());
    FToggle->setText(title);
    FToggle->setAccessibleName(tr("Отвергнутые клавиши: %1").arg(refusals.size()));
    FToggle->setToolTip(KeyHint(tr("Показать или скрыть клавиши, которые не приняло поле ввода"),
                                {QKeySequence::mnemonic(title)}));
    FRefusals->clear();
    // The list is rebuilt on each call. The refusals come oldest first, so walking them backwards
    // puts the newest on top.
    for (auto refusal = refusals.rbegin(); refusal != refusals.rend(); ++refusal) {
        // A character beyond ASCII reaches the filter as a byte that does not show it.
        const bool beyond =
            refusal->Typed > 0x7F && refusal->Decision.Why == TInputProblem::ForeignChar;
        // At counts from 0 and the reader from 1, so a key refused at the very start is shown at
        // position 1. The number is put in before the wording, so a percent sign in the wording is
        // not taken for a placeholder.
        FRefusals->addItem(
            tr("позиция %1: %2")
                .arg(qulonglong(refusal->At) + 1)
                .arg(QString::fromStdString(
                    beyond ? TInputWords::ForeignKey(refusal->Typed, TypedKind(refusal->Typed))
                           : TInputWords::Cause(refusal->Decision.Why, refusal->Key,
                                                refusal->Decision.Compared))));
    }
}
