// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawfile.h"
#include "invest/invfile.h"
#include "shell/commandline.h"
#include "shell/messages.h"

#include <QTest>

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("drawFile");
        QTest::addColumn<QString>("sheetFile");
        QTest::addColumn<QStringList>("ignored");
        QTest::addColumn<QString>("output");  // a part of what is printed

        const QString version = QStringLiteral("Brevanto Win95 ") + QLatin1String(ProgramVersion)
            + QStringLiteral("\nCopyright (C) 2026 The Brevanto developers\n"
                             "License: GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n");
        QTest::newRow("nothing") << QStringList{} << Action::Run << ""
                                 << "" << QStringList{} << "";
        QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << ""
                                   << "" << QStringList{} << version;
        QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << ""
                            << "" << QStringList{} << version;
        QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << ""
                                << "" << QStringList{} << "Usage: brevanto [options] [files...]\n";
        QTest::newRow("-h before a file") << QStringList{"a.lto", "-h"} << Action::ShowHelp << ""
                                          << "" << QStringList{} << "--version";
        // An unknown option does not hide a help asked for beside it.
        QTest::newRow("help wins over an unknown option")
            << QStringList{"--nonsense", "--help"} << Action::ShowHelp << ""
            << "" << QStringList{} << "--help";
        QTest::newRow("unknown option") << QStringList{"--nonsense"} << Action::Refused << ""
                                        << "" << QStringList{} << "nonsense";
        QTest::newRow("relative draw file") << QStringList{"Lotto.lto"} << Action::Run << "/home/u/Lotto.lto"
                                            << "" << QStringList{} << "";
        QTest::newRow("upper case, absolute")
            << QStringList{"/data/LOTTO.LTO", "/data/MONEY.INV"} << Action::Run << "/data/LOTTO.LTO"
            << "/data/MONEY.INV" << QStringList{} << "";
        QTest::newRow("the first of each kind")
            << QStringList{"b.inv", "a.lto", "c.lto", "d.inv"} << Action::Run << "/home/u/a.lto"
            << "/home/u/b.inv" << QStringList{} << "";
        QTest::newRow("other kinds passed over")
            << QStringList{"notes.doc", "lto", "x.lto.bak", "x.lto"} << Action::Run << "/home/u/x.lto"
            << "" << QStringList{"notes.doc", "lto", "x.lto.bak"} << "";
        // A history is imported into the database in memory: the draws' one file.
        QTest::newRow("a history") << QStringList{"Draws.CSV", "b.lto"} << Action::Run << "/home/u/Draws.CSV"
                                   << "" << QStringList{} << "";
        QTest::newRow("a text history after a database")
            << QStringList{"b.lto", "draws.txt"} << Action::Run << "/home/u/b.lto"
            << "" << QStringList{} << "";
        QTest::newRow("a file URL") << QStringList{"file:///tmp/My%20Draws.lto"} << Action::Run << "/tmp/My Draws.lto"
                                    << "" << QStringList{} << "";
        QTest::newRow("a name that looks like an option, after --")
            << QStringList{"--", "-x.lto"} << Action::Run << "/home/u/-x.lto"
            << "" << QStringList{} << "";
        QTest::newRow("parent folder") << QStringList{"../shared/s.inv"} << Action::Run << ""
                                       << "/home/shared/s.inv" << QStringList{} << "";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, drawFile);
        QFETCH(QString, sheetFile);
        QFETCH(QStringList, ignored);
        QFETCH(QString, output);

        const CommandLine command = ParseCommandLine(QStringList{QStringLiteral("brevanto")} + arguments,
                                                     QStringLiteral("/home/u"));
        QCOMPARE(command.action, action);
        QCOMPARE(command.files.pathOf(DrawFileKind()), drawFile);
        QCOMPARE(command.files.pathOf(SheetFileKind()), sheetFile);
        QCOMPARE(command.files.ignored, ignored);
        if (action == Action::ShowVersion)
            QCOMPARE(command.output, output);
        else
            QVERIFY2(command.output.contains(output), qPrintable(command.output));
    }

    // What a terminal shows: the help and the version fit 80 columns.
    void answersFitATerminal_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("help") << "--help";
        QTest::newRow("version") << "--version";
    }
    void answersFitATerminal()
    {
        QFETCH(QString, option);
        const CommandLine command = ParseCommandLine({QStringLiteral("brevanto"), option}, QStringLiteral("/home/u"));
        QVERIFY(command.output.endsWith(u'\n'));
        const QStringList lines = command.output.split(u'\n');
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // Qt's own options are Qt's: told apart before there is an application object, with
    // their values, in every spelling Qt takes.
    void toolkitOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<bool>("style");
        QTest::newRow("none") << QStringList{"--bogus", "a.lto"} << QStringList{"--bogus", "a.lto"} << false;
        QTest::newRow("a style") << QStringList{"-style", "fusion", "a.lto"} << QStringList{"a.lto"} << true;
        QTest::newRow("a style with =") << QStringList{"-style=fusion", "--help"} << QStringList{"--help"} << true;
        QTest::newRow("two dashes") << QStringList{"--platform", "offscreen", "--reverse", "-v"} << QStringList{"-v"}
                                    << false;
        QTest::newRow("X11's own") << QStringList{"-display", ":1", "-geometry", "640x480", "-name", "b", "-nograb"}
                                   << QStringList{} << false;
        QTest::newRow("a style sheet is no style")
            << QStringList{"-stylesheet", "my.qss", "x"} << QStringList{"x"} << false;
        QTest::newRow("files after -- stay files")
            << QStringList{"--", "-style", "x.lto"} << QStringList{"--", "-style", "x.lto"} << false;
        QTest::newRow("a value missing at the end") << QStringList{"a.lto", "-style"} << QStringList{"a.lto"} << true;
    }
    void toolkitOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, rest);
        QFETCH(bool, style);
        const ToolkitOptions split = SplitToolkitOptions(QStringList{QStringLiteral("brevanto")} + arguments);
        QCOMPARE(split.rest, QStringList{QStringLiteral("brevanto")} + rest);
        QCOMPARE(split.style, style);
    }

    void drop_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("drawFile");
        QTest::addColumn<QString>("sheetFile");
        QTest::addColumn<int>("ignored");
        QTest::newRow("one of each") << QList<QUrl>{QUrl::fromLocalFile("/d/x.inv"), QUrl::fromLocalFile("/d/y.lto"),
                                                    QUrl::fromLocalFile("/d/z.lto")}
                                     << "/d/y.lto"
                                     << "/d/x.inv" << 0;
        QTest::newRow("not on this machine")
            << QList<QUrl>{QUrl("https://example.org/draws.lto"), QUrl::fromLocalFile("/d/a.doc")} << ""
            << "" << 2;
    }
    void drop()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, drawFile);
        QFETCH(QString, sheetFile);
        QFETCH(int, ignored);
        const FilesToOpen files = ChooseFilesToOpen(urls);
        QCOMPARE(files.pathOf(DrawFileKind()), drawFile);
        QCOMPARE(files.pathOf(SheetFileKind()), sheetFile);
        QCOMPARE(files.ignored.size(), ignored);
        QCOMPARE(files.isEmpty(), drawFile.isEmpty() && sheetFile.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
