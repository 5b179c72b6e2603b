#include "tests/QtTestMain.h"
#include "widgets/Placement.h"

// Where the steps window opens beside the main window, as frames on the screen. The main window
// opens at 368,198; with a window manager its frame is 746 by 601. The steps window wants
// 836 by 671 with its frame and can shrink to 450 by 320.
class PlacementTest : public QObject {
    Q_OBJECT

    static constexpr QSize Wanted{836, 671};
    static constexpr QSize Least{450, 320};

private slots:
    void places_beside_the_main_window_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("placed");
        const QRect main(368, 198, 746, 601);
        QTest::newRow("1280x1024: over the right half, the left half free")
            << QRect(0, 0, 1280, 1024) << main << QRect(741, 198, 539, 671);
        QTest::newRow("1920x1080: beside it, narrowed to the room")
            << QRect(0, 0, 1920, 1080) << main << QRect(1114, 198, 806, 671);
        QTest::newRow("2560x1440: beside it, whole")
            << QRect(0, 0, 2560, 1440) << main << QRect(1114, 198, 836, 671);
        QTest::newRow("a panel on top and the main window low: raised to fit")
            << QRect(0, 32, 1920, 1048) << main.translated(0, 302) << QRect(1114, 409, 806, 671);
        QTest::newRow("the main window at the right: to its left")
            << QRect(0, 0, 1920, 1080) << QRect(1100, 100, 746, 601) << QRect(264, 100, 836, 671);
        QTest::newRow("the main window partly off the left edge")
            << QRect(0, 0, 1280, 1024) << main.translated(-768, 0) << QRect(346, 198, 836, 671);
        QTest::newRow("a short screen: as tall as it")
            << QRect(0, 0, 1280, 600) << main << QRect(741, 0, 539, 600);
        QTest::newRow("1024x768: too small to keep the left half free")
            << QRect(0, 0, 1024, 768) << main << QRect(574, 97, 450, 671);
    }

    void places_beside_the_main_window() {
        QFETCH(QRect, available);
        QFETCH(QRect, owner);
        QFETCH(QRect, placed);
        const QRect frame = PlaceBeside(available, owner, Wanted, Least);
        QCOMPARE(frame, placed);
        QVERIFY(available.contains(frame));
        QVERIFY(frame.width() <= Wanted.width() && frame.height() <= Wanted.height());
        // Where the screen leaves the least width beside the main window's left half, that half
        // (the input box, both commands and both results) stays uncovered.
        const QRect leftHalf(owner.left(), owner.top(), owner.width() / 2, owner.height());
        if (available.right() - leftHalf.right() >= Least.width())
            QVERIFY(!frame.intersects(leftHalf));
    }

    // A window opened from a window that has no room beside it leaves that window's controls
    // uncovered, beside them on the roomier side, where the screen allows.
    void keeps_the_owners_controls_uncovered_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("keep");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("1280x1024: the practice window over the main window's right half")
            << QRect(0, 0, 1280, 1024) << QRect(741, 198, 539, 671) << QRect(753, 260, 515, 120)
            << QRect(0, 198, 741, 671);
        QTest::newRow("the controls at the left: to their right")
            << QRect(0, 0, 1024, 768) << QRect(200, 100, 700, 600) << QRect(220, 150, 250, 200)
            << QRect(470, 97, 554, 671);
        QTest::newRow("the controls at the right: to their left")
            << QRect(0, 0, 1024, 768) << QRect(100, 100, 800, 600) << QRect(550, 150, 300, 200)
            << QRect(0, 97, 550, 671);
        QTest::newRow("too narrow either side: the least width at the right edge")
            << QRect(0, 0, 1024, 768) << QRect(100, 100, 800, 600) << QRect(300, 150, 400, 200)
            << QRect(574, 97, 450, 671);
    }

    void keeps_the_owners_controls_uncovered() {
        QFETCH(QRect, available);
        QFETCH(QRect, owner);
        QFETCH(QRect, keep);
        QFETCH(QRect, placed);
        const QRect frame = PlaceBeside(available, owner, Wanted, Least, keep);
        QCOMPARE(frame, placed);
        QVERIFY(available.contains(frame));
        if (std::max(available.right() - keep.right(), keep.left() - available.left()) >=
            Least.width())
            QVERIFY(!frame.intersects(keep));
    }
};

VELMORA_QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
