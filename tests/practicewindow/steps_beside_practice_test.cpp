/*
 * Runs the real main window with the practice and steps windows and checks where the steps window
 * lands when the drill's own button opens it. For each data row init() builds a fresh application,
 * installs both entries and enters an expression; the test body then puts an earlier steps window
 * into the state the row names, opens the drill and clicks the button. Places are compared as
 * rectangles in screen coordinates.
 */
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/TreeView.h"
#include "practicewindow/ConversionPractice.h"
#include "practicewindow/PracticeEntry.h"
#include "practicewindow/PracticeWindow.h"
#include "stepswindow/StepsEntry.h"
#include "stepswindow/StepsWindow.h"
#include "tests/QtTestMain.h"
#include "window/UMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// «Ход решения» asked for from the conversion drill, on a screen of 1280 by 1024 (the test runs
// on one, see CMakeLists.txt), where the practice window opens over the main window's right half
// and the steps window, opened beside the main window, would land on the drill.
class StepsBesidePracticeTest : public QObject {
    Q_OBJECT

    int FArgc = 0;
    std::unique_ptr<TApplication> FApplication;
    // Both entries are borrowed from Install() and set anew by init() for each row; nothing here
    // deletes them.
    TPracticeEntry* FEntry = nullptr;
    TStepsEntry* FSteps = nullptr;
    QTemporaryDir FSettings;
    QTemporaryDir FData;

    static QRect Global(const QWidget& control) {
        return {control.mapToGlobal(QPoint(0, 0)), control.size()};
    }

    // The controls of the drill that the steps window covers.
    static QStringList Covered(const TConversionPractice& drill, const QRect& frame) {
        // findChildren also descends into nested widgets, so the parent check keeps only buttons
        // placed directly on the drill. The steps button is left out by its text, and hidden
        // buttons do not count.
        QStringList covered;
        for (const QPushButton* control : drill.findChildren<QPushButton*>())
            if (control->text() != drill.StepsButton().text() && control->isVisible() &&
                control->parentWidget() == &drill && frame.intersects(Global(*control)))
                covered << control->text();
        if (frame.intersects(Global(drill.Written())))
            covered << "Записано";
        return covered;
    }

    TStepsWindow& OpenSteps() {
        FSteps->Open();
        TStepsWindow* steps = FSteps->Window();
        // QVERIFY leaves by a plain return, which would not compile in a function returning a
        // reference, so it sits in a lambda that returns nothing.
        [&] { QVERIFY(steps && QTest::qWaitForWindowExposed(steps)); }();
        return *steps;
    }

private slots:
    void initTestCase() {
        QVERIFY(FSettings.isValid());
        QVERIFY(FData.isValid());
        // Settings and data go to temporary directories, so a run neither reads nor changes the
        // user's own. This has to come before the first QSettings object is made.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettings.path());
        qputenv("XDG_DATA_HOME", FData.path().toLocal8Bit());
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 1024));
    }

    void init() {
        // Settings stored during one row would otherwise carry over into the next.
        QSettings(QSettings::UserScope, "velmora", "velmora").clear();
        FApplication = std::make_unique<TApplication>(FArgc, nullptr);
        FApplication->Initialize();
        FApplication->CreateForm(MainForm);
        // The steps entry is installed first because the practice entry takes a reference to it.
        FSteps =
            &TStepsEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm, ExprTree);
        FEntry = &TPracticeEntry::Install(*MainForm->TreeViewMain, *MainForm->Einput, *MainForm,
                                          ExprTree, *FSteps);
        MainForm->show();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
        MainForm->Einput->setText("(a+b)*c");
        QTest::mouseClick(MainForm->ButToTree, Qt::LeftButton);
    }

    void cleanup() {
        FApplication.reset();
        // The global pointer outlives the application, so it is cleared before the next row
        // creates its form.
        MainForm = nullptr;
    }

    void opened_from_the_drill_it_leaves_the_moves_and_the_record_in_sight_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("not open before") << "";
        QTest::newRow("closed last over the drill: the place left is not taken") << "closed";
        QTest::newRow("open over the drill: moved off it") << "open";
        QTest::newRow("open clear of the drill: left where it is") << "clear";
    }

    void opened_from_the_drill_it_leaves_the_moves_and_the_record_in_sight() {
        QFETCH(QString, before);
        const QRect mainFrame = MainForm->frameGeometry();
        QPoint clearPlace;
        if (!before.isEmpty()) {
            // Opened from the main window's menu, it keeps its place over the main window's
            // right half, clear of the commands on its left.
            TStepsWindow& steps = OpenSteps();
            QVERIFY(!steps.frameGeometry().intersects(
                QRect(mainFrame.topLeft(), QSize(mainFrame.width() / 2, mainFrame.height()))));
            QVERIFY(steps.frameGeometry().right() > mainFrame.center().x());
            if (before == "closed") {
                steps.close();
                // Window() turns null only once the close has been processed, so the check keeps
                // running the event loop until then.
                QTRY_VERIFY(!FSteps->Window());
            } else if (before == "clear") {
                steps.move(0, 0);
                steps.resize(400, 300);
                QTRY_COMPARE(steps.pos(), QPoint(0, 0));
                // At 400 by 300 from the corner the window stays in the screen's left part, away
                // from the drill. The place is read back once the move has taken effect, to
                // compare after the click.
                clearPlace = steps.pos();
            }
        }
        FEntry->Open();
        TPracticeWindow* practice = FEntry->Window();
        QVERIFY(practice);
        QVERIFY(QTest::qWaitForWindowExposed(practice));
        // All six controls must be found inside the practice window first; otherwise the empty
        // list expected after the click could just mean that Covered() found nothing.
        TConversionPractice& drill = practice->Conversion();
        // Five moves and «Записано».
        QCOMPARE(Covered(drill, practice->frameGeometry()).size(), 6);

        QTest::mouseClick(&drill.StepsButton(), Qt::LeftButton);
        TStepsWindow* steps = FSteps->Window();
        QVERIFY(steps);
        QVERIFY(QTest::qWaitForWindowExposed(steps));
        QCOMPARE(Covered(drill, steps->frameGeometry()), QStringList());
        // Moving clear of the drill must not push any part of the frame off the screen.
        QVERIFY(steps->screen()->availableGeometry().contains(steps->frameGeometry()));
        if (before == "clear")
            QCOMPARE(steps->pos(), clearPlace);
    }
};

VELMORA_QTEST_MAIN(StepsBesidePracticeTest)
#include "steps_beside_practice_test.moc"
