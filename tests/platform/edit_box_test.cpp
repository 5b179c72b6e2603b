#include "platform/Contrast.h"
#include "platform/Edit.h"
#include "tests/QtTestMain.h"

#include <QClipboard>
#include <QSignalSpy>
#include <string>
#include <vector>

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

} // namespace

// The edit box on its own: what its key handler sees, and what reaches only its change event.
class EditBoxTest : public QObject {
    Q_OBJECT

    struct Press {
        std::string text; // the box's text when the handler ran
        char key;
    };

    TEdit* FEdit = nullptr;
    std::vector<Press> FPresses;
    int FChanges = 0;

private slots:
    void init() {
        FEdit = new TEdit;
        FPresses.clear();
        FChanges = 0;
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
        QTest::newRow("i with macron") << QStringLiteral("\u012B");
        QTest::newRow("Cyrillic zhe") << QStringLiteral("\u0436");
        QTest::newRow("outside the basic plane") << QStringLiteral("\U0001D44E");
    }

    void a_character_beyond_latin1_arrives_as_a_foreign_byte() {
        QFETCH(QString, typed);
        QTest::sendKeyEvent(QTest::Click, FEdit, Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(FPresses.size(), std::size_t{1});
        QCOMPARE(FPresses[0].key, '?');
        QCOMPARE(FEdit->text(), typed);
    }

    void several_characters_of_one_press_each_meet_the_handler() {
        QTest::sendKeyEvent(QTest::Click, FEdit, Qt::Key_unknown, QStringLiteral("x!u=y"),
                            Qt::NoModifier);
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
        QCOMPARE(FChanges, 4);
        QVERIFY(FEdit->Text().empty());
    }

    void text_crosses_as_one_latin1_byte_a_character() {
        FEdit->SetText(std::string("a\xe9\0b", 4));
        QCOMPARE(FEdit->text(), QStringLiteral("a\u00e9") + QChar(0) + "b");
        FEdit->setText(QStringLiteral("\u0436+\u00ff"));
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
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }

    void contrast_is_measured_as_the_accessibility_guidelines_do() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, contrast);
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
        QCOMPARE_LT(contrast, ReadableContrast + 0.2);
    }

    void holds_texts_longer_than_a_line_edit_usually_takes() {
        const std::string longText(100'000, 'a');
        FEdit->SetText(longText);
        QCOMPARE(FEdit->Text().size(), longText.size());
    }
};

VELMORA_QTEST_MAIN(EditBoxTest)
#include "edit_box_test.moc"
