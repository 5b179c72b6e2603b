/*
 * Runs the real main window under Qt Test and checks the English wording a user meets: captions,
 * accessible names, the steps window's title and an entry of the edit box's context menu. Qt Test
 * calls init() and cleanup() around each test function and each data row, so these checks share
 * nothing but the global MainForm, which is rebuilt every time.
 */
#include "platform/Application.h"
#include "platform/Edit.h"
#include "stepswindow/StepsWindow.h"
#include "tests/QtTestMain.h"
#include "window/UMain.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <memory>

// The window on an English desktop: the same window, its captions in English, each whole within
// the size that the layout gives its control.
class EnglishWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TApplication> FApplication;

private slots:
    void init() {
        FApplication = std::make_unique<TApplication>(0, nullptr);
        FApplication->Initialize();
        FApplication->CreateForm(MainForm);
        MainForm->show();
        // The widths compared below are those the layout has given, so the window has to be on
        // screen before a test reads them.
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    }

    void cleanup() {
        FApplication.reset();
        // The global outlives the application object, so it is cleared lest it carry an old
        // address into the next init().
        MainForm = nullptr;
    }

    // The row tag doubles as the control's object name: the test passes it to findChild(), so
    // renaming a control means renaming its row.
    void caption_is_english_and_whole_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Type the expression here:";
        QTest::newRow("Label2") << "Postfix notation:";
        QTest::newRow("Label4") << "Simplified expression:";
        QTest::newRow("Label3") << "Resulting tree:";
        QTest::newRow("ButToTree") << "Convert to tree";
        QTest::newRow("ButModify") << "Simplify expression";
    }

    void caption_is_english_and_whole() {
        QFETCH(QString, caption);
        const auto* control = MainForm->findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control);
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            QCOMPARE(button->text(), caption);
            // A button's size hint counts its frame and margins as well as the text; a label below
            // is measured by the bare text. An exact fit passes in both.
            QVERIFY(button->sizeHint().width() <= button->width());
        } else {
            const auto* label = qobject_cast<const QLabel*>(control);
            QVERIFY(label);
            QCOMPARE(label->text(), caption);
            QVERIFY(label->fontMetrics().horizontalAdvance(caption) <= label->width());
        }
    }

    void boxes_are_named_after_their_english_labels() {
        QCOMPARE(MainForm->Einput->accessibleName(), "Type the expression here:");
        QCOMPARE(MainForm->EInverse->accessibleName(), "Postfix notation:");
        QCOMPARE(MainForm->EOutput->accessibleName(), "Simplified expression:");
    }

    void steps_window_is_english_too() {
        TStepsWindow steps(MainForm);
        QCOMPARE(steps.windowTitle(), "Solution steps");
    }

    void qt_texts_are_english_too() {
        TEdit& input = *MainForm->Einput;
        const QPoint place = input.rect().center();
        // sendEvent() delivers the event before it returns, so an opened menu can be looked up
        // straight away as the active popup.
        QContextMenuEvent event(QContextMenuEvent::Mouse, place, input.mapToGlobal(place));
        QApplication::sendEvent(&input, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        // Closed ahead of the check, because a failing QVERIFY2 returns at once and would leave
        // the popup open.
        menu->close();
        QVERIFY2(entries.contains("&Paste"), qPrintable(entries.join(u'|')));
    }
};

VELMORA_QTEST_MAIN_IN(EnglishWindowTest, "en_US.UTF-8")
#include "english_window_test.moc"
