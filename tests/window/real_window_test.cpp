#include "tests/QtTestMain.h"

#include <QClipboard>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// An object on the accessibility bus.
struct TAccessible {
    QString Service;
    QString Path;
};

// How long a call on the accessibility bus may take, in milliseconds.
constexpr int CallTimeout = 5'000;
constexpr uint StateEnabled = 8; // bit of the accessibility bus's state set
constexpr uint ScreenCoordinates = 0;

} // namespace

// The program as its user meets it: the real binary on an X server, keys typed and buttons
// clicked as X input events, and the window read back through the accessibility bus, as a
// screen reader reads it.
class RealWindowTest : public QObject {
    Q_OBJECT

    QProcess FProgram;
    QTemporaryDir FSettings;
    xcb_window_t FWindow = 0;
    QDBusConnection FBus{QStringLiteral("unset")};
    TAccessible FApplication;
    TAccessible FForm;

    // The desktop that the program is started on: a Russian one unless the test is told of
    // another by its language list (none when empty) and its locale.
    static QString Language() {
        return qEnvironmentVariable("VELMORA_TEST_LANGUAGE", QStringLiteral("ru"));
    }
    static QString Locale() {
        return qEnvironmentVariable("VELMORA_TEST_LOCALE", QStringLiteral("C.UTF-8"));
    }

    static bool English() {
        return (Language().isEmpty() ? Locale() : Language()).startsWith(QStringLiteral("en"));
    }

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
        // Waits serving this process's own events, among them the program's requests for the
        // clipboard that this process holds, and never longer than the timeout: a reply that
        // does not come is an error reply, which the caller's retries can outlast.
        const QDBusPendingCall pending = FBus.asyncCall(call, CallTimeout);
        if (!pending.isFinished()) {
            QDBusPendingCallWatcher watcher(pending);
            QEventLoop loop;
            connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(CallTimeout, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return pending.isFinished() ? pending.reply() : QDBusMessage();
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

    // A property of the object, of one of its interfaces on the bus.
    QVariant Property(const TAccessible& object, const QString& interface,
                      const QString& name) const {
        const QDBusMessage reply = Call(object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QString Name(const TAccessible& object) const {
        return Property(object, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name"))
            .toString();
    }

    QString Description(const TAccessible& object) const {
        return Property(object, QStringLiteral("org.a11y.atspi.Accessible"),
                        QStringLiteral("Description"))
            .toString();
    }

    QString Role(const TAccessible& object) const {
        return Call(object, QStringLiteral("org.a11y.atspi.Accessible"),
                    QStringLiteral("GetRoleName"))
            .arguments()
            .value(0)
            .toString();
    }

    // The object under root with the given role and accessible name, at any depth.
    TAccessible Find(const TAccessible& root, const QString& role, const QString& name) const {
        QList<TAccessible> pending = Children(root);
        while (!pending.isEmpty()) {
            const TAccessible object = pending.takeFirst();
            const QString objectRole = Role(object);
            if (objectRole == role && Name(object) == name)
                return object;
            pending << Children(object);
        }
        return {};
    }

    // The control of the window with the given role and accessible name.
    TAccessible Control(const QString& role, const QString& name) const {
        return Find(FForm, role, name);
    }

    // Where the object is on the screen.
    QRect Extents(const TAccessible& object) const {
        const QDBusMessage reply = Call(object, QStringLiteral("org.a11y.atspi.Component"),
                                        QStringLiteral("GetExtents"), {ScreenCoordinates});
        const auto box = reply.arguments().value(0).value<QDBusArgument>();
        int x = 0, y = 0, width = 0, height = 0;
        box.beginStructure();
        box >> x >> y >> width >> height;
        box.endStructure();
        return {x, y, width, height};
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

    // The outline's items as a screen reader meets them, one after another: their texts, or
    // with descriptions, each item's text and description.
    QString Outline(bool descriptions = false) const {
        const TAccessible tree =
            Control(QStringLiteral("tree"), QStringLiteral("Получившееся дерево:"));
        QStringList items;
        for (const TAccessible& item : Children(tree))
            if (Role(item) == QStringLiteral("tree item"))
                items << (descriptions ? Name(item) + " (" + Description(item) + ")" : Name(item));
        return items.join(descriptions ? "; " : " ");
    }

    // Clicks the middle of an object on the screen with the given mouse button.
    static bool Click(const QRect& place, int button = 1) {
        return !place.isEmpty() &&
               Xdotool({"mousemove", "--sync", QString::number(place.center().x()),
                        QString::number(place.center().y()), "click", QString::number(button)});
    }

    // How many windows of the program are shown: its windows, and a menu while one is open.
    int VisibleWindows() const {
        QString windows;
        Xdotool({"search", "--onlyvisible", "--pid", QString::number(FProgram.processId())},
                &windows);
        return windows.isEmpty() ? 0 : int(windows.count('\n')) + 1;
    }

    bool ClickButton(const QString& caption) const {
        return Click(Extents(Control(QStringLiteral("push button"), caption)));
    }

    // The control of the program's window of that title with the given role and accessible name.
    TAccessible WindowControl(const QString& title, const QString& role,
                              const QString& name) const {
        for (const TAccessible& window : Children(Parent(FForm)))
            if (Name(window) == title)
                return Find(window, role, name);
        return {};
    }

    TAccessible StepsControl(const QString& role, const QString& name) const {
        return WindowControl(QStringLiteral("Ход решения"), role, name);
    }

    TAccessible PracticeControl(const QString& role, const QString& name) const {
        return WindowControl(QStringLiteral("Тренировка"), role, name);
    }

    TAccessible Parent(const TAccessible& object) const {
        const auto parent =
            Property(object, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Parent"))
                .value<QDBusArgument>();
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
        return Property(StepsControl(QStringLiteral("table"), table),
                        QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows"))
            .toInt();
    }

    static xcb_connection_t* Connection() {
        return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    }

    static xcb_atom_t Atom(const char* name) {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(Connection(), false, static_cast<uint16_t>(strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(Connection(), cookie, nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return value;
    }

    // A property of a window made of 32-bit values, as the window manager or the program set it.
    static QList<uint32_t> Values(xcb_window_t window, const char* property) {
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            Connection(), false, window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 16);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(Connection(), cookie, nullptr);
        QList<uint32_t> values;
        if (reply && reply->format == 32) {
            const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            values = QList<uint32_t>(value, value + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return values;
    }

    // Where a window is on the screen with the frame that the window manager put round it.
    static QRect Frame(xcb_window_t window) {
        xcb_connection_t* connection = Connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_get_geometry_reply_t* size =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
        const QList<uint32_t> extents = Values(window, "_NET_FRAME_EXTENTS"); // l, r, t, b
        QRect frame;
        if (size && place && extents.size() == 4)
            frame = QRect(place->dst_x, place->dst_y, size->width, size->height)
                        .marginsAdded(QMargins(int(extents[0]), int(extents[2]), int(extents[1]),
                                               int(extents[3])));
        free(size);
        free(place);
        return frame;
    }

    // The window of the program with the given title, once it is shown.
    static xcb_window_t Shown(const QString& title) {
        QString found;
        if (!Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, &found))
            return 0;
        return found.section('\n', 0, 0).toUInt();
    }

    void CloseWindow() const {
        xcb_connection_t* connection = Connection();
        const auto atom = [](const char* name) { return Atom(name); };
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
        // What the steps window remembers goes here, not to the user's settings, and the practice
        // session beside it, not to the user's data.
        QVERIFY(FSettings.isValid());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FSettings.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           FSettings.filePath(QStringLiteral("data")));
        // The desktop's language. Locales need not be installed for it: Qt reads LANGUAGE
        // first, over the locale beneath it.
        environment.remove(QStringLiteral("LC_MESSAGES"));
        if (Language().isEmpty())
            environment.remove(QStringLiteral("LANGUAGE"));
        else
            environment.insert(QStringLiteral("LANGUAGE"), Language());
        for (const char* variable : {"LC_ALL", "LANG"})
            environment.insert(QString::fromLatin1(variable), Locale());
        FProgram.setProcessEnvironment(environment);
        FProgram.setProcessChannelMode(QProcess::ForwardedChannels);
        // The program takes no command line: none of Qt's own arguments has an effect.
        FProgram.start(QStringLiteral(VELMORA_PROGRAM),
                       {"-platform", "offscreen", "-qwindowtitle", "Wrong"});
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
        FApplication = Children(desktop).front();
        QTRY_VERIFY_WITH_TIMEOUT(!Children(FApplication).isEmpty(), 20'000);
        FForm = Children(FApplication).front();
        QCOMPARE(Name(FForm), QStringLiteral("Velmora"));
    }

    void window_opens_at_its_place() {
        QString geometry;
        QVERIFY(Xdotool({"getwindowgeometry", "--shell", QString::number(FWindow)}, &geometry));
        QVERIFY2(geometry.contains("WIDTH=730\nHEIGHT=570"), qPrintable(geometry));
        // The window manager's frame stands where the window was placed.
        QTRY_COMPARE(Frame(FWindow).topLeft(), QPoint(368, 198));
    }

    void captions_follow_the_desktops_language() {
        const bool english = English();
        const QStringList labels =
            english ? QStringList{"Type the expression here:", "Postfix notation:",
                                  "Simplified expression:", "Resulting tree:"}
                    : QStringList{"Вводите выражение сюда:", "Выражение в инверсной записи:",
                                  "Упрощенное выражение:", "Получившееся дерево:"};
        const QStringList buttons =
            english ? QStringList{"Convert to tree", "Simplify expression"}
                    : QStringList{"Преобразовать в дерево", "Упростить выражение"};
        for (const QString& caption : labels)
            QVERIFY2(!Control(QStringLiteral("label"), caption).Path.isEmpty(),
                     qPrintable(caption));
        for (const QString& caption : buttons)
            QVERIFY2(!Control(QStringLiteral("push button"), caption).Path.isEmpty(),
                     qPrintable(caption));
    }

    // On an English desktop the commands work the same, and the window and its steps are
    // pictured in English for the README.
    void converts_on_an_english_desktop() {
        if (!English())
            QSKIP("the desktop is not English");
        QVERIFY(Xdotool({"type", "--delay", "30", "(x+0)*(y-z)"}));
        QVERIFY(ClickButton(QStringLiteral("Convert to tree")));
        QTRY_COMPARE(Text(QStringLiteral("Postfix notation:")), QStringLiteral("x 0 + y z - *"));
        QVERIFY(ClickButton(QStringLiteral("Simplify expression")));
        QTRY_COMPARE(Text(QStringLiteral("Simplified expression:")),
                     QStringLiteral("(x)*((y)-(z))"));
        const QString folder = QFileInfo(QStringLiteral(VELMORA_SCREENSHOT)).path();
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(FWindow).save(
            folder + QStringLiteral("/screenshot-en.png")));

        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(FWindow)}));
        QVERIFY(Xdotool({"key", "F9"}));
        const xcb_window_t steps = Shown(QStringLiteral("Solution steps"));
        QVERIFY(steps);
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(steps)}));
        QVERIFY(Xdotool({"key", "--delay", "50", "Right", "Right", "Right", "Right", "Right",
                         "Right", "Right"}));
        QTest::qWait(300);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(steps).save(
            folder + QStringLiteral("/steps-en.png")));
    }

    void types_converts_and_simplifies() {
        QVERIFY(!Enabled(QStringLiteral("Преобразовать в дерево")));
        // The y after x and the second closing bracket are swallowed.
        QVERIFY(Xdotool({"type", "--delay", "30", "(xy+0))*(y-z)"}));
        QTRY_COMPARE(Text(QStringLiteral("Вводите выражение сюда:")),
                     QStringLiteral("(x+0)*(y-z)"));
        QVERIFY(Enabled(QStringLiteral("Преобразовать в дерево")));

        QVERIFY(ClickButton(QStringLiteral("Преобразовать в дерево")));
        QTRY_COMPARE(Text(QStringLiteral("Выражение в инверсной записи:")),
                     QStringLiteral("x 0 + y z - *"));
        QTRY_COMPARE(Outline(), QStringLiteral("* + x 0 - y z"));
        QCOMPARE(Outline(true), QStringLiteral("* (уровень 1, корень); "
                                               "+ (уровень 2, левый операнд); "
                                               "x (уровень 3, левый операнд); "
                                               "0 (уровень 3, правый операнд); "
                                               "- (уровень 2, правый операнд); "
                                               "y (уровень 3, левый операнд); "
                                               "z (уровень 3, правый операнд)"));

        QVERIFY(ClickButton(QStringLiteral("Упростить выражение")));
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

    // F9 opens the steps window beside the main window, above it but clear of its left half,
    // so the commands can be clicked while it is open, and it follows them.
    void steps_open_by_F9_and_follow_the_commands_clicked_beside_them() {
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(FWindow)}));
        QVERIFY(Xdotool({"key", "F9"}));
        const xcb_window_t steps = Shown(QStringLiteral("Ход решения"));
        QVERIFY(steps);
        QCOMPARE(Values(steps, "WM_TRANSIENT_FOR"), QList<uint32_t>{uint32_t(FWindow)});
        QTRY_VERIFY(Frame(steps).isValid());
        const QRect main = Frame(FWindow);
        const QRect leftHalf(main.left(), main.top(), main.width() / 2, main.height());
        QVERIFY(!Frame(steps).intersects(leftHalf));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(Frame(steps)));

        // (x+0)*(y-z): a step for each of its 11 characters and one for the end; x+0 became x
        // in the simplification that followed the conversion.
        QTRY_COMPARE(StepsRows(QStringLiteral("Таблица преобразования")), 12);
        QCOMPARE(StepsRows(QStringLiteral("Таблица упрощения")), 1);
        QVERIFY(ClickButton(QStringLiteral("Преобразовать в дерево")));
        QTRY_COMPARE(StepsRows(QStringLiteral("Таблица упрощения")), 0);
        QVERIFY(ClickButton(QStringLiteral("Упростить выражение")));
        QTRY_COMPARE(StepsRows(QStringLiteral("Таблица упрощения")), 1);
        QCOMPARE(StepsRows(QStringLiteral("Таблица преобразования")), 12);

        // By keys alone: each step is told to screen readers as its row, whole.
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(steps)}));
        QVERIFY(Xdotool({"key", "--delay", "50", "Right", "Right", "Right", "Right", "Right",
                         "Right", "Right"}));
        QTRY_COMPARE(
            Description(
                StepsControl(QStringLiteral("table"), QStringLiteral("Таблица преобразования"))),
            QStringLiteral("Шаг: 8; Символ: y; Что сделано: операнд — в запись; Почему: операнд "
                           "сразу в запись; Стек (снизу вверх): *(; Записано: x 0 + y "));
        QTest::qWait(300);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(steps);
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QFileInfo(QStringLiteral(VELMORA_SCREENSHOT)).path() +
                          QStringLiteral("/steps.png")));

        // The picture's tab keeps every control inside the window as the window manager placed it.
        QVERIFY(Xdotool({"key", "alt+Cyrillic_er"}));
        QTRY_VERIFY(
            !Extents(StepsControl(QStringLiteral("push button"), QStringLiteral("Сохранить PNG…")))
                 .isEmpty());
        for (const char* caption :
             {"Вписать в окно", "Крупнее", "Мельче", "Сохранить SVG…", "Сохранить PNG…"}) {
            const QRect placed =
                Extents(StepsControl(QStringLiteral("push button"), QString::fromUtf8(caption)));
            QVERIFY2(Frame(steps).contains(placed), caption);
        }

        const int windows = VisibleWindows();
        QVERIFY(Xdotool({"key", "Escape"}));
        QTRY_COMPARE(VisibleWindows(), windows - 1);
    }

    void opens_the_steps_from_the_outlines_context_menu() {
        // The first entry of the outline's context menu opens the steps window.
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(FWindow)}));
        const int windows = VisibleWindows();
        QVERIFY(Click(
            Extents(Control(QStringLiteral("tree"), QStringLiteral("Получившееся дерево:"))), 3));
        QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows(), windows + 1, 20'000);
        QVERIFY(Xdotool({"key", "--delay", "100", "Down", "Return"}));
        QVERIFY(Shown(QStringLiteral("Ход решения")));
        QTRY_COMPARE(StepsRows(QStringLiteral("Таблица преобразования")), 12);
        QCOMPARE(StepsRows(QStringLiteral("Таблица упрощения")), 1);
    }

    // The chords that the key filter swallows do nothing, while the context menu's entries work.
    void pastes_from_the_context_menu_and_not_by_its_chord() {
        const QString input = QStringLiteral("Вводите выражение сюда:");
        QVERIFY(Xdotool({"windowraise", QString::number(FWindow)}));
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(FWindow)}));
        QVERIFY(Click(Extents(Control(QStringLiteral("text"), input))));
        QVERIFY(Xdotool({"key", "End", "key", "--repeat", "20", "BackSpace", "type", "a"}));
        QTRY_COMPARE(Text(input), QStringLiteral("a"));

        QGuiApplication::clipboard()->setText(QStringLiteral("+b"));
        // Pasted, the text would end in an operand, and the '+' typed after the chord would stay.
        QVERIFY(Xdotool({"key", "ctrl+v", "type", "+"}));
        QTRY_COMPARE(Text(input), QStringLiteral("a+"));
        QVERIFY(Xdotool({"key", "BackSpace"}));
        QTRY_COMPARE(Text(input), QStringLiteral("a"));

        // The accessibility bus lists no menus: the paste entry is reached from the menu's end,
        // past Select All and the Delete entry, which is disabled while nothing is selected.
        const int windows = VisibleWindows();
        QVERIFY(Click(Extents(Control(QStringLiteral("text"), input)), 3));
        QTRY_COMPARE(VisibleWindows(), windows + 1);
        QVERIFY(Xdotool({"key", "Up", "Up", "Return"}));
        QTRY_COMPARE(Text(input), QStringLiteral("a+b"));
    }

    // The second entry of the outline's context menu opens «Тренировка» on the text converted
    // last; a wrong move is refused and counted, and the right ones, by keys, write the postfix
    // text as the main window shows it.
    void practice_opens_from_the_outlines_context_menu_and_checks_each_move() {
        // The steps window, left open, would cover the outline.
        QString steps;
        if (Xdotool({"search", "--onlyvisible", "--name", "^Ход решения$"}, &steps)) {
            QVERIFY(Xdotool({"windowfocus", "--sync", steps.section('\n', 0, 0)}));
            QVERIFY(Xdotool({"key", "Escape"}));
        }
        const QString input = QStringLiteral("Вводите выражение сюда:");
        QVERIFY(Xdotool({"windowraise", QString::number(FWindow)}));
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(FWindow)}));
        QVERIFY(Click(Extents(Control(QStringLiteral("text"), input))));
        QVERIFY(Xdotool({"key", "End", "key", "--repeat", "30", "BackSpace", "type", "--delay",
                         "30", "(a+b)*c"}));
        QTRY_COMPARE(Text(input), QStringLiteral("(a+b)*c"));
        QVERIFY(ClickButton(QStringLiteral("Преобразовать в дерево")));
        QTRY_COMPARE(Text(QStringLiteral("Выражение в инверсной записи:")),
                     QStringLiteral("a b + c *"));

        const int windows = VisibleWindows();
        QVERIFY(Click(
            Extents(Control(QStringLiteral("tree"), QStringLiteral("Получившееся дерево:"))), 3));
        QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows(), windows + 1, 20'000);
        QVERIFY(Xdotool({"key", "--delay", "100", "Down", "Down", "Return"}));
        const xcb_window_t practice = Shown(QStringLiteral("Тренировка"));
        QVERIFY(practice);
        QTRY_VERIFY(Frame(practice).isValid());
        const QRect main = Frame(FWindow);
        QVERIFY(!Frame(practice).intersects(
            QRect(main.topLeft(), QSize(main.width() / 2, main.height()))));

        const auto written = [this] {
            return Call(PracticeControl(QStringLiteral("text"), QStringLiteral("Записано")),
                        QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1})
                .arguments()
                .value(0)
                .toString();
        };
        QVERIFY(Click(
            Extents(PracticeControl(QStringLiteral("push button"), QStringLiteral("В запись")))));
        QTRY_VERIFY(
            !PracticeControl(QStringLiteral("label"), QStringLiteral("Ошибок: 1")).Path.isEmpty());
        QCOMPARE(written(), QString());
        // «В стек», «В запись», «В стек», «В запись», «Снять в запись», «Убрать (», «В стек»,
        // «В запись», «Снять в запись».
        QVERIFY(Xdotool({"key", "--delay", "80", "2", "1", "2", "1", "3", "4", "2", "1", "3"}));
        QTRY_COMPARE(written(), QStringLiteral("a b + c *"));
        QVERIFY(
            !PracticeControl(QStringLiteral("label"), QStringLiteral("Ошибок: 1")).Path.isEmpty());

        // «Показать ход решения» opens the steps window where the moves and the record stay in
        // sight, though it was closed last over the practice window, beside the main window.
        QVERIFY(Click(Extents(PracticeControl(QStringLiteral("push button"),
                                              QStringLiteral("Показать ход решения")))));
        const xcb_window_t shown = Shown(QStringLiteral("Ход решения"));
        QVERIFY(shown);
        QTRY_VERIFY(Frame(shown).isValid());
        QTest::qWait(300);
        for (const char* move : {"В запись", "В стек", "Снять в запись", "Убрать (", "Пропустить"})
            QVERIFY2(!Frame(shown).intersects(Extents(
                         PracticeControl(QStringLiteral("push button"), QString::fromUtf8(move)))),
                     move);
        QVERIFY(!Frame(shown).intersects(
            Extents(PracticeControl(QStringLiteral("text"), QStringLiteral("Записано")))));
        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(shown)}));
        QVERIFY(Xdotool({"key", "Escape"}));
        QTRY_COMPARE(VisibleWindows(), windows + 1);

        QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(practice)}));
        QVERIFY(Xdotool({"key", "Escape"}));
        QTRY_COMPARE(VisibleWindows(), windows);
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
