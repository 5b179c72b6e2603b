/*
 * Drives TEdit with simulated keys, mouse clicks, menu choices, clipboard actions and
 * accessibility queries. Some tests use the box that init makes anew for each run, whose handlers
 * record key presses and count changes. Others give the same input to a TEdit and a QLineEdit and
 * compare text, caret, selection, history or picture, so that the expected outcome is whatever
 * QLineEdit does. The contrast and dimming tests check colour functions and do not touch the box.
 */
#include "platform/Contrast.h"
#include "platform/Edit.h"
#include "tests/QtTestMain.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <memory>
#include <string>
#include <vector>

namespace {

// QCOMPARE can print a QByteArray when a comparison fails. The conversion goes by length, so zero
// bytes survive it.
QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// Gives the box's window and the box the keyboard focus.
bool Focus(QWidget& box) {
    box.activateWindow();
    box.setFocus();
    // Activation may reach the window only after events have been processed, so the wait comes
    // before the question whether the box has the focus.
    return QTest::qWaitForWindowActive(&box) && box.hasFocus();
}

// Types keys named as QKeySequence names them, separated by commas; a single character that is
// not a key's name is typed as itself.
void TypeKeys(QWidget& box, const QString& keys) {
    for (const QString& key : keys.split(',', Qt::SkipEmptyParts)) {
        const QKeySequence sequence(key);
        // A single character skips the key name route because QKeySequence reads x and X as the
        // same key, which would lose the case.
        if (key.size() == 1 || sequence.isEmpty()) {
            QTest::keyClicks(&box, key);
            continue;
        }
        // The list was already split at its commas, so a sequence holds one key combination here.
        const QKeyCombination combination = sequence[0];
        QTest::keyClick(&box, combination.key(), combination.keyboardModifiers());
    }
}

// The box's context menu, open.
QMenu* OpenMenu(TEdit& box) {
    const QPoint place = box.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, box.mapToGlobal(place));
    // sendEvent returns only when the box has handled the event, so the menu has to open without
    // blocking to be found below. The result is null if no popup is open or it is not a QMenu.
    QApplication::sendEvent(&box, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Picks the entry of the open menu with the given text.
bool Choose(QMenu& menu, const QString& entry) {
    // The text has to match exactly, the & of the shortcut included, and a disabled entry counts
    // as not found. The menu is closed either way, so the next OpenMenu does not meet the old
    // popup.
    for (QAction* action : menu.actions())
        if (action->text() == entry && action->isEnabled()) {
            action->trigger();
            menu.close();
            return true;
        }
    menu.close();
    return false;
}

// The edit box and Qt's line edit side by side, of one size and palette, neither with a handler.
struct TBoxes {
    TEdit Edit;
    QLineEdit Qt;

    explicit TBoxes(const QString& text) {
        // One palette for both, as the pictures are compared pixel by pixel.
        Qt.setPalette(Edit.palette());
        for (QWidget* box : {static_cast<QWidget*>(&Edit), static_cast<QWidget*>(&Qt)}) {
            box->resize(337, 24);
            box->show();
        }
        // setText leaves the caret at the end of the text, unlike SetText, which leaves it at the
        // start. Tests that type straight away rely on this.
        Edit.setText(text);
        Qt.setText(text);
    }
};

} // namespace

// The edit box on its own: what its key handler sees, and what reaches only its change event.
class EditBoxTest : public QObject {
    Q_OBJECT

    struct Press {
        std::string text; // the box's text when the handler ran
        char key;
    };

    // Owned by the test: init makes it and cleanup deletes it, after a failed test too, so no text
    // or history carries over.
    TEdit* FEdit = nullptr;
    std::vector<Press> FPresses;
    int FChanges = 0;

private slots:
    void init() {
        FEdit = new TEdit;
        FPresses.clear();
        FChanges = 0;
        // The key comes by reference, and what the handler leaves in it decides what happens: zero
        // drops the character, a backspace deletes, and any other value is typed in its place. The
        // press is recorded before the key is changed, so FPresses holds what was typed, not what
        // came of it.
        FEdit->OnKeyPress = [this](QObject* sender, char& key) {
            QCOMPARE(sender, static_cast<QObject*>(FEdit));
            FPresses.push_back({FEdit->Text(), key});
            if (key == '!')
                key = '\0';
            else if (key == '=')
                key = '\b';
            else if (key == 'u')
                key = 'U';
        };
        FEdit->OnChange = [this](QObject*) { ++FChanges; };
    }

    void cleanup() { delete FEdit; }

    // A text set by the program leaves the caret at its start.
    void handler_sees_the_text_before_the_character_is_inserted() {
        FEdit->SetText("ab");
        // SetText raises the change event too, so the count starts again before the key under
        // test.
        FChanges = 0;
        QTest::keyClick(FEdit, 'x');
        QCOMPARE(FPresses.size(), std::size_t{1});
        QCOMPARE(Bytes(FPresses[0].text), "ab");
        QCOMPARE(FPresses[0].key, 'x');
        QCOMPARE(Bytes(FEdit->Text()), "xab");
        QCOMPARE(FChanges, 1);
    }

    void handler_decides_what_is_typed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("changes");
        QTest::newRow("swallowed") << "ab"
                                   << "!"
                                   << "ab" << 0;
        QTest::newRow("replaced") << "ab"
                                  << "u"
                                  << "abU" << 1;
        // The handler turns = into a backspace, so b goes and = never appears: one press, one
        // change.
        QTest::newRow("replaced by backspace") << "ab"
                                               << "="
                                               << "a" << 1;
        QTest::newRow("backspace") << "ab"
                                   << "\b"
                                   << "a" << 1;
    }

    void handler_decides_what_is_typed() {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, changes);
        FEdit->setText(text);
        FChanges = 0;
        // The \b in the table stands for the Backspace key itself, which reaches the handler as
        // that character.
        if (typed == "\b")
            QTest::keyClick(FEdit, Qt::Key_Backspace);
        else
            QTest::keyClicks(FEdit, typed);
        QCOMPARE(FEdit->text(), result);
        QCOMPARE(FChanges, changes);
        QCOMPARE(FPresses.size(), std::size_t{1});
        QCOMPARE(FPresses[0].key, typed.front().toLatin1());
    }

    void a_character_beyond_latin1_arrives_as_a_foreign_byte_data() {
        QTest::addColumn<QString>("typed");
        // Each one's low byte is a member of a character class: a letter, an operator, a digit.
        QTest::newRow("L with stroke") << QStringLiteral("\u0141");
        // Cut to its low byte, U+012B would be 2B, a plus sign, and U+0436 would be 36, the digit
        // 6, so a handler that filters by character class would take them for allowed ones.
        QTest::newRow("i with macron") << QStringLiteral("\u012B");
        QTest::newRow("Cyrillic zhe") << QStringLiteral("\u0436");
        // In UTF-16 this is the pair D835 DC4E, and the low byte of its second half is 4E, the
        // letter N. The pair still has to reach the handler as one press.
        QTest::newRow("outside the basic plane") << QStringLiteral("\U0001D44E");
    }

    void a_character_beyond_latin1_arrives_as_a_foreign_byte() {
        QFETCH(QString, typed);
        QTest::sendKeyEvent(QTest::Click, FEdit, Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(FPresses.size(), std::size_t{1});
        // The handler sees only a question mark, but when it leaves that unchanged the box inserts
        // the character that was typed.
        QCOMPARE(FPresses[0].key, '?');
        QCOMPARE(FEdit->text(), typed);
    }

    void several_characters_of_one_press_each_meet_the_handler() {
        QTest::sendKeyEvent(QTest::Click, FEdit, Qt::Key_unknown, QStringLiteral("x!u=y"),
                            Qt::NoModifier);
        // The text grows step by step: x gives "x", ! is dropped, u gives "xU", = deletes the U,
        // and y gives "xy". So the fourth press sees "xU" and the fifth "x", which shows that each
        // character is dealt with before the next one is offered.
        QCOMPARE(FPresses.size(), std::size_t{5});
        QCOMPARE(Bytes(FPresses[3].text), "xU");
        QCOMPARE(Bytes(FPresses[4].text), "x");
        QCOMPARE(FEdit->text(), "xy");
    }

    void keys_that_type_nothing_pass_the_handler_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text"); // as an X server sends it
        QTest::addColumn<QString>("result");
        const Qt::KeyboardModifiers none;
        // The caret stands after a, so Delete removes b. The event carries a character as its
        // text, which must be neither offered to the handler nor inserted.
        QTest::newRow("Delete deletes") << Qt::Key_Delete << none << "\x7f"
                                        << "ac";
        QTest::newRow("Left moves") << Qt::Key_Left << none << ""
                                    << "abc";
        QTest::newRow("Tab") << Qt::Key_Tab << none << "\t"
                             << "abc";
        QTest::newRow("Shift+Tab")
            << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << "\t"
            << "abc";
    }

    void keys_that_type_nothing_pass_the_handler() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, result);
        FEdit->setText("abc");
        FEdit->setCursorPosition(1);
        // sendKeyEvent takes the text from the table, where keyClick would make up its own from
        // the key.
        QTest::sendKeyEvent(QTest::Click, FEdit, key, text, modifiers);
        QVERIFY(FPresses.empty());
        QCOMPARE(FEdit->text(), result);
    }

    void changes_that_are_not_typed_reach_only_the_change_event() {
        FEdit->SetText("a");
        FEdit->insert("+b");
        QGuiApplication::clipboard()->setText("%");
        FEdit->paste();
        FEdit->selectAll();
        FEdit->cut();
        QVERIFY(FPresses.empty());
        // SetText, insert, paste and cut count one each; selectAll changes no text and adds
        // nothing.
        QCOMPARE(FChanges, 4);
        QVERIFY(FEdit->Text().empty());
    }

    void text_crosses_as_one_latin1_byte_a_character() {
        // The length is given because the text holds a zero byte, at which a plain literal would
        // end.
        FEdit->SetText(std::string("a\xe9\0b", 4));
        QCOMPARE(FEdit->text(), QStringLiteral("a\u00e9") + QChar(0) + "b");
        FEdit->setText(QStringLiteral("\u0436+\u00ff"));
        // U+0436 has no Latin-1 byte and becomes a question mark, while U+00FF, the last Latin-1
        // character, becomes the byte FF.
        QCOMPARE(Bytes(FEdit->Text()), "?+\xff");
    }

    void contrast_is_measured_as_the_accessibility_guidelines_do_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("contrast");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x336699) << QColor(0x336699) << 1.0;
        QTest::newRow("grey just too light on white")
            << QColor(0x777777) << QColor(Qt::white) << 4.48;
        QTest::newRow("grey just dark enough on white")
            << QColor(0x767676) << QColor(Qt::white) << 4.54;
        // Red has a relative luminance of 0.2126, so the ratio is (1 + 0.05) / (0.2126 + 0.05),
        // about 3.998, which the tolerance below accepts as 4.0.
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }

    void contrast_is_measured_as_the_accessibility_guidelines_do() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, contrast);
        // The expected ratios are rounded to two decimals, hence a tolerance of half a hundredth.
        QVERIFY2(qAbs(ContrastRatio(first, second) - contrast) < 0.005,
                 qPrintable(QString::number(ContrastRatio(first, second))));
    }

    void dimmed_text_stays_readable_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("black on a light button face")
            << QColor(Qt::black) << QColor(0xefefef) << true;
        QTest::newRow("white on a dark button face")
            << QColor(Qt::white) << QColor(0x353535) << true;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << true;
        // Nothing is left to dim here, so the text colour has to come back unchanged.
        QTest::newRow("too faint already") << QColor(0x999999) << QColor(0xaaaaaa) << false;
    }

    void dimmed_text_stays_readable() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, dimmed);
        const QColor shown = DimmedText(text, background);
        if (!dimmed) {
            QCOMPARE(shown, text);
            return;
        }
        const double contrast = ContrastRatio(shown, background);
        QCOMPARE_GE(contrast, ReadableContrast);
        // The upper bound makes sure that the colour is really dimmed, close to the limit: text
        // left as it was would meet the lower bound alone whenever it starts with contrast to
        // spare.
        QCOMPARE_LT(contrast, ReadableContrast + 0.2);
    }

    void looks_as_a_line_edit_data() {
        QTest::addColumn<QString>("text");
        // Names what is done to each box before its picture is taken; an empty state leaves it as
        // set up.
        QTest::addColumn<QString>("state");
        const QString longer = QString("(a+b)*c-").repeated(60) + "z";
        QTest::newRow("short text, caret at its end") << "a*(b+0)"
                                                      << "focus";
        QTest::newRow("short text, no focus") << "a*(b+0)"
                                              << "";
        QTest::newRow("selection") << "a*(b+0)"
                                   << "select";
        QTest::newRow("disabled") << "a b 0 + *"
                                  << "disable";
        QTest::newRow("longer than the box, caret at its end") << longer << "focus";
        QTest::newRow("longer than the box, from its start") << longer << "start";
        QTest::newRow("longer than the box, caret moved back") << longer << "back";
        QTest::newRow("control characters") << "a\tb\x01c"
                                            << "";
        QTest::newRow("empty, focused") << ""
                                        << "focus";
    }

    // The caret does not blink here, so that pictures taken one after another agree.
    void looks_as_a_line_edit() {
        QFETCH(QString, text);
        QFETCH(QString, state);
        QApplication::setCursorFlashTime(0);
        TBoxes boxes(text);
        std::vector<QImage> pictures;
        // Each box is finished and its picture taken before the next one's turn, because only one
        // of them can hold the keyboard focus and show a caret.
        for (QWidget* box :
             {static_cast<QWidget*>(&boxes.Edit), static_cast<QWidget*>(&boxes.Qt)}) {
            if (state == "disable")
                box->setEnabled(false);
            if (state != "" && state != "disable" && state != "start")
                QVERIFY(Focus(*box));
            // The caret stands at the end after setText, so Home is what brings the start of a
            // long text into sight.
            if (state == "start")
                QTest::keyClick(box, Qt::Key_Home);
            if (state == "select")
                TypeKeys(*box, "Left,Shift+Left,Shift+Left");
            // Moves the caret back by characters and then by words in a text scrolled to its end,
            // so the boxes also have to agree on how far they scroll.
            if (state == "back")
                TypeKeys(*box, "Left,Left,Left,Ctrl+Left,Ctrl+Left");
            QCoreApplication::processEvents();
            pictures.push_back(box->grab().toImage());
        }
        QCOMPARE(pictures[0], pictures[1]);
    }

    void edits_as_a_line_edit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        QTest::newRow("select back and forth") << "a+b*c"
                                               << "Left,Shift+Left,Shift+Left,Shift+Right";
        QTest::newRow("right after a selection") << "a+b*c"
                                                 << "Home,Shift+Right,Shift+Right,Right";
        QTest::newRow("words") << "ab+cd (ef)"
                               << "Ctrl+Left,Ctrl+Left,Ctrl+Shift+Left";
        QTest::newRow("words forward") << "ab+cd (ef)"
                                       << "Home,Ctrl+Right,Ctrl+Right,Ctrl+Right";
        QTest::newRow("delete a word back") << "ab+cd ef"
                                            << "Ctrl+Backspace";
        QTest::newRow("delete a word forward") << "ab+cd ef"
                                               << "Home,Ctrl+Del";
        QTest::newRow("delete and backspace") << "abcdef"
                                              << "Home,Right,Del,Backspace";
        QTest::newRow("select all and type") << "abc"
                                             << "Ctrl+A,x,y";
        QTest::newRow("undo typing") << "a"
                                     << "b,c,Ctrl+Z";
        QTest::newRow("undo typing over a selection") << "abc"
                                                      << "Shift+Left,x,y,Ctrl+Z";
        QTest::newRow("undo a backspace after typing") << "a"
                                                       << "b,c,Backspace,Backspace,Ctrl+Z";
        QTest::newRow("undo past a caret move") << "a"
                                                << "b,Left,c,Ctrl+Z";
        QTest::newRow("undo twice") << "a"
                                    << "b,Left,c,Ctrl+Z,Ctrl+Z";
        QTest::newRow("undo and redo") << "a"
                                       << "b,c,Ctrl+Z,Ctrl+Shift+Z";
        QTest::newRow("typing drops what was undone") << "a"
                                                      << "b,Ctrl+Z,c,Ctrl+Shift+Z";
        // Two steps back select "+b", the cut leaves "a", and the paste at the start gives "+ba".
        QTest::newRow("cut and paste") << "a+b"
                                       << "Shift+Left,Shift+Left,Ctrl+X,Home,Ctrl+V";
        QTest::newRow("undo a paste") << "a+b"
                                      << "Shift+Left,Ctrl+C,Home,Ctrl+V,Ctrl+V,Ctrl+Z";
        // The middle character takes two UTF-16 units. A caret moving by units would stand between
        // them after the second Left, and Backspace would then split the pair. \U takes exactly
        // eight digits, so the b after them is a letter of its own.
        QTest::newRow("surrogate pair") << QStringLiteral("a\U0001D44Eb") << "Left,Left,Backspace";
        QTest::newRow("surrogate pair at the start")
            << QStringLiteral("\U0001D44Eb") << "Left,Backspace";
        QTest::newRow("home and end selecting") << "abc"
                                                << "Home,Right,Shift+End";
        // At the end and one before it: the character after the caret, and none past the end.
        QTest::newRow("delete at the end") << "abc"
                                           << "Del";
        QTest::newRow("delete one before the end, then at the end") << "abc"
                                                                    << "Left,Del,Del";
        // The e and the combining accent U+0301 are two units but one step of the caret, so Left
        // and Del have to treat them as one.
        QTest::newRow("delete the last character, a letter and its mark")
            << QStringLiteral("ae\u0301") << "Left,Del";
        QTest::newRow("select at the end") << "abc"
                                           << "Shift+Right";
        QTest::newRow("select the last character, then past the end")
            << "abc"
            << "Left,Shift+Right,Shift+Right";
        QTest::newRow("a selection that grows a character at a time to the end")
            << "abc"
            << "Home,Right,Shift+Right,Shift+Right,Shift+Right";
        QTest::newRow("delete a selection that ends at the end") << "abc"
                                                                 << "Left,Shift+Right,Del";
        QTest::newRow("right at the end") << "abc"
                                          << "Left,Right,Right";
    }

    // The same keys, the same text, caret, selection and history as Qt's line edit.
    void edits_as_a_line_edit() {
        QFETCH(QString, text);
        QFETCH(QString, keys);
        TBoxes boxes(text);
        QGuiApplication::clipboard()->clear();
        TypeKeys(boxes.Edit, keys);
        // Cleared again so that the line edit cannot paste what the edit box has cut or copied;
        // each box has to fill the clipboard itself.
        QGuiApplication::clipboard()->clear();
        TypeKeys(boxes.Qt, keys);
        QCOMPARE(boxes.Edit.text(), boxes.Qt.text());
        QCOMPARE(boxes.Edit.cursorPosition(), boxes.Qt.cursorPosition());
        QCOMPARE(boxes.Edit.selectedText(), boxes.Qt.selectedText());
        // The history cannot be read directly, so the boxes are asked whether there is anything
        // left to undo or redo.
        QCOMPARE(boxes.Edit.isUndoAvailable(), boxes.Qt.isUndoAvailable());
        QCOMPARE(boxes.Edit.isRedoAvailable(), boxes.Qt.isRedoAvailable());
    }

    void selects_from_the_program_as_a_line_edit_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("forward") << 1 << 2;
        // A negative length selects towards the start: from 3 by -2 is "+b", with the caret at 1,
        // the far end of the selection.
        QTest::newRow("backward") << 3 << -2;
        QTest::newRow("forward to the end") << 3 << 2;
        QTest::newRow("backward from the end") << 5 << -5;
        QTest::newRow("past the end") << 4 << 9;
        QTest::newRow("before the start") << 2 << -4;
        QTest::newRow("none") << 2 << 0;
        // QLineEdit ignores a start outside the text, here beyond 5 and in the next row below 0,
        // so the earlier selection of one character has to remain.
        QTest::newRow("from past the end") << 6 << -1;
        QTest::newRow("from before the start") << -1 << 2;
    }

    // Over a text of five characters, the caret after an earlier selection.
    void selects_from_the_program_as_a_line_edit() {
        QFETCH(int, start);
        QFETCH(int, length);
        TBoxes boxes("a+b*c");
        // With something selected beforehand, a call that is ignored can be told from one that
        // clears the selection.
        boxes.Edit.setSelection(1, 1);
        boxes.Qt.setSelection(1, 1);
        boxes.Edit.setSelection(start, length);
        boxes.Qt.setSelection(start, length);
        QCOMPARE(boxes.Edit.selectedText(), boxes.Qt.selectedText());
        QCOMPARE(boxes.Edit.selectionStart(), boxes.Qt.selectionStart());
        QCOMPARE(boxes.Edit.cursorPosition(), boxes.Qt.cursorPosition());
    }

    void double_click_selects_a_word_as_a_line_edit_data() {
        QTest::addColumn<int>("at"); // the character clicked on, -1 past the end of the text
        // The indices 0 to 8 cover the nine characters, among them the operator and both blanks
        // between the words.
        for (const int at : {0, 1, 2, 3, 4, 5, 6, 7, 8, -1})
            QTest::addRow("%d", at) << at;
    }

    // On the left and on the right part of the character.
    void double_click_selects_a_word_as_a_line_edit() {
        QFETCH(int, at);
        TBoxes boxes("ab+cd  ef");
        // Index 9 is the place after the last character. The rectangle comes from the edit box but
        // serves both boxes, which works only while they lay out the text alike.
        const QRect character = boxes.Edit.CharacterRect(at < 0 ? 9 : at);
        // A click in the right part of a character is nearer to the caret place after it, so a box
        // that went by the nearest caret place could pick the wrong word there.
        for (const int x : {character.left() + character.width() / 4,
                            character.right() - character.width() / 4}) {
            // Past the end the click goes near the box's right edge, well clear of the text, and
            // both rounds use that same point.
            const QPoint point(at < 0 ? boxes.Edit.width() - 4 : x, character.center().y());
            for (QWidget* box :
                 {static_cast<QWidget*>(&boxes.Edit), static_cast<QWidget*>(&boxes.Qt)}) {
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(0, 0));
                QTest::mouseDClick(box, Qt::LeftButton, {}, point);
            }
            QCOMPARE(boxes.Edit.selectedText(), boxes.Qt.selectedText());
            QCOMPARE(boxes.Edit.cursorPosition(), boxes.Qt.cursorPosition());
        }
    }

    void is_read_by_a_screen_reader_as_a_line_edit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        QTest::newRow("caret at the end") << "a+b*c"
                                          << "";
        QTest::newRow("caret at the start") << "a+b*c"
                                            << "Home";
        QTest::newRow("selected back from the end") << "a+b*c"
                                                    << "Shift+Left,Shift+Left";
        QTest::newRow("selected forward to the end") << "a+b*c"
                                                     << "Left,Left,Shift+Right,Shift+Right";
        QTest::newRow("selected in the middle") << "a+b*c"
                                                << "Home,Right,Shift+Right,Shift+Right";
        QTest::newRow("all selected") << "a+b*c"
                                      << "Ctrl+A";
        QTest::newRow("empty") << ""
                               << "";
    }

    // What a screen reader reads of the text, its caret and its selection, if any, as of Qt's
    // line edit after the same keys; pieces of the text at its ends and one before, and
    // backwards.
    void is_read_by_a_screen_reader_as_a_line_edit() {
        QFETCH(QString, text);
        QFETCH(QString, keys);
        TBoxes boxes(text);
        QStringList read;
        for (QWidget* box :
             {static_cast<QWidget*>(&boxes.Edit), static_cast<QWidget*>(&boxes.Qt)}) {
            TypeKeys(*box, keys);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
            QAccessibleTextInterface* textReader = reader->textInterface();
            QVERIFY(textReader);
            const int count = textReader->characterCount();
            QStringList said{reader->text(QAccessible::Value), QString::number(count),
                             QString::number(textReader->cursorPosition()),
                             QString::number(textReader->selectionCount())};
            // Selection 0 exists only if the count is above zero; its bounds then join the
            // comparison.
            if (textReader->selectionCount() > 0) {
                int start = -1;
                int end = -1;
                textReader->selection(0, &start, &end);
                said << QString("%1-%2").arg(start).arg(end);
            }
            // For "a+b*c" these are 0 to 5, 4 to 5, the empty piece at 5, and 1 to 0 backwards.
            // For an empty text the second runs from -1 to 0, so requests outside the text are
            // compared too.
            for (const auto& [from, to] : {std::pair{0, count}, std::pair{count - 1, count},
                                           std::pair{count, count}, std::pair{1, 0}})
                said << textReader->text(from, to);
            // One string for each box, so a single comparison covers the answers and a failure
            // shows them together.
            read << said.join('|');
        }
        QCOMPARE(read[0], read[1]);
    }

    // A result of a million characters is shown from its start, as only its start would be; at
    // the end of such a text a key goes through the handler and in, is shown, and goes back out
    // by the menu's undo; the menu selects and copies it whole; a screen reader reads its end.
    void works_on_a_million_characters() {
        // The eight characters at the front and 999,992 after them make exactly a million.
        const std::string million = std::string("(a+b)*c-").append(std::string(999'992, 'd'));
        auto shortBox = std::make_unique<TEdit>();
        for (TEdit* box : {FEdit, shortBox.get()}) {
            box->resize(337, 24);
            box->show();
        }
        FEdit->SetText(million);
        // The short box holds only the beginning, so equal pictures show that the rest of the long
        // text does not affect what is painted.
        shortBox->SetText(million.substr(0, 200));
        QCOMPARE(FEdit->cursorPosition(), 0);
        QCOMPARE(FEdit->grab().toImage(), shortBox->grab().toImage());

        QVERIFY(Focus(*FEdit));
        QTest::keyClick(FEdit, Qt::Key_End);
        FPresses.clear();
        QTest::keyClick(FEdit, '+');
        QCOMPARE(FPresses.size(), std::size_t{1});
        // The handler runs before the insertion, so it sees a million characters and not yet the
        // plus sign.
        QCOMPARE(FPresses[0].text.size(), million.size());
        QCOMPARE(FEdit->Text(), million + "+");
        // The end is in sight, the start is not.
        QVERIFY(FEdit->rect().contains(FEdit->cursorRect().center()));
        // Indices start at 0, so the index equal to the old length is the plus sign just typed.
        QVERIFY(FEdit->rect().contains(FEdit->CharacterRect(int(million.size())).center()));
        QVERIFY(!FEdit->rect().contains(FEdit->CharacterRect(0).center()));

        QMenu* menu = OpenMenu(*FEdit);
        QVERIFY(menu);
        // Entries are found by their exact Russian wording, so renaming one in the menu means
        // changing it here. Choose closes the menu, which is why each choice opens it again.
        QVERIFY(Choose(*menu, "&Отменить действие"));
        // Undo takes back the typed plus sign only, not the text that SetText put in.
        QCOMPARE(FEdit->Text(), million);
        menu = OpenMenu(*FEdit);
        QVERIFY(menu);
        QVERIFY(Choose(*menu, "Выделить всё"));
        menu = OpenMenu(*FEdit);
        QVERIFY(menu);
        QVERIFY(Choose(*menu, "&Копировать"));
        QCOMPARE(QGuiApplication::clipboard()->text().size(), qsizetype(million.size()));

        QAccessibleTextInterface* reader =
            QAccessible::queryAccessibleInterface(FEdit)->textInterface();
        QVERIFY(reader);
        QCOMPARE(reader->characterCount(), int(million.size()));
        QCOMPARE(reader->text(int(million.size()) - 3, int(million.size())), "ddd");
        int start = 0;
        int end = 0;
        reader->selection(0, &start, &end);
        // The selection made through the menu is still there after the copy and has to span the
        // whole text.
        QCOMPARE(end - start, int(million.size()));
    }

    void holds_texts_longer_than_a_line_edit_usually_takes() {
        // QLineEdit stops at 32,767 characters by default, so a box that kept that limit would
        // lose most of this text.
        const std::string longText(100'000, 'a');
        FEdit->SetText(longText);
        QCOMPARE(FEdit->Text().size(), longText.size());
    }
};

VELMORA_QTEST_MAIN(EditBoxTest)
#include "edit_box_test.moc"
