#include "stepswindow/BuildModel.h"
#include "stepswindow/BuildPane.h"
#include "stepswindow/ConversionWork.h"
#include "widgets/StackDrawing.h"
#include "stepswindow/StepsTable.h"
#include "stepswindow/StepsWindow.h"
#include "widgets/TreePicture.h"
#include "widgets/ValueLabel.h"
#include "tests/QtTestMain.h"

#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

// The build's tab on texts of a million characters whose trees are a million levels deep, or
// whose working stack grows as deep: it opens and steps through them, drawing little.
class BuildTabDeepTest : public QObject {
    Q_OBJECT

    QTemporaryDir FSettings;

private slots:
    void initTestCase() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettings.path());
    }

    void opens_and_steps_through_a_huge_text_data() {
        QTest::addColumn<QByteArray>("infix");
        const int operands = 500'000;
        // a-a-a-…: one deep tree, built from the bottom up.
        QTest::newRow("left-deep tree") << "a" + QByteArray("-a").repeated(operands - 1);
        // a-(a-(a-…)): every operand on the working stack before the first operator.
        const int brackets = 333'333;
        QTest::newRow("deep working stack")
            << QByteArray("a-(").repeated(brackets) + "a" + QByteArray(brackets, ')');
    }

    void opens_and_steps_through_a_huge_text() {
        QFETCH(QByteArray, infix);
        TStepsWindow window;
        window.ShowConversion(
            std::make_shared<const TConversionWork>(infix.toStdString(), nullptr));
        window.Tabs().setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TBuildPane& pane = window.Build();
        const int rows = window.BuildModel().rowCount();
        QVERIFY(rows > infix.size() / 2);
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Right}) {
            QTest::keyClick(&pane.Table(), key);
            QVERIFY(pane.Picture().Tree().Count() <=
                    TStackDrawing::ShownTrees * TStackDrawing::ShownNodes);
            pane.Picture().repaint();
        }
        QCOMPARE(pane.Current(), 1);
        pane.GoTo(rows - 2);
        QVERIFY(pane.Action().Value().contains(QStringLiteral("дерево с корнем -")));
        pane.GoTo(rows / 2);
        QVERIFY(pane.Picture().Tree().Count() > 0);
    }
};

VELMORA_QTEST_MAIN(BuildTabDeepTest)

#include "build_tab_deep_test.moc"
