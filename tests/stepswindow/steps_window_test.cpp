#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "stepswindow/ConversionModel.h"
#include "stepswindow/ConversionPane.h"
#include "stepswindow/PicturePane.h"
#include "stepswindow/SimplificationModel.h"
#include "stepswindow/SimplificationPane.h"
#include "stepswindow/StackColumn.h"
#include "stepswindow/StepsEntry.h"
#include "stepswindow/StepsTable.h"
#include "stepswindow/StepsWindow.h"
#include "stepswindow/TreePicture.h"
#include "tests/QtTestMain.h"
#include "window/UMain.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <memory>

// The steps window as the program offers it: the main window with the entry installed on its
// outline, as the start-up does.
class StepsWindowTest : public QObject {
    Q_OBJECT

    int FArgc = 0;
    std::unique_ptr<TApplication> FApplication;
    TStepsEntry* FEntry = nullptr;

    // C and S click convert and simplify; c and s run their handlers without a click, as a
    // command run from elsewhere would.
    static void Run(const QString& keys, const QString& commands) {
        MainForm->Einput->setText(keys);
        for (const QChar command : commands) {
            if (command == 'c')
                MainForm->ButToTreeClick(MainForm->ButToTree);
            else if (command == 's')
                MainForm->ButModifyClick(MainForm->ButModify);
            else
                QTest::mouseClick(command == 'C' ? MainForm->ButToTree : MainForm->ButModify,
                                  Qt::LeftButton);
        }
    }

    TStepsWindow& Open() {
        FEntry->Action().trigger();
        return *FEntry->Window();
    }

private slots:
    void init() {
        FApplication = std::make_unique<TApplication>(FArgc, nullptr);
        FApplication->Initialize();
        FApplication->CreateForm(MainForm);
        FEntry =
            &TStepsEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm, ExprTree);
        MainForm->show();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
    }

    void cleanup() {
        FApplication.reset();
        MainForm = nullptr;
    }

    void outline_menu_opens_the_steps_window() {
        QAction* shown = nullptr;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 1);
            shown = menu->actions().front();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QWidget* viewport = MainForm->TreeViewMain->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, viewport->rect().center(),
                                viewport->mapToGlobal(viewport->rect().center()));
        QApplication::sendEvent(viewport, &event);
        QVERIFY(shown);
        QCOMPARE(shown->text(), "Ход решения…");
        QCOMPARE(shown->shortcut(), QKeySequence(Qt::Key_F9));
        QVERIFY(shown->isShortcutVisibleInContextMenu());
        QVERIFY(FEntry->Window());
        QVERIFY(QTest::qWaitForWindowExposed(FEntry->Window()));
    }

    void shortcut_opens_one_window_beside_the_main_one() {
        QTest::keyClick(MainForm->Einput, Qt::Key_F9);
        TStepsWindow* window = FEntry->Window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), "Ход решения");
        QVERIFY(window->isWindow());
        QVERIFY(!window->isModal());
        QVERIFY(MainForm->Einput->text().isEmpty());
        // A second request raises the open window instead of opening another.
        QTest::keyClick(MainForm->Einput, Qt::Key_F9);
        QCOMPARE(FEntry->Window(), window);
        QCOMPARE(MainForm->findChildren<TStepsWindow*>().size(), 1);
        // Closing it lets it go; the next request opens a new one.
        window->close();
        QTRY_VERIFY(!FEntry->Window());
        QCOMPARE(MainForm->findChildren<TStepsWindow*>().size(), 0);
    }

    void controls_are_named_for_screen_readers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("conversion table") << "Преобразование" << QByteArray("TStepsTable");
        QTest::newRow("simplification table") << "Упрощение" << QByteArray("TStepsTable");
        QTest::newRow("picture") << "Рисунок дерева" << QByteArray("TTreePicture");
        QTest::newRow("stack") << "Стек" << QByteArray("TStackColumn");
        QTest::newRow("back") << "Назад" << QByteArray("QPushButton");
        QTest::newRow("forward") << "Вперёд" << QByteArray("QPushButton");
        QTest::newRow("svg") << "Сохранить SVG…" << QByteArray("QPushButton");
        QTest::newRow("png") << "Сохранить PNG…" << QByteArray("QPushButton");
    }

    void controls_are_named_for_screen_readers() {
        QFETCH(QString, name);
        QFETCH(QByteArray, kind);
        const TStepsWindow& window = Open();
        int named = 0;
        for (QWidget* widget : window.findChildren<QWidget*>())
            named +=
                QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name) == name &&
                widget->metaObject()->className() == kind;
        QCOMPARE(named, 1);
    }

    void every_control_has_a_name() {
        const TStepsWindow& window = Open();
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLabel*>(widget))
                continue;
            const QString name =
                QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), widget->metaObject()->className());
        }
    }

    void follows_both_commands_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before"); // clicks before the window opens: C converts,
        QTest::addColumn<QString>("after");  // S simplifies; and clicks while it is open
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("rewrites");
        QTest::addColumn<QString>("converted"); // the pictures' trees in preorder
        QTest::addColumn<QString>("simplified");
        const auto row = [](const char* name, const char* text, const char* before,
                            const char* after, int steps, int rewrites, const char* converted,
                            const char* simplified) {
            QTest::newRow(name) << QString(text) << QString(before) << QString(after) << steps
                                << rewrites << QString(converted) << QString(simplified);
        };
        row("nothing converted", "", "S", "", 0, 0, "", "");
        row("opened after a conversion", "a*(b+0)", "C", "", 8, 0, "*a+b0", "");
        row("opened after both", "a*(b+0)", "CS", "", 8, 1, "*a+b0", "*ab");
        row("opened after two simplifications", "0*a+b", "CSS", "", 6, 2, "+*0ab", "b");
        row("follows a conversion", "a+0", "", "C", 4, 0, "+a0", "");
        row("follows a simplification", "a+0", "C", "S", 4, 1, "+a0", "a");
        row("a second simplification keeps the rows", "0*a+b", "CS", "S", 6, 2, "+*0ab", "b");
        row("a conversion starts over", "0*a+b", "CS", "C", 6, 0, "+*0ab", "");
        row("simplify before a conversion", "a+0", "S", "", 0, 0, "", "");
        row("follows the commands, not their buttons", "a*1", "", "cs", 4, 1, "*a1", "a");
        row("simplifications run without a click", "a*1", "Cs", "s", 4, 1, "*a1", "a");
    }

    void follows_both_commands() {
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, steps);
        QFETCH(int, rewrites);
        QFETCH(QString, converted);
        QFETCH(QString, simplified);
        Run(text, before);
        QVERIFY(!FEntry->Window());
        TStepsWindow& window = Open();
        Run(text, after);
        QCOMPARE(window.ConversionModel().rowCount(), steps);
        QCOMPARE(window.SimplificationModel().rowCount(), rewrites);
        const auto drawn = [&window](bool simplified) {
            window.Picture().ShowSimplified(simplified);
            const TTreeDrawing& tree = window.Picture().Picture().Tree();
            QString values;
            for (std::size_t node = 0; node < tree.Count(); ++node)
                values += QChar::fromLatin1(tree[node].Value);
            return values;
        };
        QCOMPARE(drawn(false), converted);
        QCOMPARE(drawn(true), simplified);
    }

    void summary_says_what_the_latest_simplify_did_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("commands"); // run while the window is open
        QTest::addColumn<int>("rewrites");
        QTest::addColumn<QString>("summary"); // how it begins
        QTest::newRow("first") << "0*a+b"
                               << "CS" << 2 << "Перезаписей: 2,";
        QTest::newRow("second") << "0*a+b"
                                << "CSS" << 2
                                << "Последнее упрощение ничего не переписало. В таблице — "
                                   "перезаписи первого упрощения после преобразования: 2,";
        QTest::newRow("third") << "0*a+b"
                               << "CSSS" << 2 << "Последнее упрощение ничего";
        QTest::newRow("nothing to rewrite, twice") << "a+b"
                                                   << "CSS" << 0 << "Ни одно правило";
        QTest::newRow("converted again") << "0*a+b"
                                         << "CSSC" << 0 << "После последнего";
    }

    void summary_says_what_the_latest_simplify_did() {
        QFETCH(QString, text);
        QFETCH(QString, commands);
        QFETCH(int, rewrites);
        QFETCH(QString, summary);
        TStepsWindow& window = Open();
        Run(text, commands);
        QCOMPARE(window.SimplificationModel().rowCount(), rewrites);
        QVERIFY2(window.Simplification().Summary().text().startsWith(summary),
                 qPrintable(window.Simplification().Summary().text()));
    }

    void steps_one_at_a_time_or_to_a_picked_row() {
        Run("a+b*c", "C");
        TStepsWindow& window = Open();
        TConversionPane& pane = window.Conversion();
        const auto button = [&](const QString& caption) {
            for (auto* found : pane.findChildren<QPushButton*>())
                if (found->text() == caption)
                    return found;
            return static_cast<QPushButton*>(nullptr);
        };
        QCOMPARE(pane.Position().text(), "Шаг 1 из 6");
        QVERIFY(!button("Назад")->isEnabled());
        QTest::mouseClick(button("Вперёд"), Qt::LeftButton);
        // The arrows step wherever the focus is in the tab: on a button or in the table.
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTest::keyClick(button("Вперёд"), Qt::Key_Right);
        QTest::keyClick(&pane.Table(), Qt::Key_Right);
        // After a+b*: the stack holds + under *.
        QCOMPARE(pane.Position().text(), "Шаг 4 из 6");
        QCOMPARE(pane.Stack().Stack(), "+*");
        QVERIFY(pane.Text().text().contains("#ffc83c\">*</span>"));
        const auto label = [&](const QString& name) {
            for (const auto* found : pane.findChildren<QLabel*>())
                if (found->accessibleName() == name)
                    return found->text();
            return QString();
        };
        QCOMPARE(label("Что сделано"), "Что сделано: * в стек");
        QCOMPARE(label("Записано"), "Записано: a b ");
        QTest::keyClick(&pane.Table(), Qt::Key_Left);
        QCOMPARE(pane.Current(), 2);
        pane.Table().selectRow(5);
        QCOMPARE(pane.Position().text(), "Шаг 6 из 6");
        QCOMPARE(pane.Stack().Stack(), "");
        QVERIFY(pane.Text().text().contains("конец"));
        QVERIFY(!button("Вперёд")->isEnabled());
        QTest::keyClick(&pane.Table(), Qt::Key_Right);
        QCOMPARE(pane.Current(), 5);
    }

    void texts_and_tables_can_be_copied() {
        Run("a+b", "C");
        TStepsWindow& window = Open();
        TStepsTable& table = window.Conversion().Table();
        table.selectRow(1);
        QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 4); // the titles, two rows and the final line break
        QCOMPARE(lines[1].section('\t', 0, 1), "2\t+");
        QCOMPARE(lines[2].section('\t', 0, 1), "3\tb");
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (!label->buddy())
                QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByKeyboard,
                         qPrintable(label->text()));
    }

    void a_rewrite_marks_its_node_in_the_converted_tree() {
        Run("a*(b+0)-c", "CS");
        TStepsWindow& window = Open();
        TSimplificationPane& pane = window.Simplification();
        QCOMPARE(pane.Picture().Highlight(), -1);
        pane.Table().selectRow(0);
        // Preorder - * a + b 0 c: the + is the fourth node.
        QCOMPARE(pane.Picture().Highlight(), 3);
        QCOMPARE(pane.Picture().Tree()[3].Value, '+');
    }

    void closing_the_main_window_closes_the_steps_window() {
        TStepsWindow& window = Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(0, MainForm, [] { MainForm->close(); });
        FApplication->Run();
        QVERIFY(!MainForm->isVisible());
        QVERIFY(!FEntry->Window() || !FEntry->Window()->isVisible());
    }
};

VELMORA_QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
