/*
 * Drives the main window through Qt Test with key presses, mouse clicks, the clipboard and the
 * context menu, and compares what its controls then show. A fresh application and window are made
 * for each test or data row, and the tests reach the window and its tree through the globals
 * MainForm and ExprTree. Text goes into the input box, Convert turns it into postfix text and a
 * tree, and Simplify works on that tree and fills the output box, so the order of clicks matters.
 * Small helpers type text, read captions, measure contrast, open the menu and walk the Tab order.
 */
#include "platform/Application.h"
#include "platform/Contrast.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "tests/QtTestMain.h"
#include "tests/platform/OutlineText.h"
#include "window/UMain.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

// Types each character as a key press; \b stands for Backspace, and a character without a key
// of its own comes as the text of an unknown key.
void Type(QWidget* widget, const QString& keys) {
    for (const QChar key : keys) {
        // Backspace is tested first because \b lies below the printable range and would otherwise
        // be sent as the text of an unknown key. Between blank and ~ the conversion to Latin-1
        // loses nothing.
        if (key == u'\b')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else if (key >= u' ' && key <= u'~')
            QTest::keyClick(widget, key.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(key),
                                Qt::NoModifier);
    }
}

// Gives the text a control shows, whichever class it is. A widget that is neither a label, a
// button nor an edit box gives an empty text, which is what the layout rows for the panel, the
// splitter and the tree expect.
QString Caption(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* edit = qobject_cast<const TEdit*>(&widget))
        return edit->text();
    return {};
}

// The contrast of a box's text against its background in a picture of the box: the background
// is the colour seen most often inside the frame, the text the one farthest from it.
double TextContrast(QWidget& box) {
    // Three pixels are cut from each side so that the frame's colours are not counted; a box of
    // 337 by 24 leaves 331 by 18. The box must be larger than 6 pixels each way, as the first
    // entry of the counts is read below without a check for an empty picture.
    const QImage inside = box.grab().toImage().copy(box.rect().adjusted(3, 3, -3, -3));
    QHash<QRgb, int> counts;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            ++counts[inside.pixel(x, y)];
    QRgb background = counts.constBegin().key();
    // Takes the colour with the highest count. Text strokes cover less of the box than its
    // background does, so the background wins.
    for (auto count = counts.constBegin(); count != counts.constEnd(); ++count)
        if (count.value() > counts[background])
            background = count.key();
    // Blended pixels at the edges of strokes lie between the two colours, so the largest ratio
    // comes from the pixels in the text's full colour. The result is never below 1.
    double contrast = 1;
    for (auto count = counts.constBegin(); count != counts.constEnd(); ++count)
        contrast = std::max(contrast, ContrastRatio(QColor(count.key()), QColor(background)));
    return contrast;
}

// The context menu of the input box, open.
QMenu* OpenContextMenu() {
    // sendEvent() delivers the event before it returns, so the menu can be looked up as the active
    // popup straight away. The result is null if no popup is open or the popup is not a QMenu, so
    // callers check it first, and they close the menu when done.
    TEdit& input = *MainForm->Einput;
    const QPoint place = input.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, input.mapToGlobal(place));
    QApplication::sendEvent(&input, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The widgets that Tab can visit, in the order in which it visits them, starting at the input
// box, which has the focus when the window opens.
QWidgetList TabChain() {
    QWidgetList chain{MainForm->Einput};
    // The focus chain is a ring through the window's widgets, so the walk ends when it comes back
    // to the input box. Only the focus policy is looked at, not whether a widget is enabled: a
    // disabled box or button keeps its place in the list although Tab skips it at run time.
    for (QWidget* widget = chain.front()->nextInFocusChain(); widget != chain.front();
         widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget;
    return chain;
}

} // namespace

// The window as the program makes it: each test starts the application, creates the window and
// shows it, and ends by destroying the application.
class MainFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TApplication> FApplication;

    // A click on a disabled button has no effect, so a test that needs the conversion must first
    // have a text in the input box that enables the button.
    void ClickConvert() { QTest::mouseClick(MainForm->ButToTree, Qt::LeftButton); }
    void ClickSimplify() { QTest::mouseClick(MainForm->ButModify, Qt::LeftButton); }

private slots:
    // Qt Test calls this before each test and again before each data row, so no row sees text,
    // focus or a tree left by another.
    void init() {
        FApplication = std::make_unique<TApplication>(0, nullptr);
        FApplication->Initialize();
        FApplication->CreateForm(MainForm);
        MainForm->show();
        // Qt reports no focus widget while none of the application's windows is active, so the
        // focus checks would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
    }

    // The window goes away with the application, so the global is cleared to keep it from dangling
    // until the next init(). A test may already have reset the application itself; resetting the
    // empty pointer again does nothing.
    void cleanup() {
        FApplication.reset();
        MainForm = nullptr;
    }

    void starts_empty_with_convert_disabled_and_the_input_box_focused() {
        for (const TEdit* box : {MainForm->Einput, MainForm->EInverse, MainForm->EOutput})
            QVERIFY(box->text().isEmpty());
        QVERIFY(!MainForm->ButToTree->isEnabled());
        QVERIFY(MainForm->ButModify->isEnabled());
        QCOMPARE(MainForm->TreeViewMain->model()->rowCount(), 0);
        // The tree object exists from the start and merely holds no node. Commands can therefore
        // use it before the first conversion.
        QVERIFY(ExprTree && !ExprTree->FNode);
        QCOMPARE(QApplication::focusWidget(), MainForm->Einput);
    }

    void window_has_its_caption_size_and_font() {
        QCOMPARE(MainForm->windowTitle(), "Velmora");
        QCOMPARE(MainForm->size(), QSize(730, 570));
        QCOMPARE(MainForm->pos(), QPoint(368, 198));
        // pixelSize() is -1 for a font whose size was set in points, so this also checks that the
        // size is given in pixels, on which the fixed layout depends.
        QCOMPARE(MainForm->font().pixelSize(), 13);
        QCOMPARE(MainForm->TreeViewMain->indentation(), 19);
    }

    // Qt Test runs a data function before init(), when there is no window yet. The rows therefore
    // name controls by object name, which doubles as the row's tag, and the test looks them up.
    void control_is_laid_out_as_designed_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("tabStop"); // place in the window's Tab order, -1 for none

        const QString window = "TMainForm";
        QTest::newRow("Label1") << window << QByteArray("QLabel") << QRect(24, 56, 172, 16)
                                << "Вводите выражение сюда:" << true << -1;
        QTest::newRow("Label2") << window << QByteArray("QLabel") << QRect(24, 176, 213, 16)
                                << "Выражение в инверсной записи:" << true << -1;
        QTest::newRow("Label4") << window << QByteArray("QLabel") << QRect(24, 320, 162, 16)
                                << "Упрощенное выражение:" << true << -1;
        // The splitter has no width: it sits at x = 376, exactly where the panel begins, and the
        // panel's 354 pixels then reach the window's right edge at 730.
        QTest::newRow("Splitter1")
            << window << QByteArray("QWidget") << QRect(376, 0, 0, 570) << "" << true << -1;
        QTest::newRow("Panel1") << window << QByteArray("QFrame") << QRect(376, 0, 354, 570) << ""
                                << true << -1;
        QTest::newRow("Label3") << "Panel1" << QByteArray("QLabel") << QRect(83, 8, 151, 16)
                                << "Получившееся дерево:" << true << -1;
        // Positions are relative to the parent. Inside the panel the tree starts at 32 and ends at
        // 32 + 537 = 569, one pixel above the panel's lower edge.
        QTest::newRow("TreeViewMain")
            << "Panel1" << QByteArray("TTreeView") << QRect(1, 32, 352, 537) << "" << true << 5;
        QTest::newRow("Einput") << window << QByteArray("TEdit") << QRect(24, 80, 337, 24) << ""
                                << true << 0;
        // The two result boxes and the convert button start disabled but still hold places 1, 2
        // and 3 in the Tab order.
        QTest::newRow("EInverse") << window << QByteArray("TEdit") << QRect(24, 200, 337, 24) << ""
                                  << false << 1;
        QTest::newRow("ButToTree") << window << QByteArray("QPushButton") << QRect(24, 112, 193, 25)
                                   << "Преобразовать в дерево" << false << 2;
        QTest::newRow("EOutput") << window << QByteArray("TEdit") << QRect(24, 344, 337, 24) << ""
                                 << false << 3;
        QTest::newRow("ButModify") << window << QByteArray("QPushButton") << QRect(24, 280, 161, 25)
                                   << "Упростить выражение" << true << 4;
    }

    void control_is_laid_out_as_designed() {
        QFETCH(QString, parent);
        QFETCH(QByteArray, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFETCH(int, tabStop);
        const auto* control = MainForm->findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // className() names the object's own class, not a base class, so replacing a control by a
        // subclass with its own Q_OBJECT fails here even if it looks the same.
        QCOMPARE(QByteArray(control->metaObject()->className()), kind);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(Caption(*control), caption);
        QCOMPARE(control->isEnabled(), enabled);
        // indexOf() gives -1 for a widget that is not in the chain, which is how the rows write
        // "no Tab stop".
        QCOMPARE(TabChain().indexOf(control), tabStop);
        // The caption is readable: every character is in the font, and the text fits.
        const QFontMetrics metrics(control->font());
        for (const QChar c : caption)
            QVERIFY2(metrics.inFont(c), qPrintable(caption));
        // A button needs room for its margins as well as its text, so its size hint is compared.
        // For the other controls the width of the text alone decides, and an empty caption passes.
        if (qobject_cast<const QPushButton*>(control))
            QVERIFY(control->sizeHint().width() <= geometry.width());
        else
            QVERIFY(metrics.horizontalAdvance(caption) <= geometry.width());
    }

    // One size is above and one below the initial 730 by 570, so the anchoring is checked in both
    // directions.
    void panel_keeps_to_the_right_edge_when_resized_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(900, 700);
        QTest::newRow("smaller") << QSize(600, 400);
    }

    void panel_keeps_to_the_right_edge_when_resized() {
        QFETCH(QSize, size);
        MainForm->resize(size);
        // The panel keeps its width of 354, so its left edge follows the window: 900 gives 546 and
        // 600 gives 246.
        const int left = size.width() - 354;
        // The new layout may arrive only after events have been handled, so the first comparison
        // retries. Once the panel is in place, the controls below are compared at once.
        QTRY_COMPARE(MainForm->Panel1->geometry(), QRect(left, 0, 354, size.height()));
        QCOMPARE(MainForm->Splitter1->geometry(), QRect(left, 0, 0, size.height()));
        // The tree keeps its size and its distance of one pixel from the panel's lower edge, so
        // its top moves: a height of 700 puts it at 162, and 400 puts it at -138, above the
        // panel's upper edge.
        QCOMPARE(MainForm->TreeViewMain->geometry(), QRect(1, size.height() - 1 - 537, 352, 537));
        QCOMPARE(MainForm->Label3->geometry(), QRect(83, 8, 151, 16));
        QCOMPARE(MainForm->Einput->geometry(), QRect(24, 80, 337, 24));
    }

    // Edit boxes and the tree have no caption of their own and take their name from a label;
    // buttons are announced by their own text, so their label column is empty.
    void control_is_announced_by_its_label_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("Einput") << "Label1"
                                << "Вводите выражение сюда:";
        QTest::newRow("EInverse") << "Label2"
                                  << "Выражение в инверсной записи:";
        QTest::newRow("EOutput") << "Label4"
                                 << "Упрощенное выражение:";
        QTest::newRow("TreeViewMain") << "Label3"
                                      << "Получившееся дерево:";
        QTest::newRow("ButToTree") << ""
                                   << "Преобразовать в дерево";
        QTest::newRow("ButModify") << ""
                                   << "Упростить выражение";
    }

    void control_is_announced_by_its_label() {
        QFETCH(QString, label);
        QFETCH(QString, name);
        auto* control = MainForm->findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), name);
        // The buddy link is what ties a label to its control for assistive tools, so it is checked
        // apart from the resulting name.
        if (!label.isEmpty())
            QCOMPARE(MainForm->findChild<QLabel*>(label)->buddy(), control);
    }

    // The rows show two separate rules. One decides, key by key, whether a character enters the
    // box; the other decides from the resulting text whether Convert is enabled. A text can pass
    // the first and fail the second, as "(a" does.
    void typing_at_the_end_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("operand") << "a"
                                 << "a" << true;
        QTest::newRow("operator on an empty text") << "+"
                                                   << "" << false;
        QTest::newRow("closing bracket on an empty text") << ")"
                                                          << "" << false;
        QTest::newRow("blanks only") << "  "
                                     << "  " << false;
        QTest::newRow("open bracket") << "(a"
                                      << "(a" << false;
        QTest::newRow("ends in an operator") << "a+ "
                                             << "a+ " << false;
        // The key rule skips blanks when it looks back: after "a " the b is refused because the
        // last character that counts is the operand a. The + is then taken, and the second b may
        // follow it, which leaves "a + b".
        QTest::newRow("blanks are passed over") << "a b+ b"
                                                << "a + b" << true;
        QTest::newRow("trailing blank") << "a "
                                        << "a " << true;
        QTest::newRow("operands have one character") << "ab12"
                                                     << "a" << true;
        QTest::newRow("no bracket after an operand") << "a("
                                                     << "a" << true;
        QTest::newRow("no operand after a bracket") << "(a)b1"
                                                    << "(a)" << true;
        // The first closing bracket matches the open one; the second finds none open and is
        // refused.
        QTest::newRow("closing bracket only while one is open") << "(a+b))"
                                                                << "(a+b)" << true;
        // An operator directly before a closing bracket is let through, and Convert is enabled
        // because the brackets balance and the text does not end in the operator.
        QTest::newRow("operator before a closing bracket") << "(a+)"
                                                           << "(a+)" << true;
        QTest::newRow("consecutive operators") << "a+-*/b"
                                               << "a+b" << true;
        QTest::newRow("backspace") << "a+\b"
                                   << "a" << true;
        QTest::newRow("backspace on an empty text") << "\b"
                                                    << "" << false;
        // None of the three characters after the a enters the box: a printable one that is neither
        // operand, operator nor bracket, and two control characters sent as the text of an unknown
        // key.
        QTest::newRow("other characters") << "a%\r\x16"
                                          << "a" << true;
        QTest::newRow("Latin-1 letter") << "\u00e9"
                                        << "" << false;
        // Their low bytes are a letter, an operator and a digit.
        QTest::newRow("beyond Latin-1") << "\u0141a\u012B\u0436"
                                        << "a" << true;
        QTest::newRow("well formed") << "2*(x+1)-y/3"
                                     << "2*(x+1)-y/3" << true;
    }

    void typing_at_the_end() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        Type(MainForm->Einput, keys);
        QCOMPARE(MainForm->Einput->text(), text);
        QCOMPARE(MainForm->ButToTree->isEnabled(), enabled);
        // Refused and accepted keys alike must leave the focus where it was.
        QCOMPARE(QApplication::focusWidget(), MainForm->Einput);
    }

    // The key rule judges a character by the end of the whole text, not by what stands before the
    // caret. An operator typed at the start of "a" is therefore taken and gives "+a", while an
    // operand at the same place is refused.
    void typing_elsewhere_looks_at_the_end_of_the_text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length"); // of the selection; 0 places the caret
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("operator before an operand") << "a" << 0 << 0 << "+"
                                                    << "+a" << true;
        QTest::newRow("operand before an operand") << "a" << 0 << 0 << "b"
                                                   << "a" << true;
        // The end of "a+b" is an operand, so c is refused and the selected text stays. In the next
        // row the operator is allowed after b and replaces the whole selection, which leaves only
        // "+" and disables Convert.
        QTest::newRow("operand over a selection") << "a+b" << 0 << 3 << "c"
                                                  << "a+b" << true;
        QTest::newRow("operator over a selection") << "a+b" << 0 << 3 << "+"
                                                   << "+" << false;
        QTest::newRow("backspace inside") << "a+b" << 2 << 0 << "\b"
                                          << "ab" << true;
    }

    void typing_elsewhere_looks_at_the_end_of_the_text() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        QFETCH(bool, enabled);
        // The starting text is typed too, so each row's text must itself pass the key rule.
        Type(MainForm->Einput, text);
        MainForm->Einput->setSelection(start, length);
        Type(MainForm->Einput, keys);
        QCOMPARE(MainForm->Einput->text(), result);
        QCOMPARE(MainForm->ButToTree->isEnabled(), enabled);
    }

    // Text that is set, inserted, pasted, cut or deleted skips the key rule, so the box can hold
    // texts that typing could not produce. The enable rule still runs on each change: "ab" and
    // "a+b%" enable Convert, while "a)(" and "a+b-" do not.
    void changes_that_are_not_typed_meet_only_the_enable_rule_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("set") << "set"
                             << "a)("
                             << "a)(" << false;
        QTest::newRow("set an operand pair") << "set"
                                             << "ab"
                                             << "ab" << true;
        QTest::newRow("insert") << "insert"
                                << "%"
                                << "a+b%" << true;
        QTest::newRow("paste") << "paste"
                               << "*+c"
                               << "a+b*+c" << true;
        QTest::newRow("paste an operator") << "paste"
                                           << "-"
                                           << "a+b-" << false;
        QTest::newRow("delete key") << "delete"
                                    << ""
                                    << "ab" << true;
        QTest::newRow("cut everything") << "cut"
                                        << ""
                                        << "" << false;
    }

    void changes_that_are_not_typed_meet_only_the_enable_rule() {
        QFETCH(QString, change);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(bool, enabled);
        TEdit& input = *MainForm->Einput;
        // Each row starts from this text with the caret at its end, which is where insert and
        // paste add theirs.
        Type(&input, "a+b");
        if (change == "set") {
            input.setText(text);
        } else if (change == "insert") {
            input.insert(text);
        } else if (change == "paste") {
            QGuiApplication::clipboard()->setText(text);
            input.paste();
        } else if (change == "delete") {
            // With the caret after the a, Delete removes the + and leaves "ab".
            input.setCursorPosition(1);
            QTest::keyClick(&input, Qt::Key_Delete);
        } else {
            // The remaining value, "cut", ends up here; an unknown value in the table would also
            // be treated as a cut.
            input.selectAll();
            input.cut();
        }
        QCOMPARE(input.text(), result);
        QCOMPARE(MainForm->ButToTree->isEnabled(), enabled);
    }

    void window_icon_is_built_in() {
        const QPixmap icon = MainForm->windowIcon().pixmap(32, 32);
        // An icon that failed to load gives an empty pixmap, so the size check catches it before
        // the pixels are counted.
        QCOMPARE(icon.size(), QSize(32, 32));
        const QImage image = icon.toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        // More than 256 of the 1024 pixels must be fully opaque, so a picture that has the right
        // size but is blank fails.
        QCOMPARE_GT(opaque, 32 * 32 / 4);
    }

    void context_menu_is_russian_and_names_no_chords() {
        QMenu* menu = OpenContextMenu();
        QVERIFY(menu);
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        // Qt's own edit menu appends the key chord to an entry after a tab character. Comparing
        // the whole texts shows that none is left, besides fixing the wording, the order and the
        // mnemonics marked by &.
        QCOMPARE(entries, QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать",
                                       "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
        menu->close();
    }

    // The chords that the menu no longer names are swallowed as the control characters that they
    // type, while the menu's entries still work.
    void paste_works_from_the_menu_and_not_by_its_chord() {
        TEdit& input = *MainForm->Einput;
        Type(&input, "a");
        QGuiApplication::clipboard()->setText("+b");
        // The event carries both the chord and the character that Ctrl+V types, so it covers a
        // paste by shortcut as well as text entry. Neither may change the box.
        QTest::sendKeyEvent(QTest::Click, &input, Qt::Key_V, "\x16", Qt::ControlModifier);
        QCOMPARE(input.text(), "a");
        QMenu* menu = OpenContextMenu();
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        // The entry is found by its exact text, mnemonic included, so a change of wording must be
        // made here and in the menu test together.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text() == "В&ставить";
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
        // The pasted text lands at the caret after the a. Pasting also passes the enable rule,
        // hence the check on Convert below.
        QCOMPARE(input.text(), "a+b");
        QVERIFY(MainForm->ButToTree->isEnabled());
    }

    void enter_presses_the_focused_button_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("inverse");
        QTest::addColumn<QString>("output");
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
        // The last two columns tell which command ran: a postfix text means Convert, an output
        // text means Simplify, and two empty ones mean that the key did nothing.
        QTest::newRow("Return on convert") << "ButToTree" << Qt::Key_Return << none << "a 0 +"
                                           << "";
        QTest::newRow("keypad Enter on convert")
            << "ButToTree" << Qt::Key_Enter << keypad << "a 0 +"
            << "";
        QTest::newRow("Return on simplify") << "ButModify" << Qt::Key_Return << none << ""
                                            << "a";
        QTest::newRow("keypad Enter on simplify") << "ButModify" << Qt::Key_Enter << keypad << ""
                                                  << "a";
        QTest::newRow("Ctrl+Return on convert")
            << "ButToTree" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
            << "";
        QTest::newRow("Return in the input box") << "Einput" << Qt::Key_Return << none << ""
                                                 << "";
        QTest::newRow("keypad Enter in the input box") << "Einput" << Qt::Key_Enter << keypad << ""
                                                       << "";
    }

    // Simplify finds the tree that an earlier conversion left, without showing its postfix text.
    void enter_presses_the_focused_button() {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, inverse);
        QFETCH(QString, output);
        // The tree is built directly so that Simplify has something to work on although Convert
        // was not pressed. This leaves the postfix box empty, and a text there later can only come
        // from the key under test.
        ExprTree->BuildFromPostfix("a 0 +");
        // Typing this enables Convert, which must happen before the focus is set, since a disabled
        // button cannot take the focus.
        Type(MainForm->Einput, "a+0");
        auto* target = MainForm->findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
        QCOMPARE(MainForm->EInverse->text(), inverse);
        QCOMPARE(MainForm->EOutput->text(), output);
        QCOMPARE(MainForm->Einput->text(), "a+0");
        QCOMPARE(QApplication::focusWidget(), target);
    }

    void results_are_readable_and_shown_from_their_start_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");
        QTest::newRow("EInverse") << "EInverse"
                                  << "a b c ";
        QTest::newRow("EOutput") << "EOutput"
                                 << "(a)+((b)+((c)";
    }

    // Both results are far longer than their boxes are wide, and start with letters, whose
    // strokes are drawn in the text's full colour.
    void results_are_readable_and_shown_from_their_start() {
        QFETCH(QString, box);
        QFETCH(QString, start);
        // The text opens 2 + 200 brackets and closes 202, so it is balanced and Convert is
        // enabled. Nesting to the right puts the operands first in the postfix text, which is why
        // that result starts with "a b c ".
        MainForm->Einput->setText("a+(b+(c" + QString("+(c").repeated(200) +
                                  QString(")").repeated(202));
        // Convert has to come first: Simplify reads the tree that it builds.
        ClickConvert();
        ClickSimplify();
        auto& result = *MainForm->findChild<TEdit*>(box);
        QVERIFY(result.text().startsWith(start));
        QVERIFY(!result.isEnabled());
        // Setting the text of a Qt line edit leaves the caret at the end and would scroll a long
        // text to its tail, so position 0 is what keeps the start in view.
        QCOMPARE(result.cursorPosition(), 0);
        const QPalette& colours = result.palette();
        // The boxes are disabled, so the disabled colours count. The palette is checked first,
        // then the picture, because a style may draw disabled text in other colours than the
        // palette names.
        QCOMPARE_GE(ContrastRatio(colours.color(QPalette::Disabled, QPalette::Text),
                                  colours.color(QPalette::Disabled, QPalette::Base)),
                    ReadableContrast);
        QCOMPARE_GE(TextContrast(result), ReadableContrast);
        // The start is shown: the left half of the box looks as it does with only as much of the
        // text as fits into the box.
        const QRect half(0, 0, result.width() / 2, result.height());
        const QImage shown = result.grab(half).toImage();
        QString fits = result.text();
        // The text is cut until it takes at most three quarters of the box, 252 of 337 pixels. It
        // then fits without scrolling wherever the caret is, and still reaches past the left half
        // that is compared.
        while (result.fontMetrics().horizontalAdvance(fits) > result.width() * 3 / 4)
            fits.chop(1);
        result.setText(fits);
        QCOMPARE(result.grab(half).toImage(), shown);
    }

    void tab_moves_the_focus_past_disabled_controls() {
        const auto pressTab = [](Qt::Key key) {
            // The key goes to whichever widget has the focus at that moment, so successive calls
            // walk along the chain.
            QTest::keyClick(QApplication::focusWidget(), key);
        };
        pressTab(Qt::Key_Tab);
        // The postfix box, Convert and the output box are all disabled here, so one Tab goes from
        // the input box straight to Simplify.
        QCOMPARE(QApplication::focusWidget(), MainForm->ButModify);
        pressTab(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), MainForm->Einput);
        Type(MainForm->Einput, "a");
        pressTab(Qt::Key_Tab);
        // The typed operand has enabled Convert, which now comes before Simplify in the walk.
        QCOMPARE(QApplication::focusWidget(), MainForm->ButToTree);
        pressTab(Qt::Key_Tab);
        pressTab(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), MainForm->TreeViewMain);
        // The Tab keys have moved the focus without adding a character to the input box.
        QCOMPARE(MainForm->Einput->text(), "a");
    }

    void brackets_balanced_reads_the_input_box_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("balanced");
        QTest::newRow("nested") << "((a)+b)" << true;
        QTest::newRow("open") << "((a)" << false;
        // One bracket of each kind is not enough: the closing one comes first, so a plain
        // comparison of the two counts would miss this.
        QTest::newRow("closed before opened") << "a)(" << false;
    }

    void brackets_balanced_reads_the_input_box() {
        QFETCH(QString, text);
        QFETCH(bool, balanced);
        // The text is set rather than typed because the key rule would refuse a closing bracket
        // with none open.
        MainForm->Einput->setText(text);
        QCOMPARE(BracketsBalanced(), balanced);
    }

    // An outline lists the tree's rows from top to bottom as level:text. It is read after the last
    // click, so with "CS" it shows the simplified tree, while the inverse column keeps the postfix
    // text of the conversion.
    void commands_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clicks"); // C converts, S simplifies
        QTest::addColumn<QString>("inverse");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("output");
        QTest::newRow("single operand") << "a"
                                        << "C"
                                        << "a "
                                        << "1:a"
                                        << "";
        QTest::newRow("precedence") << "a+b*c"
                                    << "C"
                                    << "a b c *+"
                                    << "1:+ 2:a 2:* 3:b 3:c"
                                    << "";
        QTest::newRow("nothing to simplify") << "a+b"
                                             << "CS"
                                             << "a b +"
                                             << "1:+ 2:a 2:b"
                                             << "(a)+(b)";
        // 0*a becomes 0 and 0+b becomes b, so a single node remains. A lone operand is written
        // without brackets, whereas the operands of an operator each get a pair, as in "(a)+(b)".
        QTest::newRow("simplified to a leaf") << "0*a+b"
                                              << "CS"
                                              << "0 a * b +"
                                              << "1:b"
                                              << "b";
        // The second click finds a tree that is already simple and must leave it and the output as
        // they are.
        QTest::newRow("simplified twice") << "0*a+b"
                                          << "CSS"
                                          << "0 a * b +"
                                          << "1:b"
                                          << "b";
        QTest::newRow("inner simplification") << "a*(b+0)"
                                              << "CS"
                                              << "a b 0 + *"
                                              << "1:* 2:a 2:b"
                                              << "(a)*(b)";
        QTest::newRow("blanks") << " a +b"
                                << "CS"
                                << "a b +"
                                << "1:+ 2:a 2:b"
                                << "(a)+(b)";
        // The key rule refuses the b after an operand, so only "a " reaches the conversion.
        QTest::newRow("swallowed operand") << "a b"
                                           << "C"
                                           << "a "
                                           << "1:a"
                                           << "";
        QTest::newRow("deep") << "((((a-b)-c)-d)-e)"
                              << "C"
                              << "a b - c - d - e - "
                              << "1:- 2:- 3:- 4:- 5:a 5:b 4:c 3:d 2:e"
                              << "";
        QTest::newRow("simplify before any conversion") << ""
                                                        << "S"
                                                        << ""
                                                        << ""
                                                        << "";
        // Balanced brackets that do not end in an operator enable Convert even with nothing
        // between them. The postfix text is then empty, and both commands must cope with a tree
        // without nodes.
        QTest::newRow("empty brackets") << "()"
                                        << "CS"
                                        << ""
                                        << ""
                                        << "";
        // The operator finds only one operand, so no tree is shown and Simplify writes nothing,
        // although the postfix text is still displayed.
        QTest::newRow("operator before a bracket") << "(a+)"
                                                   << "CS"
                                                   << "a + "
                                                   << ""
                                                   << "";
        QTest::newRow("empty brackets as an operand") << "a+()"
                                                      << "CS"
                                                      << "a +"
                                                      << ""
                                                      << "";
        // Without an operator to join them, the two operands do not form one tree; the outline and
        // the output show the last one.
        QTest::newRow("groups side by side") << "(a)(b)"
                                             << "CS"
                                             << "a b "
                                             << "1:b"
                                             << "b";
    }

    void commands() {
        QFETCH(QString, keys);
        QFETCH(QString, clicks);
        QFETCH(QString, inverse);
        QFETCH(QString, outline);
        QFETCH(QString, output);
        // Kept only to compare addresses at the end: both commands must work inside the same tree
        // object and not put a new one in its place.
        const TTree* tree = ExprTree.get();
        Type(MainForm->Einput, keys);
        for (const QChar click : clicks) {
            // Checked before each conversion because a click on a disabled button would pass
            // silently and the later comparisons would fail without showing why.
            QVERIFY(click != 'C' || MainForm->ButToTree->isEnabled());
            click == 'C' ? ClickConvert() : ClickSimplify();
        }
        QCOMPARE(MainForm->EInverse->text(), inverse);
        QCOMPARE(OutlineText(*MainForm->TreeViewMain), outline);
        QCOMPARE(MainForm->EOutput->text(), output);
        QCOMPARE(ExprTree.get(), tree);
    }

    void conversion_leaves_the_last_simplification_shown() {
        Type(MainForm->Einput, "a+0");
        ClickConvert();
        ClickSimplify();
        QCOMPARE(MainForm->EOutput->text(), "a");
        // Three backspaces remove "a+0", then the new text follows in the same box.
        Type(MainForm->Einput, "\b\b\bb*c");
        ClickConvert();
        QCOMPARE(OutlineText(*MainForm->TreeViewMain), "1:* 2:b 2:c");
        // Convert replaces the tree and the postfix text but leaves the output box alone, so the
        // old "a" stays until Simplify runs again and writes "(b)*(c)".
        QCOMPARE(MainForm->EOutput->text(), "a");
        ClickSimplify();
        QCOMPARE(MainForm->EOutput->text(), "(b)*(c)");
    }

    void editing_the_input_disables_convert_and_keeps_the_results() {
        Type(MainForm->Einput, "0+a");
        ClickConvert();
        ClickSimplify();
        Type(MainForm->Einput, "\b\b\b");
        QVERIFY(!MainForm->ButToTree->isEnabled());
        // The button is disabled, so this click must change nothing. If it converted the empty
        // text, the three results below would be lost.
        ClickConvert();
        QCOMPARE(MainForm->EInverse->text(), "0 a +");
        // The postfix text is from the conversion, but the tree shown is the one that Simplify
        // reduced from 0+a to a.
        QCOMPARE(OutlineText(*MainForm->TreeViewMain), "1:a");
        QCOMPARE(MainForm->EOutput->text(), "a");
    }

    // A pasted text of megabytes: every step of both commands meets a million levels.
    void converts_and_simplifies_a_million_levels_deep_data() {
        constexpr int Operators = 1'000'000;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstRows");
        // Operators of equal rank group to the left, so this tree grows down its left side. The
        // brackets in the next row make it grow down the right side, so code that recurses on
        // either side meets the full depth.
        QTest::newRow("left-deep") << "a" + QString("+a").repeated(Operators) << "1:+ 2:+ 3:+";
        QTest::newRow("right-deep")
            << QString("a+(").repeated(Operators) + "a" + QString(")").repeated(Operators)
            << "1:+ 2:a 2:+";
    }

    void converts_and_simplifies_a_million_levels_deep() {
        QFETCH(QString, text);
        QFETCH(QString, firstRows);
        // A million operators join one more operand than that: 1,000,000 + 1,000,001 nodes.
        constexpr qsizetype Nodes = 2'000'001;
        // Set in one step, since typing would send millions of key events and run the key rule for
        // each.
        MainForm->Einput->setText(text);
        QVERIFY(MainForm->ButToTree->isEnabled());
        ClickConvert();
        // Each operand and operator is followed by a blank except the last operator, which is
        // written when the text ends. That makes one blank fewer than there are nodes.
        QCOMPARE(MainForm->EInverse->text().count(' '), Nodes - 1);
        QVERIFY(OutlineText(*MainForm->TreeViewMain).startsWith(firstRows));
        ClickSimplify();
        // Each node adds its own character, and all but the root add a pair of brackets: Nodes + 2
        // * (Nodes - 1). For a+b, with three nodes, this gives the 7 characters of "(a)+(b)".
        QCOMPARE(MainForm->EOutput->text().size(), 3 * Nodes - 2);
    }

    void run_returns_once_the_window_is_closed() {
        // The timer fires only once Run() has started handling events, so the window is closed
        // from inside the loop. Closing hides the window without destroying it, which is why it
        // can still be asked below.
        QTimer::singleShot(0, MainForm, [] { MainForm->close(); });
        FApplication->Run();
        QVERIFY(!MainForm->isVisible());
    }

    void the_tree_is_released_while_the_controls_still_exist() {
        Type(MainForm->Einput, "a+b");
        ClickConvert();
        bool treeGone = false;
        // destroyed is sent while the input box is being torn down, so the lambda sees whether the
        // tree is already gone at that moment. The flag starts as false, so the test also fails if
        // the box is not destroyed at all.
        connect(MainForm->Einput, &QObject::destroyed, this, [&] { treeGone = !ExprTree; });
        // From here on MainForm points to a destroyed window, so only the local flag may be read;
        // cleanup() then clears the pointer.
        FApplication.reset();
        QVERIFY(treeGone);
    }
};

// The test class has Q_OBJECT and is defined in a .cpp file, so the code that moc generates for it
// must be included after the class, as the next line does.
VELMORA_QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
