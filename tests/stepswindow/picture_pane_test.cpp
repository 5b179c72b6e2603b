/*
 * Exercises the picture tab's buttons, remembered zoom and export to SVG and PNG. The helpers turn
 * infix text into a drawing by way of postfix text and a TTree, and the tests hand it to a
 * TPicturePane. One application serves the whole class, made after the home folder and settings
 * have been redirected, and init clears the settings before each test. Exporting opens modal
 * dialogs that block the caller, so a test queues its reaction with OnDialog before it calls
 * Export. The last test goes through the whole steps window and saves a picture of it.
 */
#include "core/UTree.h"
#include "input/InfixToPostfix.h"
#include "platform/Application.h"
#include "stepswindow/ConversionWork.h"
#include "widgets/PictureExport.h"
#include "stepswindow/PicturePane.h"
#include "stepswindow/SimplificationWork.h"
#include "stepswindow/StepsSettings.h"
#include "stepswindow/StepsWindow.h"
#include "widgets/TreeOverview.h"
#include "widgets/TreePicture.h"
#include "tests/QtTestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

namespace {

// The tree lives only until the return, so the drawing has to stand without it.
std::shared_ptr<const TTreeDrawing> Drawn(const QByteArray& text) {
    TTree tree;
    tree.BuildFromPostfix(InfixToPostfix(text.toStdString()));
    return TTreeDrawing::Of(tree);
}

// A balanced product of 2^levels operands.
QByteArray Balanced(int levels) {
    // Two levels give ((a)*(a))*((a)*(a)). The brackets fix the shape, and the text more than
    // doubles with each level, so levels should stay small.
    QByteArray text = "a";
    for (int level = 0; level < levels; ++level)
        text = "(" + text + ")*(" + text + ")";
    return text;
}

// A balanced tree of 2^levels operands, its operators and letters varied as a lesson's would be.
QByteArray VariedBalanced(int levels) {
    // Shared by the whole recursion, so the letters run on from leaf to leaf and start again at a
    // after z.
    int leaf = 0;
    // A std::function, because the lambda has to call itself by name.
    const std::function<QByteArray(int)> grow = [&](int level) -> QByteArray {
        if (level == 0)
            return QByteArray(1, "abcdefghijklmnopqrstuvwxyz"[leaf++ % 26]);
        // The left half is grown in a statement of its own: within one expression the order of the
        // two calls would be open, and so would the letters. Two levels give ((a)-(b))*((c)-(d)),
        // the operator being chosen by level % 4.
        const QByteArray left = grow(level - 1);
        return "(" + left + ")" + "+-*/"[level % 4] + "(" + grow(level - 1) + ")";
    };
    return grow(levels);
}

// Finds a button by its exact caption, so renaming one in the pane stops the test run here: qFatal
// does not return.
QPushButton& Button(const TPicturePane& pane, const QString& caption) {
    for (auto* button : pane.findChildren<QPushButton*>())
        if (button->text() == caption)
            return *button;
    qFatal("no button %s", qPrintable(caption));
}

// Runs `act` on the modal dialog that the call opens, once it has opened; a dialog of another
// kind is closed, so that the test fails instead of waiting for it.
template <class Dialog> void OnDialog(std::function<void(Dialog&)> act) {
    // A timer of zero length fires once events are processed again, which for a modal dialog is
    // inside its own loop. OnDialog must therefore be called before the dialog opens. The action
    // is copied into the timer, as it runs after this function has returned.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog && modal)
            modal->close();
        // On failure this leaves just the lambda, so the action is not run on a missing dialog.
        QVERIFY2(dialog, modal ? modal->metaObject()->className() : "no dialog");
        act(*dialog);
    });
}

// Types a name into the file dialog and accepts it.
void Choose(QFileDialog& dialog, const QString& folder, const QString& name) {
    dialog.setDirectory(folder);
    // The name field is found by the object name that Qt's own dialog gives it, so this works with
    // that dialog and not with a native one.
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    // Called by name, since accept is protected in QFileDialog.
    QMetaObject::invokeMethod(&dialog, "accept");
}

} // namespace

// The picture tab's controls, its export and what it remembers, with the user's home folder and
// settings in a temporary folder, and Qt's own texts in Russian, as the program loads them.
class PicturePaneTest : public QObject {
    Q_OBJECT

    QTemporaryDir FHome;
    // Declared before FApplication and so destroyed after it, as Qt needs argc for as long as the
    // application lives.
    int FArgc = 0;
    std::unique_ptr<TApplication> FApplication;

    // Without a path this is the temporary home folder itself.
    QString Home(const QString& path = {}) const { return FHome.filePath(path); }

private slots:
    void initTestCase() {
        QVERIFY(FHome.isValid());
        qputenv("HOME", QFile::encodeName(Home()));
        // If set, this variable would take the place of .config under HOME and lead settings out
        // of the temporary folder.
        qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Home(".config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Home(".config"));
        // Made after the environment and the settings paths are in place, so that whatever it
        // reads at its start comes from the temporary folder.
        FApplication = std::make_unique<TApplication>(FArgc, nullptr);
        FApplication->Initialize();
    }

    // The row for a first run counts on this, as the other tests store a zoom and an export
    // folder.
    void init() { QSettings(QSettings::UserScope, "velmora", "velmora").clear(); }

    void controls_that_can_do_nothing_are_disabled_data() {
        QTest::addColumn<QByteArray>("text"); // empty: nothing converted
        QTest::addColumn<double>("zoom");     // 0: fitted
        QTest::addColumn<QString>("enabled"); // fit, larger, smaller, SVG, PNG as 0 and 1
        QTest::newRow("nothing converted") << QByteArray() << 0.0 << "00000";
        // 25,001 operands and 25,000 operators make 50,001 nodes, for which even the export is
        // disabled.
        QTest::newRow("too big to draw")
            << QByteArray("a") + QByteArray("+b").repeated(25'000) << 0.0 << "00000";
        // A fitted picture can only be made larger: it already fits, and smaller is off too.
        QTest::newRow("fitted") << QByteArray("a*(b+c)") << 0.0 << "01011";
        QTest::newRow("zoomed in") << QByteArray("(a*(b+c))-d/e") << 2.0 << "11111";
        // So large a factor runs into the upper limit of the zoom, which turns off the button for
        // larger and leaves the other four on.
        QTest::newRow("zoomed in all the way") << QByteArray("a*(b+c)") << 100.0 << "10111";
    }

    void controls_that_can_do_nothing_are_disabled() {
        QFETCH(QByteArray, text);
        QFETCH(double, zoom);
        QFETCH(QString, enabled);
        TPicturePane pane;
        // Sized and shown before the trees are set, so that the picture is fitted to a known area.
        pane.resize(700, 500);
        pane.show();
        pane.SetTrees(text.isEmpty() ? nullptr : Drawn(text), nullptr);
        if (zoom > 0)
            pane.Picture().ZoomBy(zoom);
        QString shown;
        for (const QString caption :
             {"Вписать в окно", "Крупнее", "Мельче", "Сохранить SVG…", "Сохранить PNG…"})
            shown += Button(pane, caption).isEnabled() ? '1' : '0';
        QCOMPARE(shown, enabled);
    }

    // An absent setting and a stored 0 mean the same, a picture fitted to the window.
    void remembers_the_zoom_between_runs_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("zoom"); // 0: fitted
        QTest::newRow("first run") << QVariant() << 0.0;
        QTest::newRow("fitted") << QVariant(0.0) << 0.0;
        QTest::newRow("zoomed") << QVariant(0.5) << 0.5;
    }

    // The next run opens at the zoom that the last one left, and each choice is kept.
    void remembers_the_zoom_between_runs() {
        QFETCH(QVariant, stored);
        QFETCH(double, zoom);
        // Stored before the pane is made, as a previous run would have left it.
        if (stored.isValid())
            TStepsSettings().SetZoom(stored.toDouble());
        TPicturePane pane;
        pane.resize(700, 500);
        pane.show();
        pane.SetTrees(Drawn(Balanced(6)), nullptr);
        TTreePicture& picture = pane.Picture();
        QCOMPARE(picture.Fitted(), zoom == 0);
        if (zoom > 0)
            QCOMPARE(picture.Zoom(), zoom);
        QTest::mouseClick(&Button(pane, "Крупнее"), Qt::LeftButton);
        QCOMPARE(TStepsSettings().Zoom(), picture.Zoom());
        QTest::mouseClick(&Button(pane, "Вписать в окно"), Qt::LeftButton);
        // Fitting is stored as 0, not as the zoom that the fitting happened to give, so the next
        // run fits to its own window.
        QCOMPARE(TStepsSettings().Zoom(), 0.0);
    }

    void the_save_dialog_opens_where_it_should_data() {
        QTest::addColumn<bool>("pictures"); // whether the pictures folder exists
        QTest::addColumn<QString>("last");  // the folder last saved to, if any
        QTest::addColumn<QString>("opens");
        QTest::newRow("first time") << true << QString() << "Pictures";
        QTest::newRow("first time, no pictures folder") << false << QString() << "";
        QTest::newRow("after a save") << true << "saved"
                                      << "saved";
        // This folder is not created, so the dialog has to fall back to the pictures folder.
        QTest::newRow("the last folder gone") << true << "gone"
                                              << "Pictures";
    }

    void the_save_dialog_opens_where_it_should() {
        QFETCH(bool, pictures);
        QFETCH(QString, last);
        QFETCH(QString, opens);
        // Removed for every row, so that a folder made for an earlier row does not stand in where
        // none should exist.
        QDir(Home("Pictures")).removeRecursively();
        if (pictures)
            QVERIFY(QDir().mkpath(Home("Pictures")));
        QVERIFY(QDir().mkpath(Home("saved")));
        if (!last.isEmpty())
            TStepsSettings().SetExportFolder(Home(last));
        TPicturePane pane;
        const std::unique_ptr<QFileDialog> dialog = pane.SaveDialog(false);
        QCOMPARE(dialog->directory().absolutePath(), QDir(Home(opens)).absolutePath());
        // Qt's own dialog is what lets the other tests find its fields and read its texts.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    }

    // Every caption, column title and kind of file is Russian; only the types' own names,
    // SVG and PNG, are Latin.
    void the_save_dialog_speaks_russian() {
        // Gives the dialog one folder to list, so that the name for its kind can be read as well.
        QVERIFY(QDir().mkpath(Home("Pictures/уроки")));
        TPicturePane pane;
        const std::unique_ptr<QFileDialog> dialog = pane.SaveDialog(true);
        dialog->setViewMode(QFileDialog::Detail);
        // Opened without blocking, so the test can go on to read the dialog while it is up.
        dialog->open();
        QStringList texts;
        for (const auto* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        for (const auto* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        QAbstractItemModel& files = *view->model();
        for (int column = 0; column < files.columnCount(); ++column)
            texts << files.headerData(column, Qt::Horizontal).toString();
        const QModelIndex folder = view->rootIndex();
        // The file model is filled in the background, so the folder may look empty at first.
        QTRY_VERIFY(files.rowCount(folder) > 0);
        // Column 2 holds the kind of file, column 0 the name.
        const QModelIndex lessons = files.index(0, 2, folder);
        QCOMPARE(files.index(0, 0, folder).data().toString(), "уроки");
        QCOMPARE(lessons.data().toString(), "Папка");
        texts << lessons.data().toString();
        // Makes sure that the column titles were collected, since the search for Latin letters
        // would also pass on a list without them.
        QVERIFY(texts.contains("Тип"));
        const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        for (QString text : texts) {
            // Takes out the one type this dialog offers before the search. The letters PNG would
            // fail it, as they have no place in a dialog for SVG.
            text.remove(QStringLiteral("SVG")).remove(QStringLiteral("*.svg"));
            QVERIFY2(!text.contains(latin), qPrintable(text));
        }
        dialog->reject();
    }

    void a_name_without_extension_gets_the_type_s_data() {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("svg") << true << "рисунок"
                             << "рисунок.svg";
        QTest::newRow("png") << false << "рисунок"
                             << "рисунок.png";
        // The name already has its extension, which must not be added twice.
        QTest::newRow("png with its extension") << false << "дерево.png"
                                                << "дерево.png";
    }

    void a_name_without_extension_gets_the_type_s() {
        QFETCH(bool, svg);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QVERIFY(QDir().mkpath(Home("out")));
        TPicturePane pane;
        pane.SetTrees(Drawn("a*(b+c)"), nullptr);
        // Queued first, because Export does not return until its dialog has been answered.
        OnDialog<QFileDialog>([&](QFileDialog& dialog) { Choose(dialog, Home("out"), typed); });
        pane.Export(svg);
        QVERIFY(QFile::exists(Home("out/" + saved)));
        QCOMPARE(pane.Status().text(), "Рисунок сохранён: " + Home("out/" + saved));
        // The next dialog opens where this one saved.
        QCOMPARE(TStepsSettings().ExportFolder(), Home("out"));
        // Asks for the other type's dialog: both types share one remembered folder.
        QCOMPARE(pane.SaveDialog(!svg)->directory().absolutePath(), Home("out"));
        QFile::remove(Home("out/" + saved));
    }

    // Before any file is asked for: the reason, and SVG instead.
    void a_png_too_big_to_read_is_refused_and_svg_offered() {
        QVERIFY(QDir().mkpath(Home("out")));
        TPicturePane pane;
        // A chain of 2,000 operands, which with its operators makes 3,999 nodes, each minus one
        // level below the next.
        pane.SetTrees(Drawn("a" + QByteArray("-b").repeated(1999)), nullptr);
        const QString refusal = PictureExport::PngRefusal(pane.Picture());
        // Checked here, because the comparison with the box's text would mean little if there were
        // no refusal.
        QVERIFY(!refusal.isEmpty());
        bool asked = false;
        OnDialog<QMessageBox>([&](QMessageBox& box) {
            QCOMPARE(box.text(), refusal);
            // Queued from within the first reaction and before the click. Queued side by side with
            // the first, it could fire while the message box was still the active dialog.
            OnDialog<QFileDialog>([&](QFileDialog& dialog) {
                QCOMPARE(dialog.defaultSuffix(), "svg");
                asked = true;
                Choose(dialog, Home("out"), "цепочка");
            });
            for (QAbstractButton* button : box.buttons())
                if (button->text() == "Сохранить SVG…")
                    button->click();
        });
        pane.Export(false);
        // Shows that the file dialog came up and its suffix was checked.
        QVERIFY(asked);
        QVERIFY(QFile::exists(Home("out/цепочка.svg")));
        QVERIFY(!QFile::exists(Home("out/цепочка.png")));
    }

    // The README's picture of the tab, left in the build folder: a balanced tree of 4,095 nodes
    // at the natural size, with its overview.
    void pictures_a_big_tree_with_its_overview() {
        TStepsWindow window;
        window.resize(860, 640);
        // Eleven levels give 2,048 operands and 2,047 operators, the 4,095 nodes compared below.
        const auto conversion =
            std::make_shared<const TConversionWork>(VariedBalanced(11).toStdString(), nullptr);
        window.ShowConversion(conversion);
        window.ShowSimplification(TSimplificationWork::Of(*conversion, 0));
        // The picture tab has index 3.
        window.Tabs().setCurrentIndex(3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TTreePicture& picture = window.Picture().Picture();
        QCOMPARE(picture.Tree().Count(), std::size_t(4095));
        picture.SetZoom(1);
        const QSizeF whole = picture.PictureSize();
        // Half a visible height above the bottom edge puts the lower border of the view at the
        // picture's own, so the lowest levels are in sight.
        picture.CentreOn(
            {whole.width() * 0.41, whole.height() - picture.VisibleArea().height() / 2});
        QVERIFY(picture.Overview().isVisible());
        // Retried, as the scroll bar may appear only after the new zoom has been laid out.
        QTRY_VERIFY(picture.horizontalScrollBar()->isVisible());
        QVERIFY(window.grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/picture.png")));
    }
};

VELMORA_QTEST_MAIN(PicturePaneTest)
#include "picture_pane_test.moc"
