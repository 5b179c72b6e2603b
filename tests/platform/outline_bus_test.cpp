// The outline of a chain a million levels deep, read by a screen reader: the real program on an X
// server, given the text and converting it through the accessibility bus, its outline's rows
// then read back over the bus, their number and, of some, the text and the level.
#include "tests/QtTestMain.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

// An object on the accessibility bus.
struct TAccessible {
    QString Service;
    QString Path;
};

constexpr int Levels = 1'000'000;
constexpr int Rows = 2 * Levels + 1;
// A sanitized program takes its time over a million levels.
constexpr int CallTimeout = 120'000;

const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");

} // namespace

class OutlineBusTest : public QObject {
    Q_OBJECT

    QProcess FProgram;
    QDBusConnection FBus{QStringLiteral("unset")};
    TAccessible FForm;

    QDBusMessage Call(const TAccessible& object, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const {
        QDBusMessage call =
            QDBusMessage::createMethodCall(object.Service, object.Path, interface, method);
        call.setArguments(arguments);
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

    static TAccessible Reference(const QDBusArgument& argument) {
        TAccessible object;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> object.Service >> path;
        argument.endStructure();
        object.Path = path.path();
        return object;
    }

    QList<TAccessible> Children(const TAccessible& object) const {
        const QDBusMessage reply = Call(object, Accessible, QStringLiteral("GetChildren"));
        QList<TAccessible> children;
        if (reply.type() != QDBusMessage::ReplyMessage)
            return children;
        const auto list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd())
            children << Reference(list);
        list.endArray();
        return children;
    }

    QVariant Property(const TAccessible& object, const QString& name,
                      const QString& interface = Accessible) const {
        const QDBusMessage reply = Call(object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QString Role(const TAccessible& object) const {
        return Call(object, Accessible, QStringLiteral("GetRoleName"))
            .arguments()
            .value(0)
            .toString();
    }

    // The control of the window with the given role and accessible name.
    TAccessible Control(const QString& role, const QString& name) const {
        QList<TAccessible> pending = Children(FForm);
        while (!pending.isEmpty()) {
            const TAccessible object = pending.takeFirst();
            if (Role(object) == role && Property(object, QStringLiteral("Name")) == name)
                return object;
            pending << Children(object);
        }
        return {};
    }

    // The row of the outline as a screen reader speaks it: its text and its description.
    QString Row(const TAccessible& outline, int row) const {
        const QDBusMessage reply =
            Call(outline, Accessible, QStringLiteral("GetChildAtIndex"), {row});
        const TAccessible item = Reference(reply.arguments().value(0).value<QDBusArgument>());
        return Role(item) + ": " + Property(item, QStringLiteral("Name")).toString() + " (" +
               Property(item, QStringLiteral("Description")).toString() + ")";
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), "1");
        FProgram.setProcessEnvironment(environment);
        FProgram.setProcessChannelMode(QProcess::ForwardedChannels);
        FProgram.start(QStringLiteral(VELMORA_PROGRAM), {});
        QVERIFY(FProgram.waitForStarted());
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
    }

    void reads_every_level_of_a_million_level_outline() {
        // Found while the outline is empty: a walk over all the controls would take in its rows.
        const TAccessible input =
            Control(QStringLiteral("text"), QStringLiteral("Вводите выражение сюда:"));
        const TAccessible convert =
            Control(QStringLiteral("push button"), QStringLiteral("Преобразовать в дерево"));
        const TAccessible outline =
            Control(QStringLiteral("tree"), QStringLiteral("Получившееся дерево:"));
        QVERIFY(!input.Path.isEmpty() && !convert.Path.isEmpty() && !outline.Path.isEmpty());

        // a-a-…-a: every operator is the left operand of the one above it.
        const QString text = "a" + QString("-a").repeated(Levels);
        QVERIFY(Call(input, QStringLiteral("org.a11y.atspi.EditableText"),
                     QStringLiteral("SetTextContents"), {text})
                    .arguments()
                    .value(0)
                    .toBool());
        QVERIFY(
            Call(convert, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0})
                .arguments()
                .value(0)
                .toBool());
        QTRY_COMPARE_WITH_TIMEOUT(Property(outline, QStringLiteral("ChildCount")).toInt(), Rows,
                                  CallTimeout);
        QCOMPARE(Property(outline, QStringLiteral("NRows"), QStringLiteral("org.a11y.atspi.Table"))
                     .toInt(),
                 Rows);

        // The operators down the left edge, the deepest operand, then the right operands on the
        // way back up, the last at the second level.
        const QList<std::pair<int, QString>> rows{
            {0, "tree item: - (уровень 1, корень)"},
            {1, "tree item: - (уровень 2, левый операнд)"},
            {Levels - 1, "tree item: - (уровень 1000000, левый операнд)"},
            {Levels, "tree item: a (уровень 1000001, левый операнд)"},
            {Levels + 1, "tree item: a (уровень 1000001, правый операнд)"},
            {Levels + 2, "tree item: a (уровень 1000000, правый операнд)"},
            {Rows - 1, "tree item: a (уровень 2, правый операнд)"},
        };
        for (const auto& [row, spoken] : rows)
            QCOMPARE(Row(outline, row), spoken);
    }

    void cleanupTestCase() {
        if (FProgram.state() != QProcess::NotRunning) {
            FProgram.kill();
            FProgram.waitForFinished();
        }
    }
};

VELMORA_QTEST_MAIN(OutlineBusTest)
#include "outline_bus_test.moc"
