#include "tests/QtTestMain.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// An object on the accessibility bus.
struct TAccessible {
    QString Service;
    QString Path;
};

constexpr uint StateEnabled = 8; // bit of the accessibility bus's state set

} // namespace

// The program as its user meets it: the real binary on an X server, keys typed and buttons
// clicked as X input events, and the window read back through the accessibility bus, as a
// screen reader reads it.
class RealWindowTest : public QObject {
    Q_OBJECT

    QProcess FProgram;
    xcb_window_t FWindow = 0;
    QDBusConnection FBus{QStringLiteral("unset")};
    TAccessible FForm;

    static bool Xdotool(const QStringList& arguments, QString* output = nullptr) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForFinished(30'000) || xdotool.exitCode() != 0)
            return false;
        if (output)
            *output = QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
        return true;
    }

    QDBusMessage Call(const TAccessible& object, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const {
        QDBusMessage call =
            QDBusMessage::createMethodCall(object.Service, object.Path, interface, method);
        call.setArguments(arguments);
        return FBus.call(call, QDBus::Block, 5'000);
    }

    QList<TAccessible> Children(const TAccessible& object) const {
        const QDBusMessage reply = Call(object, QStringLiteral("org.a11y.atspi.Accessible"),
                                        QStringLiteral("GetChildren"));
        QList<TAccessible> children;
        if (reply.type() != QDBusMessage::ReplyMessage)
            return children;
        const auto list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            TAccessible child;
            QDBusObjectPath path;
            list.beginStructure();
            list >> child.Service >> path;
            list.endStructure();
            child.Path = path.path();
            children << child;
        }
        list.endArray();
        return children;
    }

    QString Name(const TAccessible& object) const {
        const QDBusMessage reply =
            Call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    }

    QString Role(const TAccessible& object) const {
        return Call(object, QStringLiteral("org.a11y.atspi.Accessible"),
                    QStringLiteral("GetRoleName"))
            .arguments()
            .value(0)
            .toString();
    }

    // The control of the window with the given role and accessible name, at any depth.
    TAccessible Control(const QString& role, const QString& name) const {
        QList<TAccessible> pending = Children(FForm);
        while (!pending.isEmpty()) {
            const TAccessible object = pending.takeFirst();
            const QString objectRole = Role(object);
            if (objectRole == role && Name(object) == name)
                return object;
            if (objectRole == QStringLiteral("frame") || objectRole == QStringLiteral("panel"))
                pending << Children(object);
        }
        return {};
    }

    QString Text(const QString& label) const {
        return Call(Control(QStringLiteral("text"), label), QStringLiteral("org.a11y.atspi.Text"),
                    QStringLiteral("GetText"), {0, -1})
            .arguments()
            .value(0)
            .toString();
    }

    bool Enabled(const QString& caption) const {
        const QDBusMessage reply =
            Call(Control(QStringLiteral("push button"), caption),
                 QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
        const auto words = reply.arguments().value(0).value<QDBusArgument>();
        QList<uint> states;
        words >> states;
        return !states.isEmpty() && (states.front() & (1u << StateEnabled));
    }

    // The texts of the outline's items as a screen reader meets them, one after another.
    QString Outline() const {
        const TAccessible tree =
            Control(QStringLiteral("tree"), QStringLiteral("Получившееся дерево:"));
        QStringList items;
        for (const TAccessible& item : Children(tree))
            if (Role(item) == QStringLiteral("tree item"))
                items << Name(item);
        return items.join(' ');
    }

    // Clicks the middle of a control, given by its place in the window.
    bool Click(const QRect& control) const {
        return Xdotool({"mousemove", "--window", QString::number(FWindow),
                        QString::number(control.center().x()),
                        QString::number(control.center().y()), "click", "1"});
    }

    // The object named so among the steps window's controls, at any depth; the tables' cells are
    // not searched.
    TAccessible StepsControl(const QString& role, const QString& name) const {
        QList<TAccessible> pending;
        for (const TAccessible& window : Children(Parent(FForm)))
            if (Name(window) == QStringLiteral("Ход решения"))
                pending << window;
        while (!pending.isEmpty()) {
            const TAccessible object = pending.takeFirst();
            const QString objectRole = Role(object);
            if (objectRole == role && Name(object) == name)
                return object;
            if (objectRole != QStringLiteral("table") && objectRole != QStringLiteral("tree"))
                pending << Children(object);
        }
        return {};
    }

    TAccessible Parent(const TAccessible& object) const {
        const QDBusMessage reply =
            Call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Parent")});
        const auto parent =
            reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>();
        TAccessible result;
        QDBusObjectPath path;
        parent.beginStructure();
        parent >> result.Service >> path;
        parent.endStructure();
        result.Path = path.path();
        return result;
    }

    // The number of rows of a table of the steps window, as a screen reader reads it.
    int StepsRows(const QString& table) const {
        const QDBusMessage reply =
            Call(StepsControl(QStringLiteral("table"), table),
                 QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")});
        return reply.arguments().value(0).value<QDBusVariant>().variant().toInt();
    }

    void CloseWindow() const {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11->connection();
        const auto atom = [connection](const char* name) {
            const xcb_intern_atom_cookie_t cookie =
                xcb_intern_atom(connection, false, static_cast<uint16_t>(strlen(name)), name);
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
            const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            free(reply);
            return value;
        };
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = FWindow;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, false, FWindow, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection);
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt's own switch: the program speaks to the accessibility bus without a screen reader.
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), "1");
        FProgram.setProcessEnvironment(environment);
        FProgram.setProcessChannelMode(QProcess::ForwardedChannels);
        FProgram.start(QStringLiteral(VELMORA_PROGRAM));
        QVERIFY(FProgram.waitForStarted());

        QString window;
        QVERIFY(Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velmora$"}, &window));
        FWindow = window.section('\n', 0, 0).toUInt();
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(FWindow)}));

        const QDBusMessage address =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        QCOMPARE(address.type(), QDBusMessage::ReplyMessage);
        FBus = QDBusConnection::connectToBus(address.arguments().value(0).toString(),
                                             QStringLiteral("accessibility"));
        QVERIFY(FBus.isConnected());
        const TAccessible desktop{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
        QTRY_VERIFY_WITH_TIMEOUT(!Children(desktop).isEmpty(), 20'000);
        const TAccessible application = Children(desktop).front();
        QTRY_VERIFY_WITH_TIMEOUT(!Children(application).isEmpty(), 20'000);
        FForm = Children(application).front();
        QCOMPARE(Name(FForm), QStringLiteral("Velmora"));
    }

    void types_converts_and_simplifies() {
        QVERIFY(!Enabled(QStringLiteral("Преобразовать в дерево")));
        // The y after x and the second closing bracket are swallowed.
        QVERIFY(Xdotool({"type", "--delay", "30", "(xy+0))*(y-z)"}));
        QTRY_COMPARE(Text(QStringLiteral("Вводите выражение сюда:")),
                     QStringLiteral("(x+0)*(y-z)"));
        QVERIFY(Enabled(QStringLiteral("Преобразовать в дерево")));

        QVERIFY(Click({24, 112, 193, 25}));
        QTRY_COMPARE(Text(QStringLiteral("Выражение в инверсной записи:")),
                     QStringLiteral("x 0 + y z - *"));
        QTRY_COMPARE(Outline(), QStringLiteral("* + x 0 - y z"));

        QVERIFY(Click({24, 280, 161, 25}));
        QTRY_COMPARE(Text(QStringLiteral("Упрощенное выражение:")),
                     QStringLiteral("(x)*((y)-(z))"));
        QTRY_COMPARE(Outline(), QStringLiteral("* x - y z"));
        QCOMPARE(Text(QStringLiteral("Выражение в инверсной записи:")),
                 QStringLiteral("x 0 + y z - *"));

        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(FWindow);
        QCOMPARE(shot.size(), QSize(730, 570));
        QVERIFY(QDir().mkpath(QFileInfo(QStringLiteral(VELMORA_SCREENSHOT)).path()));
        QVERIFY(shot.save(QStringLiteral(VELMORA_SCREENSHOT)));
    }

    void opens_the_steps_from_the_outlines_context_menu() {
        // The outline's context menu holds the one entry, which opens the steps window.
        const QPoint outline = QRect(376 + 1, 32, 352, 537).center();
        QVERIFY(
            Xdotool({"mousemove", "--window", QString::number(FWindow),
                     QString::number(outline.x()), QString::number(outline.y()), "click", "3"}));
        QTest::qWait(500);
        QVERIFY(Xdotool({"key", "--delay", "100", "Down", "Return"}));
        QString steps;
        QVERIFY(Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Ход решения$"}, &steps));
        const xcb_window_t stepsWindow = steps.section('\n', 0, 0).toUInt();

        // (x+0)*(y-z): a step for each of its 11 characters and one for the end.
        QTRY_COMPARE(StepsRows(QStringLiteral("Преобразование")), 12);
        // x+0 became x in the simplification that followed the conversion.
        QCOMPARE(StepsRows(QStringLiteral("Упрощение")), 1);

        // The window follows both commands: convert again, then simplify. Without a window
        // manager the steps window may cover the buttons, so the main window comes to the top.
        QVERIFY(Xdotool({"windowraise", QString::number(FWindow)}));
        QVERIFY(Click({24, 112, 193, 25}));
        QTRY_COMPARE(StepsRows(QStringLiteral("Упрощение")), 0);
        QVERIFY(Click({24, 280, 161, 25}));
        QTRY_COMPARE(StepsRows(QStringLiteral("Упрощение")), 1);
        QCOMPARE(StepsRows(QStringLiteral("Преобразование")), 12);

        QVERIFY(Xdotool({"windowraise", QString::number(stepsWindow)}));
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(stepsWindow)}));
        QVERIFY(Xdotool({"key", "--delay", "50", "Right", "Right", "Right", "Right", "Right",
                         "Right", "Right"}));
        QTest::qWait(300);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(stepsWindow);
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QFileInfo(QStringLiteral(VELMORA_SCREENSHOT)).path() +
                          QStringLiteral("/steps.png")));
    }

    void closing_the_window_ends_the_program_cleanly() {
        CloseWindow();
        QVERIFY(FProgram.waitForFinished(20'000));
        QCOMPARE(FProgram.exitStatus(), QProcess::NormalExit);
        QCOMPARE(FProgram.exitCode(), 0);
    }

    void cleanupTestCase() {
        if (FProgram.state() != QProcess::NotRunning) {
            FProgram.kill();
            FProgram.waitForFinished();
        }
    }
};

VELMORA_QTEST_MAIN(RealWindowTest)
#include "real_window_test.moc"
