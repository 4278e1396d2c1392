// SPDX-License-Identifier: GPL-3.0-or-later
// The clicks a user waits on longest, on a real X server, in the program's own style and
// font: from the input event delivered to the widget until the repaint it leads to is on
// the server (the widget's paint event, the backing store's flush after it, and a round
// trip). The first and the later "Open a File from Disk" dialogs; a .lto opened through
// that dialog, from the Return in its name box until the Database screen is painted (the
// dialog closing, the router, the hourglass and the folder remembered all on the way);
// the Graphs and the Statistics screens opening. Each session is the program started
// afresh in a process of its own, as main() starts it, so that each has a first dialog.
// Each figure in milliseconds beside its budget, and as a ratio to an anchor taken in
// turn with it in the same session: the dialogs to Qt's own file dialog built on the
// click, the screens to a bare click that shows a page of text in the same window. The
// X server is a private Xvfb; without it the figures are skipped. Never fails on time.
// The sessions run twice over: on 600 draws of a 6/60 game, and on 1,999 draws of the
// widest shape the program holds (10 of 90 and a second pool of 2 of 90); a database of
// 2,000 says it is full before the Database screen shows, which is no click's wait.
//
// BREVANTO_BENCH_SLOW=<n> makes the measured Graphs and Statistics screens paint n times
// over, in this benchmark only, to show that their lines go over budget.

#include "lottodraws.h"
#include "privatex.h"
#include "programlook.h"
#include "timing.h"

#include "core/drawfile.h"
#include "core/fileio.h"
#include "core/programstate.h"
#include "platform/folderhistory.h"
#include "platform/realservices.h"
#include "shell/backdrop.h"
#include "shell/lotomenu.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "stats/lstats.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Sessions = 9;
constexpr int LaterOpens = 5;
constexpr int ScreenRounds = 5;
// Bounds of the ratios to the anchors, about twice what was measured.
constexpr double FirstRatio = 0.6;
constexpr double LaterRatio = 0.6;
constexpr double OpenRatio = 10;
constexpr double GraphsRatio = 6;
constexpr double StatsRatio = 10;

// One round trip to the server: once it answers, it has taken what was flushed before.
void RoundTrip(QWidget* window)
{
    if (window && window->windowHandle() && window->screen())
        window->screen()->grabWindow(window->winId(), 0, 0, 1, 1);
}

// Lets the event loop run for `ms` milliseconds, so that one figure's leftovers are not
// the next one's.
void Rest(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// From start() until the first paint of a widget `accepts` takes is flushed and on the
// server; `then` runs at that moment (it may close the dialog that was timed).
class UntilOnScreen : public QObject {
public:
    using Accepts = std::function<bool(QWidget*)>;
    explicit UntilOnScreen(Accepts accepts, std::function<void()> then = {})
        : m_accepts(std::move(accepts)), m_then(std::move(then))
    {
    }

    void start()
    {
        m_seen = false;
        m_done = -1;
        QCoreApplication::instance()->installEventFilter(this);
        m_clock.start();
    }

    // Milliseconds, or -1 when nothing was painted within five seconds.
    double wait()
    {
        QElapsedTimer guard;
        guard.start();
        while (m_done < 0 && guard.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::instance()->removeEventFilter(this);
        return m_done;
    }

    double run(const std::function<void()>& input)
    {
        start();
        input();
        return wait();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!m_accepts(widget))
            return false;
        m_seen = true;
        // Queued: the backing store is flushed once the paint that is starting is done.
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(widget->window())] {
                RoundTrip(window);
                m_done = Milliseconds(m_clock);
                if (m_then)
                    m_then();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    Accepts m_accepts;
    std::function<void()> m_then;
    QElapsedTimer m_clock;
    bool m_seen = false;
    double m_done = -1;
};

// Paints a widget `times` times over: a slow screen made on purpose.
class SlowPaint : public QObject {
public:
    explicit SlowPaint(int times) : m_times(times) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_inside || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->window()->isVisible() || widget->objectName() == QLatin1String("BareClick"))
            return false;
        m_inside = true;
        for (int i = 1; i < m_times; ++i)
            QCoreApplication::sendEvent(widget, event);
        m_inside = false;
        return false;
    }

private:
    int m_times;
    bool m_inside = false;
};

template <typename Kind>
bool Inside(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<Kind*>(widget))
            return true;
    }
    return false;
}

bool Named(QWidget* widget, const QString& name)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->objectName() == name)
            return true;
    }
    return false;
}

void Click(QWidget* root, const char* name)
{
    auto* button = root->findChild<QPushButton*>(QString::fromLatin1(name));
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        std::printf("no button %s\n", name);
}

void Print(const char* what, double ms)
{
    std::printf("%s %.3f\n", what, ms);
    std::fflush(stdout);
}

// One session: the program as main() makes it, the figures on lines of their own.
int RunSession(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("brevanto"));
    QApplication::setOrganizationName(QString());
    QApplication app(argc, argv);
    UseProgramLook();
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // The database is named in the environment: the program's own start reads the arguments.
    const QString lto = QDir(folder).filePath(qEnvironmentVariable("BREVANTO_BENCH_FILE"));
    const int records = qEnvironmentVariableIntValue("BREVANTO_BENCH_RECORDS");

    ProgramState state;
    RealServices services;
    StartUp(state, services);
    services.setSampleFolder(folder);
    Program program(state, services);
    services.setWindow(program.window());
    program.show();
    if (!QTest::qWaitForWindowExposed(program.window())) {
        std::printf("the menu was not shown\n");
        return 1;
    }
    // The user reads the menu before the first click.
    Rest(500);
    QWidget* menu = program.menu();

    const auto isFileDialog = [](QWidget* widget) { return Inside<QFileDialog>(widget); };
    const auto closeDialog = [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    };
    UntilOnScreen dialog(isFileDialog, closeDialog);
    Print("first", dialog.run([&] { Click(menu, "LoadFile"); }));
    for (int run = 0; run < LaterOpens; ++run) {
        Rest(50);
        Print("later", dialog.run([&] { Click(menu, "LoadFile"); }));
    }

    // Qt's own dialog, built on the click and shown from a button of the same window.
    for (int run = 0; run < 2; ++run) {
        Rest(50);
        QPushButton bare(QStringLiteral("Open"), program.window());
        bare.setGeometry(0, 0, 80, 24);
        bare.show();
        QObject::connect(&bare, &QPushButton::clicked, [&] {
            QFileDialog plain(program.window());
            plain.setDirectory(folder);
            plain.resize(760, 480);
            plain.exec();
        });
        Rest(50);
        Print(run == 0 ? "bare-first" : "bare-later", dialog.run([&] { QTest::mouseClick(&bare, Qt::LeftButton); }));
    }

    // The .lto through the dialog: Return in its name box until the Database screen's
    // records are on the server.
    // The folder it was chosen in is to be written after the screen is up, not on the way.
    Rest(50);
    const QString folders = FolderHistory::DefaultFile();
    QFile::remove(folders);
    bool writtenEarly = false;
    UntilOnScreen opened([](QWidget* widget) { return Named(widget, QStringLiteral("DGrid1")); },
                         [&] { writtenEarly = QFile::exists(folders); });
    UntilOnScreen typed(isFileDialog, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QLineEdit* name = chooser ? chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            closeDialog();
            return;
        }
        name->setText(lto);
        opened.start();
        QTest::keyClick(name, Qt::Key_Return);
    });
    typed.run([&] { Click(menu, "LoadFile"); });
    Print("open", opened.wait());
    if (state.RecordCount != records) {
        std::printf("the file was not opened\n");
        return 1;
    }
    Rest(50);
    if (writtenEarly || !QFile::exists(folders))
        std::printf("the folder was written %s\n", writtenEarly ? "before the screen was on X" : "never");
    Click(program.window(), "DExit");

    SlowPaint slow(qEnvironmentVariableIntValue("BREVANTO_BENCH_SLOW"));
    if (qEnvironmentVariableIntValue("BREVANTO_BENCH_SLOW") > 1)
        app.installEventFilter(&slow);
    // The anchor: a bare click in the same window that shows one page of text over it.
    QPushButton opener(QStringLiteral("Show"), program.window());
    opener.setObjectName(QStringLiteral("BareClick"));
    opener.setGeometry(0, 0, 80, 24);
    QPointer<QLabel> page;
    QObject::connect(&opener, &QPushButton::clicked, [&] {
        page = new QLabel(QStringLiteral("Brevanto"), program.window());
        page->setObjectName(QStringLiteral("BareClick"));
        page->setAutoFillBackground(true);
        page->setGeometry(program.window()->rect());
        page->show();
    });
    UntilOnScreen bare(
        [](QWidget* widget) { return Named(widget, QStringLiteral("BareClick")) && qobject_cast<QLabel*>(widget); });
    UntilOnScreen chart([](QWidget* widget) { return Named(widget, QStringLiteral("LotoGraph")); });
    UntilOnScreen stats([](QWidget* widget) { return Inside<LStats>(widget); });
    for (int round = 0; round < ScreenRounds; ++round) {
        Rest(50);
        opener.show();
        opener.raise();
        Rest(50);
        Print("bare-click", bare.run([&] { QTest::mouseClick(&opener, Qt::LeftButton); }));
        delete page;
        opener.hide();
        Rest(50);
        Print("graphs", chart.run([&] { Click(menu, "ShowGraph1"); }));
        Rest(50);
        Print("stats", stats.run([&] { Click(program.window(), "StatsBut"); }));
        Rest(50);
        Click(program.window(), "SExit");
        Rest(50);
        Click(program.window(), "ExitGrp");
    }
    app.removeEventFilter(&slow);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--session") == 0)
        return RunSession(argc, argv);

    QCoreApplication app(argc, argv);
    PrivateX x;
    QString why;
    const QString display = x.start(why);
    if (display.isEmpty()) {
        std::printf("clicks on X: skipped, %s\n", qPrintable(why));
        return 0;
    }
    QTemporaryDir home;
    const QDir root(home.path());
    root.mkpath(QStringLiteral("runtime"));
    root.mkpath(QStringLiteral("data"));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString data = root.filePath(QStringLiteral("data"));
    {
        QByteArray bytes;
        if (!WriteDrawFile(LottoDraws(600), bytes)
            || !WriteFileWhole(QDir(data).filePath(QStringLiteral("Weeks.lto")), bytes)) {
            std::printf("could not write the bench file\n");
            return 1;
        }
        for (int n = 1; n <= 30; ++n) {
            QFile other(QDir(data).filePath(QStringLiteral("Lotto%1.lto").arg(n)));
            if (other.open(QIODevice::WriteOnly))
                other.write(bytes);
        }
        if (!WriteDrawFile(WidestDraws(1999), bytes)
            || !WriteFileWhole(QDir(data).filePath(QStringLiteral("Widest.lto")), bytes)) {
            std::printf("could not write the widest bench file\n");
            return 1;
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));

    struct Database {
        const char* file;
        const char* records;
        const char* prefix;  // before each figure's name
    };
    std::map<std::string, std::vector<double>> figures;
    std::map<std::string, std::vector<double>> ratios;
    int failed = 0;
    for (const Database& database : {Database{"Weeks.lto", "600", ""}, Database{"Widest.lto", "1999", "wide-"}}) {
        const std::string prefix = database.prefix;
        env.insert(QStringLiteral("BREVANTO_BENCH_FILE"), QString::fromLatin1(database.file));
        env.insert(QStringLiteral("BREVANTO_BENCH_RECORDS"), QString::fromLatin1(database.records));
        // The first session copies the samples and fills the caches; not counted.
        for (int session = -1; session < Sessions; ++session) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.setStandardInputFile(QProcess::nullDevice());
            child.setStandardErrorFile(QProcess::nullDevice());
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--session"), data});
            if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
                ++failed;
                std::printf("session %d: %s\n", session, child.readAllStandardOutput().trimmed().constData());
                continue;
            }
            if (session < 0)
                continue;
            std::map<std::string, std::vector<double>> once;
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> words = line.trimmed().split(' ');
                bool ok = false;
                const double ms = words.value(1).toDouble(&ok);
                if (words.size() == 2 && ok && ms >= 0) {
                    figures[prefix + words[0].toStdString()].push_back(ms);
                    once[words[0].toStdString()].push_back(ms);
                } else if (!line.trimmed().isEmpty())
                    std::printf("session %d: %s\n", session, line.trimmed().constData());
            }
            // Each figure against its anchor of the same session, taken in turn with it.
            const auto pairs = [&](const char* figure, const char* anchor, std::vector<double>& ratios) {
                const std::vector<double>& measured = once[figure];
                const std::vector<double>& against = once[anchor];
                for (size_t i = 0; i < measured.size() && !against.empty(); ++i) {
                    const double anchor = against[std::min(i, against.size() - 1)];
                    if (anchor > 0)
                        ratios.push_back(measured[i] / anchor);
                }
            };
            pairs("first", "bare-first", ratios[prefix + "first"]);
            pairs("later", "bare-later", ratios[prefix + "later"]);
            for (const char* figure : {"open", "graphs", "stats"})
                pairs(figure, "bare-click", ratios[prefix + figure]);
        }
    }
    if (figures.empty()) {
        std::printf("clicks on X: no session finished; skipped\n");
        return 0;
    }
    const auto median = [&](const char* name) { return Summarize(figures[name]).median; };
    const auto ratio = [&](const char* name) { return Summarize(ratios[name]).median; };
    std::printf("clicks on X (%s), input event until on the server, %d sessions%s\n", qPrintable(display), Sessions,
                failed ? " (some did not finish)" : "");
    std::printf("  Qt's own file dialog built on the click: first %.2f ms, again %.2f ms\n", median("bare-first"),
                median("bare-later"));
    std::printf("  a bare click showing a page of text in the same window: %.2f ms\n", median("bare-click"));
    // Each in milliseconds, against the goal the first dialog was built ahead for or one
    // frame or three times the median measured on one core; then against its anchor of
    // the same session, which a busy or slow machine slows alike.
    Report("first Open a File from Disk, click until the dialog is on X", median("first"), "ms", 12);
    Report("first Open a File from Disk against Qt's own dialog built on the click (median of pairs)", ratio("first"),
           "x", FirstRatio, Budget::AtMost);
    Report("later Open a File from Disk, click until the dialog is on X", median("later"), "ms", 12);
    Report("later Open a File from Disk against Qt's own dialog shown again (median of pairs)", ratio("later"), "x",
           LaterRatio, Budget::AtMost);
    Report("open a .lto by the dialog, Return until the Database screen is on X", median("open"), "ms", 16);
    Report("open a .lto by the dialog against a bare click (median of pairs)", ratio("open"), "x", OpenRatio,
           Budget::AtMost);
    Report("Show Graphs, click until the chart is on X", median("graphs"), "ms", 12);
    Report("Show Graphs against a bare click (median of pairs)", ratio("graphs"), "x", GraphsRatio, Budget::AtMost);
    Report("Statistics, click until the screen is on X", median("stats"), "ms", 16);
    Report("Statistics against a bare click (median of pairs)", ratio("stats"), "x", StatsRatio, Budget::AtMost);
    std::printf("  the same on 1,999 draws of 10 of 90 and 2 of 90:\n");
    Report("open the widest .lto by the dialog, Return until the Database screen is on X", median("wide-open"), "ms",
           16);
    Report("open the widest .lto against a bare click (median of pairs)", ratio("wide-open"), "x", OpenRatio,
           Budget::AtMost);
    Report("Show Graphs of the widest, click until the chart is on X", median("wide-graphs"), "ms", 16);
    Report("Show Graphs of the widest against a bare click (median of pairs)", ratio("wide-graphs"), "x", GraphsRatio,
           Budget::AtMost);
    Report("Statistics of the widest, click until the screen is on X", median("wide-stats"), "ms", 16);
    Report("Statistics of the widest against a bare click (median of pairs)", ratio("wide-stats"), "x", StatsRatio,
           Budget::AtMost);
    return 0;
}
