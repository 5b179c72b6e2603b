/*
 * Drives the practice window as a user would: text goes into the main window's input, F10 opens
 * the practice window, and clicks and keys work its three drills of conversion, building and
 * simplification. Before each test, init points the program at a fresh data folder and starts it;
 * cleanup ends it. A test of what outlasts a restart calls cleanup and Start itself, which keeps
 * the data folder but leaves pointers to the old windows invalid. Expected texts are the Russian
 * words on the screen, so a change of wording must be made here too.
 */
#include "explain/LevelWords.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "practicewindow/BuildPractice.h"
#include "practicewindow/ConversionPractice.h"
#include "practicewindow/DrillFeedback.h"
#include "practicewindow/PracticeEntry.h"
#include "practicewindow/PracticeWindow.h"
#include "practicewindow/SessionTable.h"
#include "practicewindow/SimplifyPractice.h"
#include "stepswindow/ConversionModel.h"
#include "stepswindow/ConversionPane.h"
#include "stepswindow/InputStrip.h"
#include "stepswindow/StepsEntry.h"
#include "stepswindow/StepsTable.h"
#include "stepswindow/StepsWindow.h"
#include "tests/AccessibleEvents.h"
#include "tests/QtTestMain.h"
#include "widgets/MessageLabel.h"
#include "widgets/TreePicture.h"
#include "widgets/ValueLabel.h"
#include "window/UMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <memory>

// The practice window as the program offers it: the main window with both entries installed on
// its outline, as the start-up does.
class PracticeWindowTest : public QObject {
    Q_OBJECT

    int FArgc = 0;
    // Replaced at every Start, so one test can run the program several times in a row.
    std::unique_ptr<TApplication> FApplication;
    // Like FSteps, this points at what Install returned in the latest Start; after a restart the
    // old value must not be used.
    TPracticeEntry* FEntry = nullptr;
    TStepsEntry* FSteps = nullptr;
    // One settings folder serves all the tests, which is why Start clears the settings, while the
    // data folder is replaced in init.
    QTemporaryDir FSettings;
    // The program's data folder, where the session is kept: a new one for each test.
    std::unique_ptr<QTemporaryDir> FData;

    // Goes through the real input and button, so the main window's own state changes as well, and
    // the tests can check what the practice and steps windows make of it.
    static void Convert(const QString& text) {
        MainForm->Einput->setText(text);
        QTest::mouseClick(MainForm->ButToTree, Qt::LeftButton);
    }

    // Opens the window by its shortcut, or reaches the open one, and returns only after waiting
    // for it to be the active window. Tests send keys to QApplication::focusWidget(), which
    // belongs to the active window, so without that wait keys could go to the main window.
    TPracticeWindow& OpenActive() {
        QTest::keyClick(MainForm->Einput, Qt::Key_F10);
        TPracticeWindow* window = FEntry->Window();
        // QVERIFY and QTRY_COMPARE leave the enclosing function with a plain return, which does
        // not compile in a function that returns a reference; the lambda returns void and so can
        // hold them.
        [&] {
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
        }();
        return *window;
    }

    // Translates the one-letter notation of the tests: W writes an operand, P pushes, O pops into
    // the record, D drops the open bracket. S has no case of its own: it, like any other letter,
    // becomes Skip, so a mistyped letter shows up as a wrong move and not as an error here.
    static TConversionMove ConversionMove(QChar letter) {
        switch (letter.toLatin1()) {
        case 'W':
            return TConversionMove::Write;
        case 'P':
            return TConversionMove::Push;
        case 'O':
            return TConversionMove::PopWrite;
        case 'D':
            return TConversionMove::DropOpen;
        }
        return TConversionMove::Skip;
    }

    // The cells of a row of the summary table.
    static QStringList SummaryRow(const TPracticeWindow& window, int row) {
        // The columns are, in order: drill, level, exercises done, mistakes, hints, moves undone,
        // solutions shown, time. Tests that cannot foretell the time cut the row short with mid().
        // A cell without an item gives an empty string, so positions never shift.
        QStringList cells;
        const TSessionTable& table = window.Summary();
        for (int column = 0; column < table.columnCount(); ++column)
            cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
        return cells;
    }

    // Clicks one button per letter without checking the outcome. A letter that does not fit the
    // current step is a deliberate wrong move: it adds a mistake and the drill stays where it was,
    // so the next letter answers the same step again.
    static void Make(TConversionPractice& pane, const QString& moves) {
        for (const QChar letter : moves)
            QTest::mouseClick(&pane.MoveButton(ConversionMove(letter)), Qt::LeftButton);
    }

    // The program started, as the start-up does. The steps window remembers its tab; each start
    // is as a first run.
    void Start() {
        // Must come before the program is created, or it could read the settings that the previous
        // run left.
        QSettings(QSettings::UserScope, "velmora", "velmora").clear();
        FApplication = std::make_unique<TApplication>(FArgc, nullptr);
        FApplication->Initialize();
        FApplication->CreateForm(MainForm);
        // The steps entry has to be installed first, because the practice entry takes a reference
        // to it in order to show the solution of an exercise there.
        FSteps =
            &TStepsEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm, ExprTree);
        FEntry = &TPracticeEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm,
                                          ExprTree, *FSteps);
        MainForm->show();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
    }

private slots:
    void initTestCase() {
        QVERIFY(FSettings.isValid());
        // QSettings applies a path only to objects made after the call, so this is done once
        // before the first Start. From then on the user's real settings are neither read nor
        // cleared.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettings.path());
    }

    void init() {
        // The folder and the variable must be in place before Start, since QStandardPaths derives
        // the data location from XDG_DATA_HOME. Assigning the new folder removes the one of the
        // previous test. Start and cleanup leave FData alone, and that is what lets a session
        // outlast a restart within one test.
        FData = std::make_unique<QTemporaryDir>();
        QVERIFY(FData->isValid());
        qputenv("XDG_DATA_HOME", FData->path().toLocal8Bit());
        Start();
    }

    // Runs after each test, and in the middle of some as the end of the program. MainForm is a
    // global that CreateForm fills; it is set to null so that it does not go on pointing at a
    // window of the program that has ended.
    void cleanup() {
        FApplication.reset();
        MainForm = nullptr;
    }

    // The session has to be saved on both ways out: when the window is closed by Escape, and when
    // the program ends while the window is still open.
    void the_session_and_the_exercise_left_are_kept_over_a_restart_data() {
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("the window closed, then the program") << true;
        QTest::newRow("the program closed with the window open") << false;
    }
    void the_session_and_the_exercise_left_are_kept_over_a_restart() {
        QFETCH(bool, closedFirst);
        Convert("a+b");
        TPracticeWindow* window = &OpenActive();
        // Finishes a+b without a mistake: a written, + pushed, b written, + popped. The click on
        // the steps button that follows is the one solution shown in the summary below.
        Make(window->Conversion(), "WPWO");
        window->Conversion().StepsButton().click();
        Convert("(a+b)*c");
        // F10 with the window already open does not take over the new text by itself; the button
        // for one's own expression does.
        QTest::keyClick(MainForm->Einput, Qt::Key_F10);
        window->OwnButton().click();
        QCOMPARE(window->Exercise(), "(a+b)*c");
        // W is refused at the open bracket and gives the one mistake; P pushes the bracket, and
        // Undo takes that push back. The exercise is thus left at its start, but with a mistake
        // and an undone move to its account.
        Make(window->Conversion(), "WP");
        window->Conversion().Undo();
        if (closedFirst)
            QTest::keyClick(window, Qt::Key_Escape);
        cleanup();
        Start();
        // A newly converted text would be the exercise of a fresh window; here the unfinished
        // exercise has to win over it.
        Convert("x-y");
        window = &OpenActive();
        QCOMPARE(window->Exercise(), "(a+b)*c");
        QCOMPARE(window->Message().Message(),
                 "Продолжаем упражнение, не законченное в прошлый раз.");
        // Done, mistakes, hints, moves undone, solutions shown: the wrong move and the undo of
        // the exercise left count.
        QCOMPARE(SummaryRow(*window, 0).mid(0, 7),
                 QStringList({"преобразование", "свои выражения", "1", "1", "0", "1", "1"}));
        // Three rows are expected although only the conversion had any moves made in it.
        QCOMPARE(window->Summary().rowCount(), 3);
        // The exercise left last is the one resumed; a finished one never is.
        window->NewButton().click();
        const std::string generated = window->Exercise();
        cleanup();
        Start();
        QCOMPARE(OpenActive().Exercise(), generated);
        // The earlier pointer belonged to the program that has ended, so the window is asked for
        // again.
        window = FEntry->Window();
        // With a single operand each drill takes one step: write it, push it as a leaf, declare
        // that nothing is left to simplify. All three drills are then finished, so the next start
        // has nothing to resume and takes the converted x-y.
        window->SetExercise("a", 0);
        Make(window->Conversion(), "W");
        window->Build().MoveButton(TBuildMove::LeafPush).click();
        window->Simplification().NothingLeftButton().click();
        cleanup();
        Start();
        Convert("x-y");
        QCOMPARE(OpenActive().Exercise(), "x-y");
    }

    void the_summary_is_saved_as_csv() {
        Convert("a+b");
        TPracticeWindow& window = OpenActive();
        // P is refused at a, which is the one mistake; then a is written and + pushed. Undo takes
        // the push back, and PWO pushes + again, writes b and pops +. The row therefore reads 1
        // done, 1 mistake, 0 hints, 1 undone, 1 solution shown.
        Make(window.Conversion(), "PWP");
        window.Conversion().Undo();
        Make(window.Conversion(), "PWO");
        window.Conversion().StepsButton().click();
        QTemporaryDir folder;
        const QString path = folder.filePath("summary.csv");
        window.SaveSummary(path);
        QCOMPARE(window.Message().Message(), "Итоги сохранены: " + path + ".");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The byte order mark tells a spreadsheet that the file is UTF-8.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The three bytes of the mark are dropped before splitting. The text ends with a line
        // break, so the split yields the header, one row and an empty string.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "Часть,Уровень,Выполнено,Ошибок,Подсказок,Отменено ходов,"
                           "Решение показано,Время");
        // The row is compared only up to the tens of seconds, because the time really spent
        // varies: 0:00 to 0:09 all pass.
        QVERIFY2(lines[1].startsWith("преобразование,свои выражения,1,1,0,1,1,0:0"),
                 qPrintable(lines[1]));
        QCOMPARE(lines[2], "");
        // The folder in this path does not exist, so the file cannot be opened; the window has to
        // say so in its message.
        window.SaveSummary(folder.filePath("missing/summary.csv"));
        QVERIFY(window.Message().Message().startsWith("Итоги не сохранены: "));
    }

    // A session kept before the moves undone were counted has seven numbers a line; it is read,
    // with none undone.
    void a_session_kept_before_undos_were_counted_is_read_with_none_undone() {
        // The application names are set by now, as init has started the program, so this is the
        // very folder in which the next run looks. The practice window has not been opened in the
        // first run, and the file written here has to survive that run's end.
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // The data folder is new and empty, and QFile does not create missing folders.
        QVERIFY(folder.mkpath("."));
        QFile file(folder.filePath("practice-session.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Build, level 2, 3 exercises, 1 mistake, 0 hints, 1 solution shown, 65000 ms. In the
        // table a 0 for the moves undone appears between hints and solutions, and the time reads
        // 1:05.
        QVERIFY(file.write("1 2 3 1 0 1 65000\n") > 0);
        file.close();
        cleanup();
        Start();
        const TPracticeWindow& window = OpenActive();
        QCOMPARE(window.Summary().rowCount(), 1);
        QCOMPARE(SummaryRow(window, 0),
                 QStringList({"построение дерева", "2", "3", "1", "0", "0", "1", "1:05"}));
    }

    void outline_menu_offers_practice_beside_the_steps() {
        QStringList shown;
        // The timer is set before the menu is asked for, because the menu holds up the sendEvent
        // below until it closes. The lambda runs inside the menu's own event loop, reads the
        // actions and then closes the menu by choosing one.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (const QAction* action : menu->actions())
                shown << action->text() + ' ' + action->shortcut().toString();
            // Some platforms hide shortcuts in context menus unless the action asks for them to be
            // shown.
            QVERIFY(menu->actions().back()->isShortcutVisibleInContextMenu());
            // With no action selected yet, Up wraps round to the last one, which is the practice
            // entry.
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QWidget* viewport = MainForm->TreeViewMain->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, viewport->rect().center(),
                                viewport->mapToGlobal(viewport->rect().center()));
        QApplication::sendEvent(viewport, &event);
        QCOMPARE(shown, QStringList({"Ход решения… F9", "Тренировка… F10"}));
        QVERIFY(FEntry->Window());
        QVERIFY(!FEntry->Window()->isModal());
    }

    void opens_one_window_with_the_last_converted_text() {
        Convert("(a+b)*c");
        TPracticeWindow& window = OpenActive();
        QCOMPARE(window.windowTitle(), "Тренировка");
        QCOMPARE(window.Exercise(), "(a+b)*c");
        // A second F10 must find the open window and not make another; the count of the main
        // window's children would reveal a duplicate.
        QTest::keyClick(MainForm->Einput, Qt::Key_F10);
        QCOMPARE(FEntry->Window(), &window);
        QCOMPARE(MainForm->findChildren<TPracticeWindow*>().size(), 1);
    }

    void starts_with_a_generated_exercise_without_a_well_formed_conversion_data() {
        QTest::addColumn<QString>("converted");
        QTest::newRow("nothing converted") << "";
        // Two operands with no operator between them: the main window takes the text, but it
        // cannot serve as an exercise.
        QTest::newRow("converted text not well formed") << "ab";
    }

    void starts_with_a_generated_exercise_without_a_well_formed_conversion() {
        QFETCH(QString, converted);
        if (!converted.isEmpty())
            Convert(converted);
        TPracticeWindow& window = OpenActive();
        // A generated exercise belongs to the level in the box, which starts at 1; the exact text
        // is random, so only its presence and its difference from the refused text are checked.
        QCOMPARE(window.Level().value(), 1);
        QVERIFY(!window.Exercise().empty());
        QVERIFY(window.Exercise() != converted.toStdString());
    }

    void conversion_moves_by_button_and_by_key_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("mistakes");
        QTest::addColumn<QString>("written");
        // The first W is refused at the open bracket. Then ( is pushed, a written, + pushed, b
        // written; at the closing bracket + is popped and the open bracket dropped; * is pushed, c
        // written and * popped at the end.
        QTest::newRow("a wrong move first") << "(a+b)*c"
                                            << "WPWPWODPWO" << false << 1 << "a b + c *";
        QTest::newRow("by keys") << "(a+b)*c"
                                 << "PWPWODPWO" << true << 0 << "a b + c *";
        // A blank follows each operand and each operator popped before the end of the text. Here
        // the closing bracket makes + pop, so the record ends in a blank.
        QTest::newRow("a bracket closed, blank after it") << "(a+b)"
                                                          << "PWPWOD" << false << 0 << "a b + ";
        QTest::newRow("blanks skipped") << " a - b"
                                        << "SWSPSWO" << true << 0 << "a b -";
        // Operators popped once the text has run out are written without blanks: after "a b c "
        // come * and + side by side. In this case the last two moves are both pops.
        QTest::newRow("drain with no blanks") << "a+b*c"
                                              << "WPWPWOO" << false << 0 << "a b c *+";
    }

    void conversion_moves_by_button_and_by_key() {
        QFETCH(QString, text);
        QFETCH(QString, moves);
        QFETCH(bool, byKey);
        QFETCH(int, mistakes);
        QFETCH(QString, written);
        Convert(text);
        TPracticeWindow& window = OpenActive();
        TConversionPractice& pane = window.Conversion();
        QCOMPARE(window.Tabs().currentWidget(), &pane);
        // The focus must start on a move button, or the digit keys of a user who has not clicked
        // anything would not reach the drill.
        QCOMPARE(QApplication::focusWidget(), &pane.MoveButton(TConversionMove::Write));
        for (const QChar letter : moves) {
            const TConversionMove move = ConversionMove(letter);
            if (byKey)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + int(move)));
            else
                QTest::mouseClick(&pane.MoveButton(move), Qt::LeftButton);
        }
        QCOMPARE(pane.Written().text(), written);
        QCOMPARE(pane.Feedback().Mistakes().text(), QString("Ошибок: %1").arg(mistakes));
        QVERIFY(pane.Feedback().Message().Message().startsWith("Готово: " + written));
        QCOMPARE(SummaryRow(window, 0).mid(0, 4),
                 QStringList({"преобразование", "свои выражения", "1", QString::number(mistakes)}));
    }

    void a_refused_move_counts_a_mistake_and_says_why() {
        Convert("(a+b)*c");
        TConversionPractice& pane = OpenActive().Conversion();
        // The text begins with an open bracket, which is not an operand, so the move is refused:
        // the count goes up and the record stays empty.
        QTest::mouseClick(&pane.MoveButton(TConversionMove::Write), Qt::LeftButton);
        QLabel& mistakes = pane.Feedback().Mistakes();
        QCOMPARE(mistakes.text(), "Ошибок: 1");
        QCOMPARE(QAccessible::queryAccessibleInterface(&mistakes)->text(QAccessible::Name),
                 "Ошибок: 1");
        QCOMPARE(pane.Written().text(), "");
        QCOMPARE(pane.Written().accessibleName(), "Записано");
        QVERIFY(pane.Written().isReadOnly());
        QCOMPARE(pane.Feedback().Message().Message(),
                 "«В запись» не подходит. В запись сразу идут только операнды, а «(» — не "
                 "операнд.");
        // Brings the drill to b: the bracket pushed, a written, + pushed. The hint asked for next
        // names the move and the reason for it, but leaves the move to the user.
        for (const TConversionMove move :
             {TConversionMove::Push, TConversionMove::Write, TConversionMove::Push}) {
            QTest::mouseClick(&pane.MoveButton(move), Qt::LeftButton);
        }
        QTest::mouseClick(&pane.Feedback().HintButton(), Qt::LeftButton);
        QCOMPARE(pane.Feedback().Message().Message(),
                 "Подсказка: «В запись». «b» — операнд: он сразу идёт в запись.");
        QTest::mouseClick(&pane.MoveButton(TConversionMove::Write), Qt::LeftButton);
        // With b written the drill stands at the closing bracket, which is never pushed itself, so
        // the second refusal gives a reason different from the first.
        QTest::mouseClick(&pane.MoveButton(TConversionMove::Push), Qt::LeftButton);
        QCOMPARE(pane.Feedback().Message().Message(),
                 "«В стек» не подходит. В стек не кладётся «)».");
    }

    // The two rows differ in whether the steps window exists already, whether the main window has
    // moved on to another text, and which command gives the main window's work back to the steps
    // window.
    void show_steps_opens_the_conversion_at_the_drill_step_data() {
        QTest::addColumn<bool>("stepsOpen");
        QTest::addColumn<QString>("convertedSince");
        QTest::addColumn<bool>("simplifyNext");
        QTest::newRow("steps window closed, the main window's text, then converting")
            << false << "" << false;
        QTest::newRow("steps window open on its picture, another text converted since, then "
                      "simplifying")
            << true << "x-y" << true;
    }

    // On (a+b)*c the drill is at «+», step 2, after «(» and «a», and at «*», step 5, once the
    // bracket is closed.
    void show_steps_opens_the_conversion_at_the_drill_step() {
        QFETCH(bool, stepsOpen);
        QFETCH(QString, convertedSince);
        QFETCH(bool, simplifyNext);
        Convert("(a+b)*c");
        TPracticeWindow& window = OpenActive();
        TConversionPractice& pane = window.Conversion();
        QCOMPARE(
            QAccessible::queryAccessibleInterface(&pane.StepsButton())->text(QAccessible::Name),
            "Показать ход решения");
        QCOMPARE(pane.StepsButton().toolTip(), "Открыть «Ход решения» на этом шаге (Alt+Р)");
        if (stepsOpen) {
            FSteps->Open();
            // Another tab is put in front on purpose, so that the steps button has to switch to
            // the conversion tab and not just select a row.
            FSteps->Window()->Tabs().setCurrentIndex(3);
        }
        if (!convertedSince.isEmpty())
            Convert(convertedSince);
        // Rows count from 0 by character: ( is 0, a is 1, so after these two moves the drill waits
        // at + in row 2.
        Make(pane, "PW");
        QTest::mouseClick(&pane.StepsButton(), Qt::LeftButton);
        TStepsWindow* steps = FSteps->Window();
        QVERIFY(steps);
        QVERIFY(QTest::qWaitForWindowExposed(steps));
        QCOMPARE(steps->Tabs().currentWidget(), &steps->Conversion());
        QCOMPARE(steps->ConversionModel().Text(), "(a+b)*c");
        QCOMPARE(steps->Conversion().Table().currentIndex().row(), 2);
        // Another text converted since: the strip about the main window's input is not shown
        // beside the exercise.
        QCOMPARE(steps->Input().isVisible(), convertedSince.isEmpty());

        // + is pushed and b written, then the closing bracket takes two moves, the pop and the
        // drop. Six moves have been made by now but only five characters are used up, so the step
        // is 5 and not 6.
        Make(pane, "PWOD");
        // The steps window has come to the front, and a mnemonic works only in the active window.
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        // The mnemonic is a Cyrillic letter, so the event carries both its key code and its text,
        // as a Russian keyboard layout would send it.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(u'Р'), "р",
                            Qt::AltModifier);
        // A mnemonic clicks its button as the mouse would, a moment later.
        QTRY_COMPARE(steps->Conversion().Table().currentIndex().row(), 5);
        QCOMPARE(FSteps->Window(), steps);
        QCOMPARE(steps->ConversionModel().Text(), "(a+b)*c");

        // The main window's next command shows its own work again.
        if (simplifyNext) {
            QTest::mouseClick(MainForm->ButModify, Qt::LeftButton);
        } else {
            Convert("x-y");
        }
        QCOMPARE(steps->ConversionModel().Text(), "x-y");
        QVERIFY(steps->Input().isVisible());
    }

    // On a-(b-c) the stack is drawn as one picture, bottom tree on the left, nodes numbered in
    // preorder across the trees: a is 0, b 1, c 2, and once b-c is made, «-» is 1.
    void build_draws_the_stack_and_marks_the_two_top_trees() {
        Convert("a-(b-c)");
        TPracticeWindow& window = OpenActive();
        TBuildPractice& pane = window.Build();
        window.Tabs().setCurrentWidget(&pane);
        const auto press = [&](TBuildMove move) {
            QTest::mouseClick(&pane.MoveButton(move), Qt::LeftButton);
        };
        // The leaves a, b and c go onto the stack before any operator is due. They are three
        // separate trees but are counted as one drawing of 3 nodes; -1 means that no node is
        // highlighted.
        for (int leaf = 0; leaf < 3; ++leaf)
            press(TBuildMove::LeafPush);
        QCOMPARE(pane.Picture().Tree().Count(), 3);
        QCOMPARE(pane.Picture().Highlight(), -1);
        // The question which tree is the right operand has no meaning until a node is being made
        // from the two top trees.
        QVERIFY(!pane.MoveButton(TBuildMove::RightIsTop).isEnabled());
        // The highlight goes to the top tree, c with number 2, and the mark to the second one, b
        // with number 1.
        press(TBuildMove::NodeFromTwo);
        QCOMPARE(pane.Picture().Highlight(), 2);
        QCOMPARE(pane.Picture().Marks(), std::vector<std::int64_t>{1});
        QCOMPARE(pane.Tops().Message(), "Верхнее: c; второе сверху: b");
        // A wrong answer, since c lies on top and is the right operand of the inner minus. It
        // costs a mistake but changes nothing on the stack, so the right answer can be given next.
        press(TBuildMove::RightIsSecond);
        QCOMPARE(pane.Feedback().Mistakes().text(), "Ошибок: 1");
        QVERIFY(pane.Feedback().Message().Message().contains("это правый операнд «-»"));
        press(TBuildMove::RightIsTop);
        // The new minus has taken b and c as its children: with a that makes 4 nodes in two trees,
        // and the marks are gone.
        QCOMPARE(pane.Picture().Tree().Count(), 4);
        QCOMPARE(pane.Picture().Marks(), std::vector<std::int64_t>{});
        press(TBuildMove::NodeFromTwo);
        // The top tree is now b-c, highlighted at its root, number 1; a is marked as number 0.
        QCOMPARE(pane.Picture().Highlight(), 1);
        QCOMPARE(pane.Picture().Marks(), std::vector<std::int64_t>{0});
        QCOMPARE(pane.Tops().Message(), "Верхнее: b-c   (b)-(c); второе сверху: a");
        press(TBuildMove::RightIsTop);
        QCOMPARE(pane.Picture().Tree().Count(), 5);
        QCOMPARE(pane.Picture().Tree()[0].Value, '-');
        QVERIFY(pane.Feedback().Message().Message().startsWith(
            "Готово: a-(b-c)   (a)-((b)-(c))\nОшибок: 1"));
    }

    void simplify_takes_node_and_rule_then_nothing_left() {
        Convert("0*(a+0)");
        TPracticeWindow& window = OpenActive();
        TSimplifyPractice& pane = window.Simplification();
        window.Tabs().setCurrentWidget(&pane);
        // Nodes are listed in preorder: *, 0, +, a, 0. Rows count from 0 while the numbers shown
        // count from 1, so row 2 reads "3." and is indented for its depth.
        QCOMPARE(pane.Nodes().count(), 5);
        QCOMPARE(pane.Nodes().item(2)->text(), "3.   +");
        QCOMPARE(pane.Picture().Tree().Count(), 5);
        pane.Nodes().setCurrentRow(3);
        QCOMPARE(pane.Picture().Highlight(), 3);
        QCOMPARE(pane.Rules().count(), 8);
        // Takes the row of the node from 0 but the number of the rule from 1, as the rules are
        // numbered for the user; hence the minus one.
        const auto pick = [&](int row, int rule) {
            pane.Nodes().setCurrentRow(row);
            pane.Rules().setCurrentRow(rule - 1);
            QTest::mouseClick(&pane.RewriteButton(), Qt::LeftButton);
        };
        // Refused because of the order: the sum below can still be simplified, and operands go
        // before the node that holds them. The same choice is accepted once the sum is done.
        pick(0, 6);
        QCOMPARE(pane.Feedback().Mistakes().text(), "Ошибок: 1");
        QCOMPARE(pane.Feedback().Message().Message(),
                 "Не подходит. Узел 1 выше: операнды узла упрощаются раньше него.");
        // Rule 2 turns a+0 into a, so the five nodes become *, 0 and a. The highlight stays at
        // index 2, where the result now stands.
        pick(2, 2);
        QCOMPARE(pane.Nodes().count(), 3);
        QCOMPARE(pane.Picture().Tree().Count(), 3);
        QCOMPARE(pane.Picture().Highlight(), 2);
        // The product with 0 collapses to a single 0. The drill does not end by itself there: the
        // user has to say that nothing is left.
        pick(0, 6);
        QCOMPARE(pane.Nodes().count(), 1);
        QCOMPARE(pane.Nodes().item(0)->text(), "1. 0");
        QTest::mouseClick(&pane.NothingLeftButton(), Qt::LeftButton);
        QVERIFY(pane.Feedback().Message().Message().startsWith("Готово: 0\nОшибок: 1"));
        QCOMPARE(SummaryRow(window, 0).mid(0, 4),
                 QStringList({"упрощение", "свои выражения", "1", "1"}));
    }

    void own_text_that_is_not_well_formed_is_refused_with_its_diagnosis() {
        TPracticeWindow& window = OpenActive();
        window.Level().setValue(2);
        // The text is typed but not converted: the button reads the input itself, not the last
        // conversion.
        MainForm->Einput->setText("a+");
        QTest::mouseClick(&window.OwnButton(), Qt::LeftButton);
        QCOMPARE(window.Message().Message(),
                 "Своё выражение не подходит: запись не закончена: в "
                 "конце оператор +. Вместо него — упражнение уровня 2.");
        // The replacement is random, so only a feature of this level is checked, a bracket in the
        // text.
        QVERIFY(window.Exercise().find('(') != std::string::npos);
        // A well-formed text is taken over, and the complaint about the previous one must be
        // cleared.
        MainForm->Einput->setText("x*(y+0)");
        QTest::mouseClick(&window.OwnButton(), Qt::LeftButton);
        QCOMPARE(window.Exercise(), "x*(y+0)");
        QCOMPARE(window.Message().Message(), "");
    }

    void the_level_box_says_what_its_level_asks() {
        TPracticeWindow& window = OpenActive();
        // The box already stands at 1, so setting 1 changes nothing and signals nothing: the first
        // round shows that the words are there from the opening. The other two go up and then
        // down.
        for (const int level : {1, 4, 2}) {
            window.Level().setValue(level);
            const QString meaning = QString::fromStdString(TLevelWords::Meaning(level));
            QCOMPARE(window.Level().toolTip(), meaning);
            QCOMPARE(window.Level().accessibleDescription(), meaning);
        }
    }

    void prints_a_worksheet_or_says_why_not() {
        TPracticeWindow& window = OpenActive();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("sheet.pdf");
        window.PrintSheet(path, 2);
        QFile sheet(path);
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        // Every PDF file starts with these five characters, so this tells a real document from an
        // empty or foreign file without depending on its layout.
        QCOMPARE(sheet.read(5), "%PDF-");
        QVERIFY(window.Message().Message().startsWith("Лист сохранён: " + path +
                                                      " (уровень 1, зерно "));
        // With the third argument true the answers go into a second file beside the sheet, its
        // name made by putting a suffix before the extension.
        window.PrintSheet(path, 2, true);
        const QString key = folder.filePath("sheet-ответы.pdf");
        QVERIFY(QFile::exists(key));
        QVERIFY(window.Message().Message().endsWith("Ответы: " + key + "."));
        window.PrintSheet(folder.filePath("missing/sheet.pdf"), 2);
        QVERIFY(window.Message().Message().startsWith("Лист не сохранён: "));
    }

    // Each drill done by its keys on "a+b", from the focus that the drill's tab gives; the
    // simplification has nothing to rewrite and ends on «Больше нечего упрощать».
    void each_drill_ends_with_the_focus_on_next_and_digits_leave_the_level_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("keys");
        // For a+b the keys mean write, push, write, pop. In the build they mean leaf, leaf, node
        // from two, and then the answer that the top tree is the right operand, since b was pushed
        // last.
        QTest::newRow("conversion") << 0 << "1213";
        QTest::newRow("build") << 1 << "1123";
        QTest::newRow("simplification") << 2 << "";
    }

    void each_drill_ends_with_the_focus_on_next_and_digits_leave_the_level() {
        QFETCH(int, tab);
        QFETCH(QString, keys);
        Convert("a+b");
        TPracticeWindow& window = OpenActive();
        window.Tabs().setCurrentIndex(tab);
        // Giving the focus to the tab's page has to lead to a control that understands the drill's
        // digits; the keys below are sent to whatever has the focus.
        window.Tabs().currentWidget()->setFocus();
        // The order must be that of the tabs, since the tab's number is the index.
        const std::array<TDrillFeedback*, 3> feedbacks{&window.Conversion().Feedback(),
                                                       &window.Build().Feedback(),
                                                       &window.Simplification().Feedback()};
        TDrillFeedback& feedback = *feedbacks[std::size_t(tab)];
        QVERIFY(feedback.HintButton().isEnabled());
        QVERIFY(!feedback.NextButton().isVisible());
        // For digits the Qt key code equals the character code, so the character can be converted
        // directly.
        for (const QChar key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key.unicode()));
        if (tab == 2)
            QTest::mouseClick(&window.Simplification().NothingLeftButton(), Qt::LeftButton);
        QVERIFY(feedback.Message().Message().startsWith("Готово: "));
        QCOMPARE(QApplication::focusWidget(), &feedback.NextButton());
        QVERIFY(!feedback.HintButton().isEnabled());
        // A user who types on after the last move presses digits on the button for the next drill.
        // They must not reach the level box and replace the exercise.
        for (const Qt::Key digit : {Qt::Key_1, Qt::Key_3, Qt::Key_5})
            QTest::keyClick(QApplication::focusWidget(), digit);
        QCOMPARE(window.Level().value(), 1);
        QCOMPARE(window.Exercise(), "a+b");

        // Space presses the focused button. It leads from tab 0 to 1, from 1 to 2 and from 2 back
        // to 0, and the focus has to move into the new tab so that work goes on by keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(window.Tabs().currentIndex(), (tab + 1) % 3);
        QVERIFY(window.Tabs().currentWidget()->isAncestorOf(QApplication::focusWidget()));
        // After the last drill, a new exercise at the level chosen.
        QCOMPARE(window.Exercise() == "a+b", tab != 2);
    }

    // On (a+b)*c: «(» pushed, «a» written, a wrong move, then Ctrl+Z takes «a» back out of the
    // record, and the mistake stays counted.
    void ctrl_z_undoes_the_last_move_and_the_mistakes_stay_counted() {
        Convert("(a+b)*c");
        TPracticeWindow& window = OpenActive();
        TConversionPractice& pane = window.Conversion();
        // The second W is refused at the plus. A refused move is no move, so there is nothing of
        // it to undo, and Ctrl+Z reaches back to the a written before it.
        Make(pane, "PWW");
        QCOMPARE(pane.Written().text(), "a ");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane.Written().text(), "");
        QCOMPARE(pane.Feedback().Mistakes().text(), "Ошибок: 1");
        QCOMPARE(pane.Undone(), 1);
        // Writes a again and plays the rest without a mistake, so the closing message shows just
        // the earlier mistake and the one move undone.
        Make(pane, "WPWODPWO");
        QVERIFY(pane.Feedback().Message().Message().startsWith(
            "Готово: a b + c *\nОшибок: 1, подсказок: 0, отменённых ходов: 1"));
        // A finished drill keeps its moves.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane.Written().text(), "a b + c *");

        // Restarting keeps the exercise but sets the record, the mistakes and the moves undone
        // back to nothing, and enables the buttons that the finished drill had no use for.
        QTest::mouseClick(&window.RestartButton(), Qt::LeftButton);
        QCOMPARE(window.Exercise(), "(a+b)*c");
        QCOMPARE(pane.Written().text(), "");
        QCOMPARE(pane.Feedback().Mistakes().text(), "Ошибок: 0");
        QCOMPARE(pane.Undone(), 0);
        QVERIFY(pane.MoveButton(TConversionMove::Push).isEnabled());
    }

    void mnemonics_are_unique_in_the_window() {
        TPracticeWindow& window = OpenActive();
        // A drill's «Дальше» is in every tab, only one of which is shown at a time.
        QSet<QString> texts;
        // The set keeps equal texts once, so a button repeated in each tab does not clash with
        // itself. Two different texts that share a letter do clash.
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            texts << button->text();
        // Only a label with a buddy acts on its mnemonic, by passing the focus on to the buddy.
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->buddy())
                texts << label->text();
        for (int tab = 0; tab < window.Tabs().count(); ++tab)
            texts << window.Tabs().tabText(tab);
        QMap<QString, QString> owners;
        for (const QString& text : texts) {
            const QString key = QKeySequence::mnemonic(text).toString();
            if (key.isEmpty())
                continue;
            QVERIFY2(!owners.contains(key), qPrintable(owners[key] + " / " + text));
            owners[key] = text;
        }
        // Without a lower bound the test would pass with no mnemonics found at all.
        QVERIFY(owners.size() >= 8);
    }

    void the_clock_shows_the_drill_in_front_and_can_be_hidden() {
        TPracticeWindow& window = OpenActive();
        QVERIFY(window.Clock().isVisible());
        // Minutes without a leading zero, then exactly two digits of seconds; the value itself
        // depends on the time elapsed.
        QVERIFY(QRegularExpression("^\\d+:\\d\\d$").match(window.Clock().Value()).hasMatch());
        QTest::mouseClick(&window.ShowClockBox(), Qt::LeftButton);
        QVERIFY(!window.Clock().isVisible());
        QTest::mouseClick(&window.ShowClockBox(), Qt::LeftButton);
        QVERIFY(window.Clock().isVisible());
    }

    void focus_shows_from_the_start() {
        TPracticeWindow& window = OpenActive();
        // Qt sets this attribute when the focus is moved by keyboard, and styles may draw the
        // focus frame only then. Here it has to be set with no Tab pressed yet.
        QVERIFY(window.testAttribute(Qt::WA_KeyboardFocusChange));
    }

    void tab_reaches_every_control_of_a_drill_both_ways_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("conversion") << 0;
        QTest::newRow("build") << 1;
        QTest::newRow("simplification") << 2;
    }

    void tab_reaches_every_control_of_a_drill_both_ways() {
        QFETCH(int, tab);
        Convert("(a+b)*c");
        TPracticeWindow& window = OpenActive();
        window.Tabs().setCurrentIndex(tab);
        QWidget& drill = *window.Tabs().currentWidget();
        drill.setFocus();
        // Collects what a user could reach just now: controls that accept Tab and are both visible
        // and enabled. Moves not possible at the first step are disabled and so left out.
        QSet<QWidget*> wanted;
        for (QWidget* control : drill.findChildren<QWidget*>())
            if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() &&
                control->isEnabled())
                wanted << control;
        QVERIFY(wanted.size() >= 5);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            drill.setFocus();
            QSet<QWidget*> reached;
            // Sixty presses are meant to go round the whole window, since the Tab chain also
            // passes through controls outside the drill. Those land in the set as well but do no
            // harm, because only wanted controls that were not reached count.
            for (int press = 0; press < 60; ++press) {
                reached << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), key);
            }
            QCOMPARE(wanted - reached, QSet<QWidget*>());
        }
    }

    // The result of a build of a long product is a fully bracketed text in which the rules of
    // line breaking find no place to break: no blank, and «)*(» holds together.
    void a_long_result_wraps_and_the_window_keeps_its_width() {
        QString text = "a";
        // Makes a*b*...*z, 26 operands joined by 25 operators.
        for (char operand = 'b'; operand <= 'z'; ++operand)
            text += QStringLiteral("*%1").arg(QChar(operand));
        Convert(text);
        TPracticeWindow& window = OpenActive();
        // Measured before the first move, as each message that follows could push the window
        // wider.
        const int width = window.width();
        TBuildPractice& pane = window.Build();
        window.Tabs().setCurrentWidget(&pane);
        QTest::mouseClick(&pane.MoveButton(TBuildMove::LeafPush), Qt::LeftButton);
        // The product groups to the left, so each operand after the first takes three moves: push
        // it, make a node from the two top trees, name the top one as the right operand. With the
        // first leaf that makes 1 + 25 * 3 = 76 moves.
        for (int operand = 1; operand < 26; ++operand) {
            QTest::mouseClick(&pane.MoveButton(TBuildMove::LeafPush), Qt::LeftButton);
            QTest::mouseClick(&pane.MoveButton(TBuildMove::NodeFromTwo), Qt::LeftButton);
            QTest::mouseClick(&pane.MoveButton(TBuildMove::RightIsTop), Qt::LeftButton);
        }
        QVERIFY(pane.Drill()->Done());
        QVERIFY(pane.Feedback().Message().Message().size() > 150);
        // A changed text asks for a new layout through a posted event; without this the width
        // would be compared before the layout had a chance to grow.
        QApplication::processEvents();
        QCOMPARE(window.width(), width);
        QVERIFY(window.minimumSizeHint().width() <= width);
    }

    void screen_readers_hear_what_is_shown() {
        Convert("0*(a+0)");
        TPracticeWindow& window = OpenActive();
        MainForm->Einput->setText("a+");
        QTest::mouseClick(&window.OwnButton(), Qt::LeftButton);
        // The label has a fixed name, and the changing text is its description, so a reader hears
        // both what the field is and what it says.
        QAccessibleInterface* message = QAccessible::queryAccessibleInterface(&window.Message());
        QCOMPARE(message->text(QAccessible::Name), "Сообщение");
        QCOMPARE(message->text(QAccessible::Description), window.Message().Message());
        QVERIFY(window.Message().Message().startsWith("Своё выражение не подходит"));

        MainForm->Einput->setText("0*(a+0)");
        QTest::mouseClick(&window.OwnButton(), Qt::LeftButton);
        TSimplifyPractice& pane = window.Simplification();
        pane.Rules().setCurrentRow(4);
        QAccessibleInterface* rules = QAccessible::queryAccessibleInterface(&pane.Rules());
        QCOMPARE(rules->text(QAccessible::Name), "Правило");
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&pane.Nodes());
        QStringList rows;
        for (int row = 0; row < pane.Nodes().count(); ++row)
            rows << pane.Nodes().item(row)->data(Qt::AccessibleTextRole).toString();
        // The level spoken is the depth in the tree, counted from 1 at the root. On the screen the
        // indentation shows it, which a screen reader would not convey.
        QCOMPARE(rows, QStringList({"1. *, уровень 1", "2. 0, уровень 2", "3. +, уровень 2",
                                    "4. a, уровень 3", "5. 0, уровень 3"}));
        QVERIFY(node);
    }

    // What the drill says back in «Пояснение», away from the move just made, is read out as it
    // changes: a refusal, a hint, an undo.
    void the_drills_explanation_is_announced_as_it_changes() {
        // CMakeLists.txt runs this case again on a virtual X server, where Qt tells screen
        // readers.
        if (QGuiApplication::platformName() == "offscreen")
            QSKIP("The offscreen platform tells no screen reader.");
        // The screen-reader support is switched on some time after the start, so the test waits
        // for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20'000);
        Convert("(a+b)*c");
        TConversionPractice& pane = OpenActive().Conversion();
        const TMessageLabel& explanation = pane.Feedback().Message();
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<TMessageLabel*>(&explanation))
                     ->text(QAccessible::Name),
                 "Пояснение");
        // Created only after the window is open, so that what is announced while opening does not
        // enter the count.
        const TAccessibleEvents events;
        // W is refused at the open bracket and is the first alert; P is accepted and gives none.
        // The hint and the undo add one each, which makes three alerts from four actions.
        Make(pane, "WP");
        QTest::mouseClick(&pane.Feedback().HintButton(), Qt::LeftButton);
        pane.Undo();
        const QStringList alerts = events.Alerts(&explanation);
        QCOMPARE(alerts.size(), 3);
        QVERIFY2(alerts[0].startsWith("«В запись» не подходит."), qPrintable(alerts[0]));
        QVERIFY2(alerts[1].startsWith("Подсказка: «В запись»."), qPrintable(alerts[1]));
        QCOMPARE(alerts[2], explanation.Message());
    }

    void words_of_refusals_and_hints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("said");
        // After a and + the drill stands at the blank, which has to be skipped. The reason names
        // the blank in words, as it could not be read between quotation marks.
        QTest::newRow("a blank, a sentence of its own")
            << "a+ b"
            << "WPW"
            << "«В запись» не подходит. В запись сразу идут только операнды, а пробел — не "
               "операнд.";
        QTest::newRow("a hint after a colon") << "0*(a+0)"
                                              << "?"
                                              << "Подсказка: в узле 3 («+») выполняется "
                                                 "правило 2, и обход снизу вверх "
                                                 "приходит туда следующим.";
        // Both rule 8 and an earlier one apply to the same node, so the choice is refused for its
        // order in the table and not because the rule does not hold.
        QTest::newRow("the earlier rule") << "0*1"
                                          << "1:8"
                                          << "Не подходит. Правило 8 здесь выполняется, "
                                             "но правила пробуются по порядку таблицы, "
                                             "а выше в ней стоит другое правило, которое "
                                             "здесь тоже выполняется.";
    }

    // Moves are conversion moves (W, P, O, D, S), a node and a rule of the simplification
    // ("1:8"), or a hint in the simplification ("?").
    void words_of_refusals_and_hints() {
        QFETCH(QString, text);
        QFETCH(QString, moves);
        QFETCH(QString, said);
        Convert(text);
        TPracticeWindow& window = OpenActive();
        // The conversion is the default; the two other notations below point this at the
        // simplification's feedback. The build is not covered by these cases.
        const TDrillFeedback* feedback = &window.Conversion().Feedback();
        if (moves == "?") {
            feedback = &window.Simplification().Feedback();
            QTest::mouseClick(&feedback->HintButton(), Qt::LeftButton);
        } else if (moves.contains(':')) {
            TSimplifyPractice& pane = window.Simplification();
            feedback = &pane.Feedback();
            // The notation counts nodes and rules from 1, as the window shows them, while list
            // rows start at 0: "1:8" selects rows 0 and 7.
            pane.Nodes().setCurrentRow(moves.section(':', 0, 0).toInt() - 1);
            pane.Rules().setCurrentRow(moves.section(':', 1).toInt() - 1);
            QTest::mouseClick(&pane.RewriteButton(), Qt::LeftButton);
        } else {
            Make(window.Conversion(), moves);
        }
        QCOMPARE(feedback->Message().Message(), said);
    }

    void every_control_has_an_accessible_name() {
        TPracticeWindow& window = OpenActive();
        // Takes in hidden controls as well, so the tabs not in front are checked without being
        // opened. A failure prints the class of the control, since it has no name to print.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // A spin box's editor is read out as the spin box.
            if (!(control->focusPolicy() & Qt::TabFocus) ||
                qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     control->metaObject()->className());
        }
    }
};

VELMORA_QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
