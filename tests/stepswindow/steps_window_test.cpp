#include "platform/Application.h"
#include "platform/Contrast.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "stepswindow/BuildPane.h"
#include "stepswindow/ConversionModel.h"
#include "stepswindow/ConversionPane.h"
#include "stepswindow/InputStrip.h"
#include "stepswindow/PicturePane.h"
#include "stepswindow/SimplificationModel.h"
#include "stepswindow/SimplificationPane.h"
#include "stepswindow/StepsEntry.h"
#include "stepswindow/StepsSettings.h"
#include "stepswindow/StepsTable.h"
#include "stepswindow/StepsWindow.h"
#include "tests/QtTestMain.h"
#include "widgets/MarkedText.h"
#include "widgets/StackColumn.h"
#include "widgets/TreePicture.h"
#include "widgets/ValueLabel.h"
#include "window/UMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace {

// A dark theme as desktops give it, its highlight too light for its text.
QPalette DarkPalette() {
    QPalette dark;
    const auto set = [&dark](QPalette::ColorRole role, QRgb colour) {
        dark.setColor(QPalette::All, role, QColor(colour));
    };
    set(QPalette::Window, 0x31363b);
    set(QPalette::WindowText, 0xeff0f1);
    set(QPalette::Base, 0x232629);
    set(QPalette::AlternateBase, 0x31363b);
    set(QPalette::Text, 0xeff0f1);
    set(QPalette::Button, 0x31363b);
    set(QPalette::ButtonText, 0xeff0f1);
    set(QPalette::Highlight, 0x3daee9);
    set(QPalette::HighlightedText, 0xeff0f1);
    return dark;
}

// The contrast of the text drawn in the area: its commonest colour, the ground, against the
// pixel that stands out most from it, the core of a glyph.
double InkContrast(const QImage& image, const QRect& drawn) {
    const QRect area = drawn & image.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > counts.value(ground))
            ground = count.key();
    double best = 1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        best = std::max(best, ContrastRatio(QColor(ground), QColor(count.key())));
    return best;
}

// The marked character of a text: the ground of the mark is the commonest colour after the
// label's own, and its text is measured within the mark's bounds.
double MarkerContrast(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QList<std::pair<int, QRgb>> ranked;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        ranked << std::pair{count.value(), count.key()};
    std::sort(ranked.rbegin(), ranked.rend());
    const QRgb mark = ranked.value(1).second;
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == mark)
                bounds |= QRect(x, y, 1, 1);
    return InkContrast(image, bounds);
}

} // namespace

// The steps window as the program offers it: the main window with the entry installed on its
// outline, as the start-up does.
class StepsWindowTest : public QObject {
    Q_OBJECT

    // What the windows remember goes here, not to the user's settings.
    QTemporaryDir FSettings;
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

    // Opened and active, as after F9: the keys go to it.
    TStepsWindow& OpenActive() {
        TStepsWindow& window = Open();
        window.activateWindow();
        [&window] { QTRY_COMPARE(QApplication::activeWindow(), &window); }();
        return window;
    }

    // A chord pressed on the widget with the focus, letters of any alphabet included.
    static void Press(const QKeySequence& chord) {
        const QKeyCombination key = chord[0];
        QWidget* focus = QApplication::focusWidget();
        if (key.key() < 0x80)
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        else
            QTest::sendKeyEvent(QTest::Click, focus, key.key(), QString(QChar(key.key())).toLower(),
                                key.keyboardModifiers());
    }

private slots:
    void initTestCase() {
        QVERIFY(FSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettings.path());
    }

    void init() {
        // Each test starts as on a first run.
        QSettings(QSettings::UserScope, "velmora", "velmora").clear();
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
        QTest::addColumn<int>("count");
        QTest::newRow("conversion table")
            << "Таблица преобразования" << QByteArray("TStepsTable") << 1;
        QTest::newRow("build table")
            << "Таблица построения дерева" << QByteArray("TStepsTable") << 1;
        QTest::newRow("simplification table")
            << "Таблица упрощения" << QByteArray("TStepsTable") << 1;
        QTest::newRow("picture") << "Нарисованное дерево" << QByteArray("TTreePicture") << 1;
        QTest::newRow("trees on the stack") << "Деревья в стеке" << QByteArray("TTreePicture") << 1;
        QTest::newRow("stack") << "Стек" << QByteArray("TStackColumn") << 1;
        // One in each tab that steps.
        QTest::newRow("back") << "Назад" << QByteArray("QPushButton") << 2;
        QTest::newRow("forward") << "Вперёд" << QByteArray("QPushButton") << 2;
        QTest::newRow("svg") << "Сохранить SVG…" << QByteArray("QPushButton") << 1;
        QTest::newRow("png") << "Сохранить PNG…" << QByteArray("QPushButton") << 1;
    }

    void controls_are_named_for_screen_readers() {
        QFETCH(QString, name);
        QFETCH(QByteArray, kind);
        QFETCH(int, count);
        const TStepsWindow& window = Open();
        int named = 0;
        for (QWidget* widget : window.findChildren<QWidget*>())
            named +=
                QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name) == name &&
                widget->metaObject()->className() == kind;
        QCOMPARE(named, count);
    }

    // What a screen reader names in one tab, the strip and the tab bar above it included, it
    // names once: no two controls that it reaches share a name.
    void names_tell_the_controls_of_a_tab_apart_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("conversion") << 0;
        QTest::newRow("build") << 1;
        QTest::newRow("simplification") << 2;
        QTest::newRow("picture") << 3;
    }

    void names_tell_the_controls_of_a_tab_apart() {
        QFETCH(int, tab);
        Run("a*1+0", "CS");
        TStepsWindow& window = Open();
        window.Tabs().setCurrentIndex(tab);
        QStringList names;
        for (int each = 0; each < window.Tabs().count(); ++each)
            names << QAccessible::queryAccessibleInterface(window.Tabs().tabBar())
                         ->child(each)
                         ->text(QAccessible::Name);
        QList<QWidget*> reached = window.Input().findChildren<QWidget*>();
        reached << window.Tabs().widget(tab)->findChildren<QWidget*>();
        for (QWidget* widget : reached)
            if ((widget->focusPolicy() & Qt::TabFocus) || !widget->accessibleName().isEmpty())
                names << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        names.removeAll(QString());
        for (const QString& name : names)
            QVERIFY2(names.count(name) == 1, qPrintable(name));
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
        QCOMPARE(pane.Position().Value(), "Шаг 1 из 6");
        QVERIFY(!pane.BackButton().isEnabled());
        QTest::mouseClick(&pane.ForwardButton(), Qt::LeftButton);
        // The arrows step wherever the focus is in the tab: on a button or in the table.
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTest::keyClick(&pane.ForwardButton(), Qt::Key_Right);
        QTest::keyClick(&pane.Table(), Qt::Key_Right);
        // After a+b*: the stack holds + under *.
        QCOMPARE(pane.Position().Value(), "Шаг 4 из 6");
        QCOMPARE(pane.Stack().Stack(), "+*");
        QVERIFY(pane.Text().text().contains(">*</span>"));
        QCOMPARE(pane.Action().Value(), "* в стек");
        QCOMPARE(pane.Written().Value(), "a b ");
        QTest::keyClick(&pane.Table(), Qt::Key_Left);
        QCOMPARE(pane.Current(), 2);
        pane.Table().selectRow(5);
        QCOMPARE(pane.Position().Value(), "Шаг 6 из 6");
        QCOMPARE(pane.Stack().Stack(), "");
        QVERIFY(pane.Text().text().contains("конец"));
        QVERIFY(!pane.ForwardButton().isEnabled());
        QTest::keyClick(&pane.Table(), Qt::Key_Right);
        QCOMPARE(pane.Current(), 5);
    }

    // Every way of moving selects the step's row alone and brings it into view, in a table far
    // longer than it shows.
    void every_move_selects_and_shows_its_row_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("row"); // after moving from the middle, row 100
        QTest::newRow("End") << "End" << 199;
        QTest::newRow("Home") << "Home" << 0;
        QTest::newRow("Ctrl+End") << "Ctrl+End" << 199;
        QTest::newRow("Ctrl+Home") << "Ctrl+Home" << 0;
        QTest::newRow("Ctrl+Down") << "Ctrl+Down" << 101;
        QTest::newRow("Right") << "Right" << 101;
        QTest::newRow("Left") << "Left" << 99;
        QTest::newRow("Вперёд") << "Forward" << 101;
        QTest::newRow("Назад") << "Back" << 99;
    }

    void every_move_selects_and_shows_its_row() {
        QFETCH(QString, move);
        QFETCH(int, row);
        Run("a" + QString("+a").repeated(99), "C");
        TStepsWindow& window = OpenActive();
        TConversionPane& pane = window.Conversion();
        TStepsTable& table = pane.Table();
        QCOMPARE(window.ConversionModel().rowCount(), 200);
        pane.GoTo(100);
        if (move == "Forward" || move == "Back") {
            QTest::mouseClick(move == "Forward" ? &pane.ForwardButton() : &pane.BackButton(),
                              Qt::LeftButton);
        } else {
            Press(QKeySequence(move));
        }
        QCOMPARE(pane.Current(), row);
        const QModelIndexList selected = table.selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), row);
        QCOMPARE(pane.Position().Value(), QString("Шаг %1 из 200").arg(row + 1));
        const QRect shown = table.visualRect(selected.front());
        QVERIFY(shown.top() >= 0 && shown.bottom() < table.viewport()->height());
    }

    void copies_what_the_table_shows() {
        // 30 brackets deep and about 200 characters written at the last operand: both cells of
        // its step, and of the + before it, are elided.
        const QString text = QString(30, '(') + "a" + QString("+a").repeated(99) + QString(30, ')');
        Run(text, "C");
        TStepsWindow& window = OpenActive();
        TStepsTable& table = window.Conversion().Table();
        const int lastOperand = 30 + 198;
        table.selectRow(lastOperand - 1);
        QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
        QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 4); // the titles, two rows and the final line break
        QCOMPARE(lines[0], "Шаг\tСимвол\tЧто сделано\tПочему\tСтек (снизу вверх)\tЗаписано");
        for (int line : {1, 2}) {
            QStringList shown;
            for (int column = 0; column < window.ConversionModel().columnCount(); ++column)
                shown << table.model()->index(lastOperand - 2 + line, column).data().toString();
            QCOMPARE(lines[line], shown.join('\t'));
        }
        const QStringList cells = lines[2].split('\t');
        QCOMPARE(cells[1], "a");
        QCOMPARE(cells[3], "операнд сразу в запись");
        QCOMPARE(cells[4], "…" + QString(TConversionModel::ShownStack - 1, '(') + "+");
        QCOMPARE(cells[5].size(), qsizetype(TConversionModel::ShownWritten + 1));
        QVERIFY(cells[5].startsWith("…"));

        // The context menu offers both, and «Выделить всё» takes every row.
        QStringList entries;
        for (const QAction* action : table.actions())
            entries << action->text();
        QCOMPARE(entries, QStringList({"&Копировать", "&Выделить всё"}));
        QCOMPARE(table.contextMenuPolicy(), Qt::ActionsContextMenu);
        table.SelectAllAction().trigger();
        table.CopyAction().trigger();
        QCOMPARE(QApplication::clipboard()->text().count('\n'),
                 window.ConversionModel().rowCount() + 1);
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (!label->buddy())
                QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByKeyboard,
                         qPrintable(label->text()));
    }

    // An empty table offers neither to copy nor to select; its rows make both work.
    void copy_and_select_all_wait_for_rows() {
        Run("", "");
        TStepsWindow& window = Open();
        const QList<TStepsTable*> tables{&window.Conversion().Table(), &window.Build().Table(),
                                         &window.Simplification().Table()};
        for (const bool rows : {false, true}) {
            if (rows)
                Run("a*1", "CS");
            for (const TStepsTable* table : tables) {
                QCOMPARE(table->CopyAction().isEnabled(), rows);
                QCOMPARE(table->SelectAllAction().isEnabled(), rows);
            }
        }
    }

    // A copy of every row grows with the rows, never with the text written before each.
    void copy_size_is_linear_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("10^4") << 10'000;
        QTest::newRow("2*10^4") << 20'000;
        QTest::newRow("10^5") << 100'000;
    }

    void copy_size_is_linear() {
        QFETCH(int, length);
        TConversionModel model;
        model.SetWork(std::make_shared<const TConversionWork>(
            ("a" + QByteArray("-a").repeated(length / 2)).left(length).toStdString(), nullptr));
        TStepsTable table(QStringLiteral("Преобразование"));
        table.setModel(&model);
        table.selectAll();
        const QString copy = table.SelectedText();
        const QStringList lines = copy.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), length + 2);
        qsizetype longest = 0;
        for (const QString& line : lines)
            longest = std::max(longest, line.size());
        // Step, character, what was done, why (under 90), 25 of the stack and 61 of the written
        // text.
        QVERIFY2(longest <= 230, qPrintable(QString::number(longest)));
    }

    // From the table, Tab runs through every control of the tab once, in reading order, and
    // comes back; Shift+Tab runs the other way. Tab never moves within the table.
    void conversion_tab_is_one_focus_chain() {
        Run("a+b", "C");
        TStepsWindow& window = OpenActive();
        TConversionPane& pane = window.Conversion();
        QCOMPARE(QApplication::focusWidget(), &pane.Table());
        const TInputStrip& input = window.Input();
        const QWidgetList chain{
            &pane.Table(),           &window.CloseButton(),  &input.Convert(), &input.Form(),
            &input.RefusalsButton(), window.Tabs().tabBar(), &pane.Text(),     &pane.Position(),
            &pane.BackButton(),      &pane.ForwardButton(),  &pane.Action(),   &pane.Why(),
            &pane.Written()};
        pane.GoTo(1); // both buttons enabled
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QWidgetList visited;
            for (qsizetype press = 0; press < chain.size(); ++press) {
                visited << QApplication::focusWidget();
                QTest::keyClick(visited.back(), key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            }
            QWidgetList expected = chain;
            if (key == Qt::Key_Backtab)
                std::reverse(expected.begin() + 1, expected.end());
            QCOMPARE(visited, expected);
            QCOMPARE(QApplication::focusWidget(), &pane.Table());
            QCOMPARE(pane.Current(), 1);
        }
    }

    void tab_leaves_each_table_for_a_button_and_the_tab_bar_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("conversion") << 0;
        QTest::newRow("build") << 1;
        QTest::newRow("simplification") << 2;
    }

    void tab_leaves_each_table_for_a_button_and_the_tab_bar() {
        QFETCH(int, tab);
        Run("a*1+0", "CS");
        TStepsWindow& window = OpenActive();
        window.Tabs().setCurrentIndex(tab);
        TStepsTable& table = tab == 0   ? window.Conversion().Table()
                             : tab == 1 ? window.Build().Table()
                                        : window.Simplification().Table();
        QCOMPARE(QApplication::focusWidget(), &table);
        // The focus made a row current, and so selected it.
        const QModelIndexList selected = table.selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), table.currentIndex().row());
        bool button = false;
        bool tabBar = false;
        // Through the table's tab and the input's three stops above the tabs.
        for (int press = 0; press < 7; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            button |= qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr;
            tabBar |= QApplication::focusWidget() == window.Tabs().tabBar();
        }
        QVERIFY(button);
        QVERIFY(tabBar);
        QCOMPARE(table.currentIndex().row(), 0);
    }

    // Sent to the conversion table, which has the focus when the window opens.
    void keys_turn_the_tabs_and_close_the_window_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("tab"); // -1: closed
        QTest::newRow("Ctrl+Tab") << "Ctrl+Tab" << 1;
        QTest::newRow("Ctrl+PgDown") << "Ctrl+PgDown" << 1;
        QTest::newRow("Ctrl+Shift+Tab") << "Ctrl+Shift+Backtab" << 3;
        QTest::newRow("Ctrl+PgUp") << "Ctrl+PgUp" << 3;
        QTest::newRow("Alt+Т") << "Alt+Т" << 1;
        QTest::newRow("Alt+У") << "Alt+У" << 2;
        QTest::newRow("Alt+Р") << "Alt+Р" << 3;
        QTest::newRow("Alt+П") << "Alt+П" << 0;
        QTest::newRow("Escape") << "Esc" << -1;
        QTest::newRow("Ctrl+W") << "Ctrl+W" << -1;
        QTest::newRow("Alt+З") << "Alt+З" << -1;
    }

    void keys_turn_the_tabs_and_close_the_window() {
        QFETCH(QString, key);
        QFETCH(int, tab);
        TStepsWindow& window = OpenActive();
        Press(QKeySequence(key));
        if (tab < 0) {
            QTRY_VERIFY(!FEntry->Window());
            return;
        }
        QCOMPARE(window.Tabs().currentIndex(), tab);
        // The keys work on the tab turned to.
        QVERIFY(window.Tabs().currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }

    // Each key that the window answers to is named in a tool tip: of its control, or of the
    // tabs for the keys that turn them.
    void every_shortcut_is_in_a_tool_tip() {
        const TStepsWindow& window = Open();
        QStringList tips;
        for (const QWidget* widget : window.findChildren<QWidget*>())
            tips << widget->toolTip();
        for (int tab = 0; tab < window.Tabs().count(); ++tab)
            tips << window.Tabs().tabToolTip(tab);
        const QString allTips = tips.join('\n');
        QList<QKeySequence> keys;
        for (const QShortcut* shortcut : window.findChildren<QShortcut*>())
            keys << shortcut->keys();
        for (const QAction* action : window.findChildren<QAction*>())
            keys << action->shortcuts();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            keys << QKeySequence::mnemonic(button->text());
        for (int tab = 0; tab < window.Tabs().count(); ++tab)
            keys << QKeySequence::mnemonic(window.Tabs().tabText(tab));
        int named = 0;
        for (const QKeySequence& key : keys) {
            if (key.isEmpty())
                continue;
            // X sends Shift+Tab as Backtab; the tip names the keys as they are pressed.
            const QString name =
                key.toString(QKeySequence::NativeText)
                    .replace(QKeySequence(Qt::Key_Backtab).toString(QKeySequence::NativeText),
                             QKeySequence(Qt::Key_Tab).toString(QKeySequence::NativeText));
            QVERIFY2(allTips.contains(name), qPrintable(name));
            ++named;
        }
        QVERIFY(named >= 15);
    }

    // A label that shows a value has a name that says what it is, and the value it shows as its
    // description.
    void value_labels_say_what_they_show_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("shown");
        QTest::newRow("step number") << "Номер шага" << 3 << "Шаг 4 из 6";
        QTest::newRow("what was done") << "Что сделано" << 3 << "* в стек";
        QTest::newRow("written") << "Записано" << 3 << "a b ";
        QTest::newRow("written at the end") << "Записано" << 5 << "a b c *+";
        QTest::newRow("summary") << "Итог упрощения" << 0
                                 << "Ни одно правило не подошло: дерево осталось как было.";
        QTest::newRow("converted text")
            << "Преобразуемое выражение" << 3 << "a+b*c — отмечен символ 4 из 5: *";
        QTest::newRow("converted text at the end")
            << "Преобразуемое выражение" << 5 << "a+b*c конец — отмечен конец текста";
    }

    void value_labels_say_what_they_show() {
        QFETCH(QString, name);
        QFETCH(int, step);
        QFETCH(QString, shown);
        Run("a+b*c", "CS");
        TStepsWindow& window = Open();
        window.Conversion().GoTo(step);
        QLabel* label = nullptr;
        for (QLabel* found : window.findChildren<QLabel*>())
            if (found->accessibleName() == name)
                label = found;
        QVERIFY(label);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), shown);
        // It is what the label shows, marks left out.
        const QString plain =
            QTextDocumentFragment::fromHtml(label->text()).toPlainText().replace(QChar::Nbsp, ' ');
        QVERIFY2(shown.startsWith(plain.trimmed()), qPrintable(plain));
    }

    // Each change of step puts the new row, whole and with the column titles, on the
    // accessibility bus as the description of its table, which screen readers read out when
    // it changes on the control that has the focus.
    void each_step_is_told_to_screen_readers_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("told");
        const QString fourth = "Шаг: 4; Символ: *; Что сделано: * в стек; Почему: * связывает "
                               "сильнее, чем +: * в стек; Стек (снизу вверх): +*; Записано: a b ";
        QTest::newRow("Вперёд") << "Forward" << fourth;
        QTest::newRow("Right") << "Right" << fourth;
        QTest::newRow("End") << "End"
                             << "Шаг: 6; Символ: конец; Что сделано: конец — снять *+ в запись; "
                                "Почему: в конце стек выгружается в запись; Стек (снизу вверх): "
                                "пусто; Записано: a b c *+";
        QTest::newRow("a rewrite")
            << "Down"
            << "№: 2; Правило: 2: x+0 → x; Почему: правый операнд — лист 0; Где: корень, "
               "пункт 1; Было: (a)+(0); Стало: a";
    }

    void each_step_is_told_to_screen_readers() {
        QFETCH(QString, move);
        QFETCH(QString, told);
        Run(move == "Down" ? "a*1+0" : "a+b*c", "CS");
        TStepsWindow& window = OpenActive();
        window.Conversion().GoTo(2);
        TStepsTable* table = &window.Conversion().Table();
        if (move == "Down") {
            window.Tabs().setCurrentIndex(2);
            table = &window.Simplification().Table();
            table->GoTo(0);
        }
        if (move == "Forward")
            QTest::mouseClick(&window.Conversion().ForwardButton(), Qt::LeftButton);
        else
            Press(QKeySequence(move));
        QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Description),
                 told);
    }

    // Every text in a light and a dark theme reads with a contrast of at least 4.5:1, measured
    // on the pixels drawn: the ground of a cell against its most distinct pixel. The window
    // opens in the light theme and the theme changes while it is open.
    void colours_read_in_light_and_dark_themes_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("part");
        for (const bool dark : {false, true})
            for (const char* part : {"row", "selected row", "stack cell", "stack top", "marker"})
                QTest::addRow("%s, %s", dark ? "dark" : "light", part) << dark << QString(part);
    }

    void colours_read_in_light_and_dark_themes() {
        QFETCH(bool, dark);
        QFETCH(QString, part);
        Run("(a+b)*c", "C");
        TStepsWindow& window = Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPalette light = QApplication::palette();
        QApplication::setPalette(dark ? DarkPalette() : light);
        TConversionPane& pane = window.Conversion();
        // The windows take a new palette as the events that it posts arrive.
        QTRY_COMPARE(pane.Stack().palette().color(QPalette::Base),
                     QApplication::palette().color(QPalette::Base));
        pane.GoTo(3); // after (a+: the stack holds ( under +, and + is the current character
        QImage image;
        QRect area;
        if (part == "row" || part == "selected row") {
            TStepsTable& table = pane.Table();
            const QModelIndex cell = table.model()->index(part == "row" ? 1 : 3, 2);
            image = table.viewport()->grab().toImage();
            // Inside the grid and the frame that marks the current cell.
            area = table.visualRect(cell).adjusted(3, 3, -3, -3);
        } else if (part == "marker") {
            image = pane.Text().grab().toImage();
            area = image.rect();
        } else {
            TStackColumn& stack = pane.Stack();
            image = stack.grab().toImage();
            const int x = (stack.width() - 40) / 2;
            const int y = part == "stack top" ? 0 : TStackColumn::CellHeight + 2;
            area = QRect(x, y, 40, TStackColumn::CellHeight).adjusted(2, 2, -2, -2);
        }
        QApplication::setPalette(light);
        const double contrast = part == "marker" ? MarkerContrast(image) : InkContrast(image, area);
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }

    void opens_narrow_enough_for_the_room_beside_the_main_window() {
        TStepsWindow& window = Open();
        // With a frame of up to 16 pixels it fits in 480.
        QVERIFY2(window.minimumSizeHint().width() <= 464,
                 qPrintable(QString::number(window.minimumSizeHint().width())));
    }

    // At the window's narrowest every tab's title shows whole, without scroll arrows.
    void tabs_read_whole_at_the_narrowest() {
        TStepsWindow& window = Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(window.minimumSizeHint());
        QTRY_COMPARE(window.size(), window.minimumSizeHint());
        const QTabBar& bar = *window.Tabs().tabBar();
        for (int tab = 0; tab < bar.count(); ++tab) {
            QVERIFY2(bar.rect().contains(bar.tabRect(tab)), qPrintable(bar.tabText(tab)));
            const QString title = QString(bar.tabText(tab)).remove('&');
            QVERIFY2(bar.tabRect(tab).width() > bar.fontMetrics().horizontalAdvance(title),
                     qPrintable(title));
        }
        for (const QToolButton* arrow : bar.findChildren<QToolButton*>())
            QVERIFY(!arrow->isVisible());
    }

    // Long texts are elided in their labels instead of widening the window, at its narrowest.
    void never_widens_while_stepping() {
        const QString text =
            QString(300, '(') + "a" + QString("*b+a").repeated(200) + QString(300, ')');
        Run(text, "C");
        TStepsWindow& window = Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(window.minimumSizeHint());
        QTRY_COMPARE(window.size(), window.minimumSizeHint());
        const QSize size = window.size();
        TConversionPane& pane = window.Conversion();
        for (const int step : {300, 500, 1100, window.ConversionModel().rowCount() - 1}) {
            pane.GoTo(step);
            QCoreApplication::processEvents();
            QCOMPARE(window.size(), size);
            QVERIFY(window.minimumSizeHint().width() <= size.width());
            // Every label shows whole what it shows, elided rather than cut off.
            for (const QLabel* label : pane.findChildren<QLabel*>()) {
                QVERIFY2(label->geometry().right() < pane.width(), qPrintable(label->text()));
                const QString shown = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
                QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <=
                             label->contentsRect().width(),
                         qPrintable(shown));
            }
        }
        QVERIFY(pane.Written().text().startsWith("…"));
        QCOMPARE(pane.Written().toolTip(), pane.Written().Value());
    }

    // The reason of every step reads whole: above the table in a line that wraps, at the
    // window's narrowest, and in the table itself, where a column of words is cut at its end
    // and gives its whole text as its tool tip. At 1270 pixels no cell of words is cut.
    void every_reason_reads_whole_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("width"); // 0: the narrowest
        for (const int width : {0, 1270}) {
            QTest::addRow("conversion, %d", width) << 0 << width;
            QTest::addRow("build, %d", width) << 1 << width;
            QTest::addRow("simplification, %d", width) << 2 << width;
        }
    }

    void every_reason_reads_whole() {
        QFETCH(int, tab);
        QFETCH(int, width);
        Run("(x*1+0)*(y-y)+0/z", "CS");
        TStepsWindow& window = Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Tabs().setCurrentIndex(tab);
        const QSize size =
            width == 0 ? window.minimumSizeHint() : QSize(width, window.minimumSizeHint().height());
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        TStepsTable& table = tab == 0   ? window.Conversion().Table()
                             : tab == 1 ? window.Build().Table()
                                        : window.Simplification().Table();
        const TValueLabel& reason = tab == 0   ? window.Conversion().Why()
                                    : tab == 1 ? window.Build().Action()
                                               : window.Simplification().Why();
        const int reasonColumn = tab == 0   ? int(TConversionModel::WhyColumn)
                                 : tab == 1 ? 2
                                            : int(TSimplificationModel::WhyColumn);
        const QAbstractItemModel& model = *table.model();
        QVERIFY(model.rowCount() > 3);
        for (int row = 0; row < model.rowCount(); ++row) {
            table.GoTo(row);
            QCoreApplication::processEvents();
            const QString whole = model.index(row, reasonColumn).data().toString();
            QCOMPARE(reason.Value(), whole);
            QCOMPARE(reason.text(), whole);
            QVERIFY2(reason.height() >= reason.heightForWidth(reason.width()), qPrintable(whole));
            QVERIFY(reason.geometry().right() < reason.parentWidget()->width());
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex cell = model.index(row, column);
                const QString text = cell.data().toString();
                const QString shown = table.ShownText(cell);
                QCOMPARE(table.CellToolTip(cell), shown == text ? QString() : text);
                if (table.ElidedAtStart(column))
                    continue;
                QVERIFY2(!shown.startsWith("…"), qPrintable(shown));
                // The build's table shares its width with the picture of the stack.
                if (width > 0 && tab != 1)
                    QCOMPARE(shown, text);
            }
        }
    }

    // The picture's tab at the window's narrowest and at a common size: every control whole
    // inside the window, the picture the area that the tab leaves it, and a tree bigger than
    // that area fitted to it on request.
    void picture_tab_fits_its_window_data() {
        QTest::addColumn<QSize>("size"); // empty: the narrowest
        QTest::newRow("narrowest") << QSize();
        QTest::newRow("544 by 900") << QSize(544, 900);
        QTest::newRow("1270 by 900") << QSize(1270, 900);
    }

    void picture_tab_fits_its_window() {
        QFETCH(QSize, size);
        Run(QString("a+b*").repeated(25) + "c", "C");
        TStepsWindow& window = Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Tabs().setCurrentIndex(3);
        if (size.isEmpty())
            size = window.minimumSizeHint();
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        QCoreApplication::processEvents();
        QWidget& page = *window.Tabs().currentWidget();
        const QRect inside = window.rect();
        for (const QWidget* control : page.findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&window) || control->isWindow())
                continue;
            const QRect placed(control->mapTo(&window, QPoint()), control->size());
            QVERIFY2(inside.contains(placed), control->metaObject()->className());
        }
        TTreePicture& picture = window.Picture().Picture();
        QVERIFY(page.rect().contains(QRect(picture.mapTo(&page, QPoint()), picture.size())));
        QPushButton* fit = nullptr;
        for (QPushButton* button : page.findChildren<QPushButton*>())
            if (button->accessibleName() == "Вписать в окно")
                fit = button;
        QVERIFY(fit);
        picture.SetZoom(1);
        QVERIFY(picture.PictureSize().width() > picture.viewport()->width());
        QVERIFY(fit->isEnabled());
        QTest::mouseClick(fit, Qt::LeftButton);
        const QRectF whole(QPointF(), picture.PictureSize());
        const QRectF shown = picture.VisibleArea();
        QVERIFY2(shown.adjusted(-1, -1, 1, 1).contains(whole),
                 qPrintable(QString("%1 %2").arg(shown.width()).arg(whole.width())));
        QVERIFY(!fit->isEnabled());
    }

    // Simplify again keeps the rewrite picked, with its trees and its description; a new
    // conversion, whose rewrites are others, lets it go.
    void the_picked_rewrite_stays_over_simplify_data() {
        QTest::addColumn<QString>("text"); // typed before the commands, if any
        QTest::addColumn<QString>("commands");
        QTest::addColumn<int>("kept"); // -1: none
        QTest::newRow("simplify again") << ""
                                        << "S" << 1;
        QTest::newRow("convert and simplify another text") << "b*1+0"
                                                           << "CS" << -1;
    }

    void the_picked_rewrite_stays_over_simplify() {
        QFETCH(QString, text);
        QFETCH(QString, commands);
        QFETCH(int, kept);
        Run("(a*1+0)*1", "CS");
        TStepsWindow& window = OpenActive();
        window.Tabs().setCurrentIndex(2);
        TSimplificationPane& pane = window.Simplification();
        pane.Table().GoTo(1);
        if (text.isEmpty())
            Run(MainForm->Einput->text(), commands);
        else
            Run(text, commands);
        QCOMPARE(pane.Table().currentIndex().row(), kept);
        QCOMPARE(pane.Table().selectionModel()->selectedRows().size(), kept < 0 ? 0 : 1);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(&pane.Table())->text(QAccessible::Description),
            pane.Table().RowText(kept));
        QCOMPARE(pane.Picture().Highlight() >= 0, kept >= 0);
        QCOMPARE(pane.Why().Value(), kept < 0 ? QString()
                                              : pane.Table()
                                                    .model()
                                                    ->index(kept, TSimplificationModel::WhyColumn)
                                                    .data()
                                                    .toString());
    }

    // Its frame, tab and the picture's settings are kept under the keys that the picture pane
    // uses too, and the next window opens as the last was left.
    void remembers_its_place_size_and_tab() {
        TStepsWindow* window = &Open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setGeometry(QRect(40, 50, 600, 500));
        window->Tabs().setCurrentIndex(2);
        window->close();
        QTRY_VERIFY(!FEntry->Window());
        const QSettings settings(QSettings::UserScope, "velmora", "velmora");
        QCOMPARE(settings.value("stepswindow/tab").toInt(), 2);
        QVERIFY(!settings.value("stepswindow/geometry").toByteArray().isEmpty());
        window = &Open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->geometry(), QRect(40, 50, 600, 500));
        QCOMPARE(window->Tabs().currentIndex(), 2);

        TStepsSettings picture;
        picture.SetZoom(2.5);
        picture.SetExportFolder("/tmp/trees");
        QCOMPARE(settings.value("picture/zoom").toDouble(), 2.5);
        QCOMPARE(settings.value("picture/exportFolder").toString(), "/tmp/trees");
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
