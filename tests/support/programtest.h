// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scriptedservices.h"

#include "core/programstate.h"
#include "platform/screenhost.h"
#include "shell/backdrop.h"
#include "shell/lotomenu.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Base of the tests that run the whole program: started as main() starts it, but over
// scripted services and with its folder in a temporary home.
class ProgramTest : public QObject {
protected:
    QTemporaryDir m_home;
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<Program> m_program;

    // From initTestCase: the program folder, the settings folder and the recovery folder
    // live in the temporary home from then on, apart from every other test running.
    bool useTemporaryHome()
    {
        if (!m_home.isValid())
            return false;
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_STATE_HOME", QDir(m_home.path()).filePath(QStringLiteral("state")).toLocal8Bit());
        return true;
    }

    // From init: a start without personal settings, en_US dates, the menu shown.
    void startProgram()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QFile::remove(QDir(SettingsFolder()).filePath(QStringLiteral("Personal.Lot")));
        m_state = std::make_unique<ProgramState>();
        m_services = std::make_unique<ScriptedServices>();
        StartUp(*m_state, *m_services);
        m_program = std::make_unique<Program>(*m_state, *m_services);
        m_program->show();
    }

    // From cleanup.
    void stopProgram()
    {
        m_program.reset();
        m_services.reset();
        m_state.reset();
    }

    void clickMenu(const char* name)
    {
        QPushButton* button = m_program->menu()->button(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString title() const { return m_program->window()->windowTitle(); }
    QWidget* current() const { return m_program->host().current(); }
    void clickOn(QWidget* screen, const char* name)
    {
        auto* button = screen->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Opens the sample database from the program folder; it ends on the Database screen.
    void openSample()
    {
        m_services->paths.enqueue(QDir(ProgramFolder()).absoluteFilePath(QStringLiteral("Sample.lto")));
        clickMenu("LoadFile");
    }
};

// The Alt+letter keys of the push buttons on `screen`. A button without one, or a key
// that two buttons share, is named in `fault`.
inline QSet<QString> AccessKeys(const QWidget* screen, QString& fault)
{
    QSet<QString> keys;
    for (const QPushButton* button : screen->findChildren<QPushButton*>()) {
        const QString key = button->shortcut().toString();
        if (!key.startsWith(QStringLiteral("Alt+")))
            fault += QStringLiteral("no access key: ") + button->text() + QLatin1Char('\n');
        else if (keys.contains(key))
            fault += QStringLiteral("used twice: ") + key + QLatin1Char('\n');
        keys.insert(key);
    }
    return keys;
}
