// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, run from a terminal with no display at all: the command line is
// answered without one.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestTerminal : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");  // where the standard output goes; empty: kept
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a part of the standard output
        QTest::addColumn<QString>("err");  // a part of the error stream
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << QString() << 2 << QString()
                                           << "brevanto: Unknown option 'bogus'.\nTry 'brevanto --help'";
        QTest::newRow("an unknown option beside Qt's")
            << QStringList{"-style", "fusion", "--bogus"} << QString() << 2 << QString() << "Unknown option 'bogus'";
        QTest::newRow("help") << QStringList{"--help"} << QString() << 0 << "Usage: brevanto [options] [files...]"
                              << QString();
        QTest::newRow("version") << QStringList{"-style=fusion", "--version"} << QString() << 0
                                 << "Copyright (C) 2026 The Brevanto developers" << QString();
        QTest::newRow("help into a full disc")
            << QStringList{"--help"} << "/dev/full" << 1 << QString() << "brevanto: cannot write the answer";
        QTest::newRow("version into a full disc")
            << QStringList{"--version"} << "/dev/full" << 1 << QString() << "brevanto: cannot write the answer";
    }
    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        if (!output.isEmpty() && !QFile::exists(output))
            QSKIP("this system has no /dev/full");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
            environment.remove(QLatin1String(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        if (!output.isEmpty())
            program.setStandardOutputFile(output);
        program.start(QStringLiteral(BREVANTO_PROGRAM_PATH), arguments);
        QVERIFY(program.waitForFinished(30000));
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == status, qPrintable(QString::number(program.exitCode()) + u' ' + stdErr));
        if (!out.isEmpty())
            QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        else if (output.isEmpty())
            QCOMPARE(stdOut, QString());
        if (!err.isEmpty())
            QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
        else
            QCOMPARE(stdErr, QString());
    }
};

QTEST_GUILESS_MAIN(TestTerminal)
#include "test_terminal.moc"
