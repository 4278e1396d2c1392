#include "program.h"
#include "startup.h"
#include "backdrop.h"
#include "outsidestop.h"

#include "core/programstate.h"
#include "platform/fonts.h"
#include "platform/realservices.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("brevanto"));
    QApplication::setOrganizationName(QString());
    QApplication app(argc, argv);
    // The classic bevelled controls the screens were drawn for.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setFont(UiFont(9, false));

    ProgramState state;
    StartUp(state);

    RealServices services;
    Program program(state, services);
    services.setWindow(program.window());
    QObject::connect(&program, &Program::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.show();
    // Kept from here on: a signal, a lost display or the session's end keep unsaved work.
    OutsideStop stops(state, program, app);
    // Once the window is up, so that the question stands over it.
    QTimer::singleShot(0, &program, &Program::offerRecovery);
    return app.exec();
}
