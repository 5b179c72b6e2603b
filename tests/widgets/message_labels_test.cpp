#include "tests/AccessibleEvents.h"
#include "tests/QtTestMain.h"
#include "widgets/MarkedText.h"
#include "widgets/MessageLabel.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QVBoxLayout>

// The labels that show a text to read: the marked text, which shows as much of its text as its
// width holds, and the message, which wraps however long its formulas.
class MessageLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void marked_text_shows_all_that_fits_in_a_proportional_font() {
        TMarkedText label("Выражение");
        const QString text = "a+b*c-d/e+f*g-h/i+j*k-l/m+n*o";
        // A font in which «M» is wider than the letters of the text.
        label.setFont(QFont("DejaVu Sans", 10));
        label.resize(QFontMetrics(label.font()).horizontalAdvance(text + "…… ") + 30,
                     label.sizeHint().height());
        label.show();
        label.SetText(text, 3);
        QVERIFY(!label.accessibleDescription().contains("…"));
        QVERIFY(label.accessibleDescription().startsWith(text));
        label.resize(label.width() / 2, label.height());
        QVERIFY(label.accessibleDescription().contains("…"));
    }

    void marked_text_names_the_marked_character_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("description");
        QTest::newRow("an operator") << "a+b*c" << 3 << "a+b*c — отмечен символ 4 из 5: *";
        QTest::newRow("a blank, in words") << "a +b" << 1 << "a +b — отмечен символ 2 из 4: пробел";
        QTest::newRow("the end") << "a+b" << 3 << "a+b конец — отмечен конец текста";
    }

    void marked_text_names_the_marked_character() {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QString, description);
        TMarkedText label("Выражение");
        label.resize(400, 30);
        label.SetText(text, at);
        QCOMPARE(label.accessibleDescription(), description);
    }

    void a_long_formula_wraps_instead_of_widening_its_window() {
        QString formula = "(a)";
        for (char operand = 'b'; operand <= 'z'; ++operand)
            formula = QStringLiteral("(%1)*(%2)").arg(formula).arg(QChar(operand));
        QWidget window;
        auto* message = new TMessageLabel("Пояснение");
        auto* column = new QVBoxLayout(&window);
        column->addWidget(message);
        window.resize(300, 200);
        window.show();
        message->SetMessage("Готово: " + formula);
        QVERIFY(window.minimumSizeHint().width() <= 300);
        QCOMPARE(window.width(), 300);
        QVERIFY(message->height() > 2 * message->fontMetrics().lineSpacing());
    }

    void a_message_keeps_its_name_and_reads_as_shown() {
        TMessageLabel message("Пояснение");
        message.SetMessage("Готово: (a)-((b)-(c))");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&message);
        QCOMPARE(accessible->text(QAccessible::Name), "Пояснение");
        QCOMPARE(accessible->text(QAccessible::Description), "Готово: (a)-((b)-(c))");
        QCOMPARE(message.Message(), "Готово: (a)-((b)-(c))");
    }

    // «Пояснение» changes away from the focus, after a click or a key: a screen reader is told at
    // once, as an alert that reads the new message, and again when the same message is said
    // again; an emptied label says nothing.
    void a_message_is_announced_at_each_change_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("alerts");
        QTest::newRow("a new message")
            << "Начните с первого знака."
            << "«В запись» не подходит." << QStringList{"«В запись» не подходит."};
        QTest::newRow("the same message again")
            << "«В запись» не подходит."
            << "«В запись» не подходит." << QStringList{"«В запись» не подходит."};
        QTest::newRow("emptied") << "Подсказка: «В стек»."
                                 << "" << QStringList();
    }

    void a_message_is_announced_at_each_change() {
        // CMakeLists.txt runs this case again on a virtual X server, where Qt tells screen
        // readers.
        if (QGuiApplication::platformName() == "offscreen")
            QSKIP("The offscreen platform tells no screen reader.");
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20'000);
        QFETCH(QString, before);
        QFETCH(QString, message);
        QFETCH(QStringList, alerts);
        QWidget window;
        auto* label = new TMessageLabel("Пояснение", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label->SetMessage(before);
        const TAccessibleEvents events;
        label->SetMessage(message);
        QCOMPARE(events.Alerts(label), alerts);
    }
};

VELMORA_QTEST_MAIN(MessageLabelsTest)
#include "message_labels_test.moc"
