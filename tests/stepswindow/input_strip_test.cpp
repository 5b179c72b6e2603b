/*
 * Sets or types text in the main window's input box and reads what the input strip of the steps
 * window says of it. Before each test init makes a new application, main form and steps entry, and
 * cleanup takes them down, so no text or refused key passes from one test to the next. Strip()
 * opens the steps window through the entry's action, which lets a test choose whether keys come
 * before or after the opening. Short texts are compared right after the change. Long ones are read
 * later, so their tests wait for Followed or retry until the words appear.
 */
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "stepswindow/InputStrip.h"
#include "stepswindow/StepsEntry.h"
#include "stepswindow/StepsWindow.h"
#include "tests/QtTestMain.h"
#include "widgets/ValueLabel.h"
#include "window/UMain.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>
#include <memory>

// The input strip of the steps window as it follows the main window's input box: why the
// convert command is disabled, where and why a text is not well formed and what its tree will
// be, and the keys that the key filter swallowed.
class InputStripTest : public QObject {
    Q_OBJECT

    QTemporaryDir FSettings;
    // A member declared before FApplication, so that it is destroyed after it: Qt requires an
    // application's argc to outlive the application.
    int FArgc = 0;
    std::unique_ptr<TApplication> FApplication;
    // Set anew by init and not deleted here. It is usable from init until cleanup resets the
    // application.
    TStepsEntry* FEntry = nullptr;

    // Tests call this again when the window is already open, so triggering the action a second
    // time must neither close the window nor lose the refused keys listed so far.
    TInputStrip& Strip() {
        FEntry->Action().trigger();
        return FEntry->Window()->Input();
    }

private slots:
    void initTestCase() {
        QVERIFY(FSettings.isValid());
        // Must come before init makes its first QSettings: the path applies to settings objects
        // created afterwards, and init clears what it finds, which would otherwise be the user's
        // own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettings.path());
    }

    void init() {
        // Cleared before the application exists, so that nothing stored by an earlier test shapes
        // the windows made below.
        QSettings(QSettings::UserScope, "velmora", "velmora").clear();
        FApplication = std::make_unique<TApplication>(FArgc, nullptr);
        FApplication->Initialize();
        // Fills in the global MainForm, which the lines below dereference, so the entry can be
        // installed only after it.
        FApplication->CreateForm(MainForm);
        FEntry =
            &TStepsEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm, ExprTree);
        MainForm->show();
        // Keys are sent to the input box as if typed by a user, so a test starts once the window
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
    }

    void cleanup() {
        FApplication.reset();
        // The pointer is global and would otherwise still hold the form of the finished test when
        // the next init runs.
        MainForm = nullptr;
    }

    // The two lines are judged apart: a text may convert and still be ill formed, as (a)(b) does,
    // and the second line then also tells what tree comes out. Positions count from 1 and include
    // blanks.
    void says_why_convert_is_disabled_and_where_the_text_goes_wrong_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("convert"); // empty: enabled
        QTest::addColumn<QString>("form");
        QTest::newRow("empty") << ""
                               << "пусто"
                               << "запись не закончена: пусто";
        QTest::newRow("blanks only") << "  "
                                     << "только пробелы"
                                     << "запись не закончена: только пробелы";
        QTest::newRow("ends in an operator") << "a+ "
                                             << "в конце оператор +"
                                             << "запись не закончена: в конце оператор +";
        // The bracket at 4 is closed by the one at 6, which leaves the one at 1 to be named.
        QTest::newRow("bracket left open") << "(a+(b)"
                                           << "скобка, открытая в позиции 1, не закрыта"
                                           << "запись не закончена: скобка не закрыта";
        // The brackets at 1 and 6 both stay open, the one at 2 having been closed at 4. The later
        // of the two is named.
        QTest::newRow("innermost bracket left open") << "((a)+(b"
                                                     << "скобка, открытая в позиции 6, не закрыта"
                                                     << "запись не закончена: скобка не закрыта";
        // Two things are wrong, the bracket at 2 that closes nothing and the one at 4 that stays
        // open. Both lines name the first.
        QTest::newRow("bracket that closes none") << "a)+(b"
                                                  << ") в позиции 2 не закрывает ни одной скобки"
                                                  << "позиция 2: ): нет открытой скобки";
        QTest::newRow("well formed") << "a*(b+0)"
                                     << ""
                                     << "выражение записано верно";
        QTest::newRow("(a)(b)") << "(a)(b)"
                                << ""
                                << "позиция 4: ( после ): нужен оператор; построится лист b";
        // The blank takes up position 2 but joins nothing, so b at 3 directly follows an operand.
        QTest::newRow("a b") << "a b"
                             << ""
                             << "позиция 3: b после a: нужен оператор или ); построится лист b";
        QTest::newRow("()") << "()"
                            << ""
                            << "позиция 2: (): пустые скобки, нужен операнд; дерево будет пустым";
        QTest::newRow("(a-)") << "(a-)"
                              << ""
                              << "позиция 4: ) после -: нужен операнд; дерево будет пустым";
        QTest::newRow("operator at the start")
            << "*a+b"
            << ""
            << "позиция 1: * в начале: нужен операнд или (; дерево будет пустым";
        QTest::newRow("operator after an operator")
            << "a+-b"
            << ""
            << "позиция 3: - после +: нужен операнд или (; дерево будет пустым";
        // The stray character is left out of the build, so the tree is that of a+b.
        QTest::newRow("character outside the language")
            << "a+b%"
            << ""
            << "позиция 4: %: символ вне языка; построится дерево (a)+(b)";
        // Eight operands and seven operators make 15 nodes, still written out in full. The next
        // row has 17 and names just the root.
        QTest::newRow("tree of the most nodes written")
            << "a+b+c+d+e+f+g+h%"
            << ""
            << "позиция 16: %: символ вне языка; построится дерево "
               "(((((((a)+(b))+(c))+(d))+(e))+(f))+(g))+(h)";
        QTest::newRow("big tree")
            << "a+b+c+d+e+f+g+h+i%"
            << ""
            << "позиция 18: %: символ вне языка; построится дерево с корнем +";
        QTest::newRow("tree after a tree")
            << "(a)(b+c)"
            << ""
            << "позиция 4: ( после ): нужен оператор; построится дерево (b)+(c)";
        // With two leading blanks the second bracket is at 6 and % at 8. The earlier fault is the
        // one named, and % does not keep b and c from becoming one tree.
        QTest::newRow("character outside the language within the tree")
            << "  (a)(b%*c)"
            << ""
            << "позиция 6: ( после ): нужен оператор; построится дерево (b)*(c)";
        // A tab is not taken for a blank. Having no visible shape, it is named by its code, 9.
        QTest::newRow("control character")
            << "a+\tb"
            << ""
            << "позиция 3: символ с кодом 9: символ вне языка; построится дерево (a)+(b)";
    }

    void says_why_convert_is_disabled_and_where_the_text_goes_wrong() {
        QFETCH(QString, text);
        QFETCH(QString, convert);
        QFETCH(QString, form);
        TInputStrip& strip = Strip();
        // A different text goes in first, so that the row with an empty text is also a change for
        // the strip to follow, the box being empty to begin with.
        MainForm->Einput->setText(QStringLiteral("a"));
        MainForm->Einput->setText(text);
        QCOMPARE(strip.Convert().Value(),
                 convert.isEmpty()
                     ? QStringLiteral("«Преобразовать в дерево» доступна")
                     : QStringLiteral("«Преобразовать в дерево» недоступна: ") + convert);
        // The main window's own button must agree with what the strip says of it.
        QCOMPARE(MainForm->ButToTree->isEnabled(), convert.isEmpty());
        QCOMPARE(strip.Form().Value(), form);
        // Each line reads whole at the window's narrowest, on as many lines as it needs.
        QWidget& window = *strip.window();
        window.resize(window.minimumSizeHint());
        // Retried, because a window may take on its new size only after events have been
        // processed, and the hint may move as the lines wrap anew.
        QTRY_COMPARE(window.size(), window.minimumSizeHint());
        for (const TValueLabel* line : {&strip.Convert(), &strip.Form()}) {
            // The label can show something other than its full value, so equality here means that
            // nothing was shortened.
            QCOMPARE(line->text(), line->Value());
            // The height must suffice for the text wrapped at the current width, or its last lines
            // would be cut off.
            QTRY_VERIFY(line->height() >= line->heightForWidth(line->width()));
            // The label's right edge, in the window's coordinates, must not stick out of the
            // window.
            QVERIFY(line->mapTo(&window, QPoint(line->width(), 0)).x() <= window.width());
        }
    }

    // The position given is where the key would have gone. A refused key takes up no place, so
    // several refused in a row share a position.
    void lists_each_key_that_the_filter_swallowed_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("openFirst");
        QTest::addColumn<QString>("text");        // what the input box took
        QTest::addColumn<QStringList>("refused"); // the newest first
        QTest::newRow("operator at the start")
            << "+a" << true << "a" << QStringList{"позиция 1: + в начале: нужен операнд или ("};
        // The text is a+ when * comes, hence position 3. The b after it is then accepted, since it
        // still follows the operator.
        QTest::newRow("operator after an operator")
            << "a+*b" << true << "a+b" << QStringList{"позиция 3: * после +: нужен операнд или ("};
        QTest::newRow("operator after a bracket")
            << "(+a" << true << "(a" << QStringList{"позиция 2: + после (: нужен операнд или ("};
        QTest::newRow("operand after an operand")
            << "ab" << true << "a" << QStringList{"позиция 2: b после a: нужен оператор или )"};
        QTest::newRow("operand after a closing bracket")
            << "(a)b" << true << "(a)" << QStringList{"позиция 4: b после ): нужен оператор или )"};
        QTest::newRow("bracket after an operand")
            << "a(" << true << "a" << QStringList{"позиция 2: ( после a: нужен оператор"};
        QTest::newRow("closing bracket without an open one")
            << "a)" << true << "a" << QStringList{"позиция 2: ): нет открытой скобки"};
        QTest::newRow("character outside the language")
            << "a?" << true << "a" << QStringList{"позиция 2: ?: символ вне языка"};
        // Both keys are refused at position 2, and Ж, typed last, is listed first. The case of the
        // letter is kept in the message.
        QTest::newRow("Russian letters")
            << "aжЖ" << true << "a"
            << QStringList{"позиция 2: Ж: русская буква вне языка: операнды — только латинские "
                           "буквы и цифры; похоже, включена русская раскладка клавиатуры",
                           "позиция 2: ж: русская буква вне языка: операнды — только латинские "
                           "буквы и цифры; похоже, включена русская раскладка клавиатуры"};
        QTest::newRow("other letters")
            << "aé" << true << "a"
            << QStringList{"позиция 2: é: буква вне языка: операнды — только латинские буквы "
                           "и цифры"};
        QTest::newRow("other characters beyond ASCII")
            << "a€" << true << "a" << QStringList{"позиция 2: €: символ вне языка"};
        // The keys come before the steps window has been opened, so the entry must record refusals
        // from its installation on.
        QTest::newRow("swallowed while the window was closed")
            << "a+*" << false << "a+" << QStringList{"позиция 3: * после +: нужен операнд или ("};
        // Traced: + is refused at 1 and a accepted, then ) and b are both refused at 2. The list
        // shows them in reverse order of typing.
        QTest::newRow("the newest first")
            << "+a)b" << true << "a"
            << QStringList{"позиция 2: b после a: нужен оператор или )",
                           "позиция 2: ): нет открытой скобки",
                           "позиция 1: + в начале: нужен операнд или ("};
        QTest::newRow("accepted keys list nothing") << "a+b" << true << "a+b" << QStringList{};
    }

    void lists_each_key_that_the_filter_swallowed() {
        QFETCH(QString, keys);
        QFETCH(bool, openFirst);
        QFETCH(QString, text);
        QFETCH(QStringList, refused);
        // Without this the window is first opened after the typing, by the call to Strip() below.
        if (openFirst)
            Strip();
        // Keys beyond ASCII as a keyboard in another layout types them.
        for (const QChar key : keys)
            if (key.unicode() < 0x80)
                QTest::keyClick(MainForm->Einput, key.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, MainForm->Einput,
                                    Qt::Key(key.toUpper().unicode()), QString(key), Qt::NoModifier);
        QCOMPARE(MainForm->Einput->text(), text);
        // Opens the window if the row left it closed, or else returns the same strip with its list
        // intact.
        const TInputStrip& strip = Strip();
        QStringList listed;
        for (int row = 0; row < strip.Refusals().count(); ++row)
            listed << strip.Refusals().item(row)->text();
        QCOMPARE(listed, refused);
        // The & marks the shortcut letter and is part of the button's text, so it has to be in the
        // expected string.
        QCOMPARE(strip.RefusalsButton().text(),
                 QStringLiteral("Отвергнутые &клавиши: %1").arg(refused.size()));
    }

    // The filter judges a key as if typed at the end of the text; the list names where it was
    // typed, at the caret.
    void lists_a_key_where_the_caret_stood_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left"); // times Left is pressed before the keys
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("refused"); // the newest first
        // Three presses of Left put the caret before the first a, so the position is 1, while the
        // words still compare c with b, the last character of the text.
        QTest::newRow("at the start")
            << "a+b" << 3 << "c" << QStringList{"позиция 1: c после b: нужен оператор или )"};
        QTest::newRow("in the middle")
            << "a+b" << 2 << "c" << QStringList{"позиция 2: c после b: нужен оператор или )"};
        QTest::newRow("one before the end")
            << "a+b" << 1 << "c" << QStringList{"позиция 3: c после b: нужен оператор или )"};
        // The caret stands between a and +. The b is accepted, since the text ends in an operator,
        // and makes it ab+ with the caret after b. The bracket is then refused at position 3.
        QTest::newRow("after a key that went in before the caret")
            << "a+" << 1 << "b)" << QStringList{"позиция 3: ): нет открытой скобки"};
    }

    void lists_a_key_where_the_caret_stood() {
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(QString, keys);
        QFETCH(QStringList, refused);
        const TInputStrip& strip = Strip();
        // Typed rather than set, so the text itself passes the key filter. It must be accepted
        // whole, or its refusals would join the list compared below.
        QTest::keyClicks(MainForm->Einput, text);
        for (int key = 0; key < left; ++key)
            QTest::keyClick(MainForm->Einput, Qt::Key_Left);
        QTest::keyClicks(MainForm->Einput, keys);
        QStringList listed;
        for (int row = 0; row < strip.Refusals().count(); ++row)
            listed << strip.Refusals().item(row)->text();
        QCOMPARE(listed, refused);
    }

    // A long text is followed once typing pauses: the words of each key would hold the input box
    // up for tens of milliseconds on a text of a million characters.
    void follows_a_long_text_once_typing_pauses() {
        TInputStrip& strip = Strip();
        // One a and LongText / 2 pairs make LongText + 1 characters when LongText is even.
        const QString longText = "a" + QStringLiteral("+a").repeated(TInputStrip::LongText / 2);
        // Two changes in a row, the first ending in an operator. The words waited for below belong
        // to the second.
        MainForm->Einput->setText(longText + "+");
        MainForm->Einput->setText(longText);
        // The strip still speaks of the empty box it was opened on, which shows that it did not
        // read the long text within setText.
        QCOMPARE(strip.Convert().Value(),
                 QStringLiteral("«Преобразовать в дерево» недоступна: пусто"));
        QTRY_COMPARE(strip.Convert().Value(), QStringLiteral("«Преобразовать в дерево» доступна"));
        QCOMPARE(strip.Form().Value(), QStringLiteral("выражение записано верно"));
    }

    // A long text that converts but is not well formed, whose tree the strip also describes.
    static QString LongText() {
        return "(a" + QStringLiteral("+a").repeated(TInputStrip::LongText) + ")(b)";
    }

    // Keys typed into a long text leave the strip as it was until the keys have been typed; it
    // then says of the text just what it says of it at once.
    void follows_a_long_text_after_the_keys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("convert"); // empty: enabled
        QTest::addColumn<QString>("form");
        // The text ends in "(b)", so its second opening bracket is the third character from the
        // end. In the short (a)(b), six long, that is position 4.
        const QString position = QString::number(LongText().size() - 2);
        QTest::newRow("typed and taken back")
            << "+\b"
            << ""
            << "позиция " + position + ": ( после ): нужен оператор; построится лист b";
        // A text that cannot be converted has no tree to describe, so the part about leaf b is
        // missing here. The position stays the same, because the + comes after it.
        QTest::newRow("ends in an operator")
            << "+"
            << "в конце оператор +"
            << "позиция " + position + ": ( после ): нужен оператор";
        // Three backspaces take away "(b)" and leave one bracketed sum.
        QTest::newRow("well formed") << "\b\b\b"
                                     << ""
                                     << "выражение записано верно";
    }

    void follows_a_long_text_after_the_keys() {
        QFETCH(QString, keys);
        QFETCH(QString, convert);
        QFETCH(QString, form);
        TInputStrip& strip = Strip();
        MainForm->Einput->setText(LongText());
        // Made after the text is set, so the wait succeeds only if the signal comes later, from
        // the event loop, and not from within setText.
        QSignalSpy followed(&strip, &TInputStrip::Followed);
        QVERIFY(followed.wait());
        const QString convertBefore = strip.Convert().Value();
        const QString formBefore = strip.Form().Value();
        // Forgets the reading of the starting text, so that the count below is of readings after
        // the keys.
        followed.clear();
        for (const QChar key : keys)
            QTest::keyClick(MainForm->Einput, key.toLatin1());
        QCOMPARE(strip.Convert().Value(), convertBefore);
        QCOMPARE(strip.Form().Value(), formBefore);
        // One reading must serve all the keys of the row, however many they are.
        QTRY_COMPARE(followed.count(), 1);
        QCOMPARE(strip.Convert().Value(),
                 convert.isEmpty()
                     ? QStringLiteral("«Преобразовать в дерево» доступна")
                     : QStringLiteral("«Преобразовать в дерево» недоступна: ") + convert);
        QCOMPARE(strip.Form().Value(), form);
    }

    // However the keys come, the strip never shows a text that the input box no longer holds:
    // keys that come in a row are read once, and a reading that a key overtook is not shown.
    void follows_a_burst_of_keys_with_one_reading_data() {
        QTest::addColumn<bool>("eventsBetween");
        QTest::newRow("keys in a row") << false;
        QTest::newRow("keys while the text is read") << true;
    }

    void follows_a_burst_of_keys_with_one_reading() {
        QFETCH(bool, eventsBetween);
        TInputStrip& strip = Strip();
        // Replaces the final "(b)" by +, so the text ends in an operator and the first key below,
        // an a, is accepted.
        MainForm->Einput->setText(LongText().chopped(3) + "+");
        QSignalSpy followed(&strip, &TInputStrip::Followed);
        QVERIFY(followed.wait());
        // A second strip that is shown the text directly, as the measure of what the first should
        // say at that moment.
        TInputStrip reference;
        int stale = 0;
        // Runs each time the strip reports a reading, and compares it with the text in the box
        // then, which may be newer than the text that was read.
        connect(&strip, &TInputStrip::Followed, &reference, [&] {
            reference.Show(MainForm->Einput->Text(), {});
            if (strip.Convert().Value() != reference.Convert().Value() ||
                strip.Form().Value() != reference.Form().Value())
                ++stale;
        });
        followed.clear();
        // Operands and operators take turns, so the filter accepts each key and the text switches
        // between well formed and unfinished. A reading one key behind therefore differs from the
        // reference and is counted as stale.
        for (const QChar key : QStringLiteral("a+a+a+a+a")) {
            QTest::keyClick(MainForm->Einput, key.toLatin1());
            // The reading that the key before began ends before this key is followed.
            if (eventsBetween) {
                QThreadPool::globalInstance()->waitForDone();
                QCoreApplication::processEvents();
            }
        }
        // The last key is an a, so the final text is well formed. These words cannot be left over
        // from the start, when the text ended in an operator.
        QTRY_COMPARE(strip.Form().Value(), QStringLiteral("выражение записано верно"));
        // With events processed between the keys the number of readings may vary, so it is fixed
        // only for keys in a row.
        if (!eventsBetween)
            QCOMPARE(followed.count(), 1);
        QCOMPARE(stale, 0);
    }

    void keeps_the_latest_twenty_keys() {
        TInputStrip& strip = Strip();
        // The box takes a and refuses the 25 letters from b to z, all at position 2. Twenty are
        // kept, so z is at the top, g at the bottom, and b to f have been dropped.
        QTest::keyClicks(MainForm->Einput, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(strip.Refusals().count(), 20);
        QCOMPARE(strip.Refusals().item(0)->text(),
                 QStringLiteral("позиция 2: z после a: нужен оператор или )"));
        QCOMPARE(strip.Refusals().item(19)->text(),
                 QStringLiteral("позиция 2: g после a: нужен оператор или )"));
        // The list fills up while hidden, and a click on the button brings it into view.
        QVERIFY(!strip.Refusals().isVisible());
        strip.RefusalsButton().click();
        QVERIFY(strip.Refusals().isVisible());
    }
};

VELMORA_QTEST_MAIN(InputStripTest)

#include "input_strip_test.moc"
