#include "program.h"
#include "startup.h"
#include "backdrop.h"

#include "core/programstate.h"
#include "platform/fonts.h"
#include "platform/realservices.h"

#include <QApplication>
#include <QStyleFactory>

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
    RealServices services;
    StartUp(state, services);

    Program program(state, services);
    services.setWindow(program.window());
    QObject::connect(&program, &Program::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.show();
    return app.exec();
}
