#include "program.h"

#include "backdrop.h"
#include "dbprintout.h"
#include "lotomenu.h"
#include "messages.h"

#include "checker/lcheckwin.h"
#include "core/drawfile.h"
#include "core/personalize.h"
#include "core/programstate.h"
#include "editor/ldbase.h"
#include "extract/extract.h"
#include "graphs/lgraph.h"
#include "invest/invtrack.h"
#include "picker/lottery.h"
#include "platform/screenhost.h"
#include "platform/services.h"

#include <QHash>
#include <QKeySequence>
#include <QShortcut>

namespace {

// The section of the how-to-use document that speaks of the screen shown.
QString HelpTopicOf(const QWidget* screen)
{
    static const QHash<QString, QString> topics{
        {QStringLiteral("LotoMenu"), QStringLiteral("menu")},
        {QStringLiteral("LDbase"), QStringLiteral("database")},
        {QStringLiteral("Lottery"), QStringLiteral("pick")},
        {QStringLiteral("LCheckWin"), QStringLiteral("check")},
        {QStringLiteral("LGraph"), QStringLiteral("graphs")},
        {QStringLiteral("LInvTrack"), QStringLiteral("invest")},
    };
    return screen ? topics.value(screen->objectName()) : QString();
}

}  // namespace

Program::Program(ProgramState& state, Services& services)
    : m_state(state), m_services(services), m_backdrop(new LBlankForm)
{
    m_host = new ScreenHost(m_backdrop);
    m_menu = new LotoMenu(m_state, m_backdrop);
    m_host->setPersistent(m_menu);
    registerScreens();

    connect(m_menu, &LotoMenu::LoadFileClicked, this, &Program::openFile);
    connect(m_menu, &LotoMenu::SaveFileClicked, this, &Program::saveFile);
    connect(m_menu, &LotoMenu::PickFormClicked, this, [this] { m_host->open(ScreenId::PickAWinner); });
    connect(m_menu, &LotoMenu::CheckWinClicked, this, [this] {
        if (needsDraws())
            m_host->open(ScreenId::CheckNumbers);
    });
    connect(m_menu, &LotoMenu::DBaseFormClicked, this, [this] {
        // The Database screen turns the hourglass off once it is filled.
        m_services.setBusy(true);
        m_host->open(ScreenId::Database);
    });
    connect(m_menu, &LotoMenu::PrintDbaseClicked, this, [this] {
        if (needsDraws())
            PrintDatabase(m_state, m_services);
    });
    connect(m_menu, &LotoMenu::ShowGraph1Clicked, this, [this] {
        if (!needsDraws())
            return;
        m_state.GraphCaller = 1;
        m_host->open(ScreenId::Graphs);
    });
    connect(m_menu, &LotoMenu::AboutMeClicked, this, [this] { ShowAbout(m_services); });
    connect(m_menu, &LotoMenu::SelectRecClicked, this, &Program::openExtract);
    connect(m_menu, &LotoMenu::HowtoUseClicked, this, [this] { m_services.showHelp(QString()); });
    connect(m_menu, &LotoMenu::InvTrackClicked, this,
            [this] { m_host->open(ScreenId::InvestmentTracker); });
    connect(m_menu, &LotoMenu::PtrFntClicked, this, &Program::openPersonalize);
    connect(m_menu, &LotoMenu::Exit1ButtClicked, this, &Program::exitProgram);

    // The window manager's close button asks the exit's question too.
    m_backdrop->setCloseGuard([this] { return exitProgram(); });

    // F1 opens the how-to-use help from every screen.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), m_backdrop);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this,
            [this] { m_services.showHelp(HelpTopicOf(m_host->current())); });
}

Program::~Program()
{
    delete m_backdrop;
}

void Program::registerScreens()
{
    // A screen opens with nothing pending: a box clicked on the screen before must not
    // keep the first key typed here from replacing a box's text.
    const auto fresh = [this](ScreenHost::Builder build) -> ScreenHost::Builder {
        return [this, build = std::move(build)] {
            m_state.EditPending = 0;
            return build();
        };
    };
    m_host->setBuilder(ScreenId::Menu, [this] { return m_menu; });
    m_host->setBuilder(ScreenId::Database, fresh([this]() -> QWidget* {
        auto* screen = new LDbase(m_state, m_services);
        connect(screen, &LDbase::ExitRequested, this, [this] { m_host->open(ScreenId::Menu); });
        connect(screen, &LDbase::ShowGraphRequested, this, [this, screen] {
            // Hidden, not discarded: the graphs bring it back as it was.
            m_keptDatabase = screen;
            m_host->open(ScreenId::Graphs, true);
        });
        return screen;
    }));
    m_host->setBuilder(ScreenId::PickAWinner, fresh([this]() -> QWidget* {
        return new Lottery(m_state, m_services, *m_host, [this] { ShowNoRecordsMessage(m_services); });
    }));
    m_host->setBuilder(ScreenId::CheckNumbers,
                       fresh([this]() -> QWidget* { return new LCheckWin(m_state, m_services, *m_host); }));
    // The graphs have no boxes; the Database screen they may hide keeps what it had.
    m_host->setBuilder(ScreenId::Graphs, [this]() -> QWidget* {
        auto* screen = new LGraph(m_state, m_services);
        connect(screen, &LGraph::ExitRequested, this, &Program::leaveGraphs);
        return screen;
    });
    m_host->setBuilder(ScreenId::InvestmentTracker,
                       fresh([this]() -> QWidget* { return new LInvTrack(m_state, m_services, *m_host); }));
}

void Program::show()
{
    m_host->open(ScreenId::Menu);
    m_backdrop->show();
}

void Program::leaveGraphs()
{
    // Back to whichever screen opened the graphs.
    QPointer<QWidget> kept = m_keptDatabase;
    m_keptDatabase.clear();
    if (m_state.GraphCaller == 2 && kept) {
        m_host->showAgain(kept);
        return;
    }
    if (kept)
        kept->deleteLater();
    m_host->open(ScreenId::Menu);
}

bool Program::needsDraws()
{
    if (m_state.RecordCount > 0)
        return true;
    ShowNoRecordsMessage(m_services);
    return false;
}

void Program::openFile()
{
    QWidget* menu = m_host->hideCurrent();
    if (LoadDrawFile(m_state, m_services) == OpenOutcome::StayForSave) {
        m_host->showAgain(menu);
        return;
    }
    m_host->open(ScreenId::Database);
}

void Program::saveFile()
{
    QWidget* menu = m_host->hideCurrent();
    SaveDrawFile(m_state, m_services);
    m_host->showAgain(menu);
}

void Program::openExtract()
{
    if (!needsDraws())
        return;
    m_host->hideCurrent();
    // Extracted or cancelled, the Database screen shows (and counts) what is in memory.
    {
        Extract dialog(m_state, m_services, m_backdrop);
        dialog.exec();
    }
    // Not every desktop hands the keyboard back to the program's window when a dialog closes.
    m_backdrop->activateWindow();
    m_host->open(ScreenId::Database);
}

void Program::openPersonalize()
{
    QWidget* menu = m_host->hideCurrent();
    m_state.EditPending = 0;
    {
        ChangeFnt dialog(m_state, m_services, m_backdrop);
        dialog.exec();
    }
    m_backdrop->activateWindow();
    m_host->showAgain(menu);
}

bool Program::exitProgram()
{
    if (AskToKeepUnsavedDraws(m_state, m_services))
        return false;
    emit quitRequested();
    return true;
}
