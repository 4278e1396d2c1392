// SPDX-License-Identifier: GPL-3.0-or-later
#include "programtest.h"

#include "invest/invtrack.h"
#include "platform/grid.h"
#include "shell/commandline.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

// Files given on the command line or dropped on the menu open as the menu's and the
// Investment Tracker's open commands would, messages and all.
namespace {

const QString SampleDraws = QStringLiteral(BREVANTO_SOURCE_DATA "/Sample.lto");
const QString SampleSheet = QStringLiteral(BREVANTO_SOURCE_DATA "/Sample.inv");
const QString BadDraws = QStringLiteral(BREVANTO_TEST_DATA "/draws/garbage.lto");
const QString BadSheet = QStringLiteral(BREVANTO_TEST_DATA "/invest/binary.inv");
const QString NotRead = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
const QString OlderForm = QStringLiteral("File in wrong or old format. Will try to load it.");

// Sends a drag with `urls` over `target` and drops it there; true when the drop was taken.
bool Drop(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

}  // namespace

class TestOpenFiles : public ProgramTest {
    Q_OBJECT

    // Given in the other order, to show the kinds open in theirs.
    static FilesToOpen Files(const QString& drawFile, const QString& sheetFile)
    {
        FilesToOpen files;
        for (const QString& path : {sheetFile, drawFile}) {
            if (!path.isEmpty() && !files.take(path))
                qFatal("not a file of the program's: %s", qPrintable(path));
        }
        return files;
    }

    QStringList said() const
    {
        QStringList said;
        for (const auto& message : m_services->messages)
            said.append(message.text + u'|' + message.title + u'|' + QString::number(message.style));
        return said;
    }

private slots:
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void open_data()
    {
        QTest::addColumn<QString>("drawFile");
        QTest::addColumn<QString>("sheetFile");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("dbFileName");
        QTest::addColumn<QString>("invFileName");
        const QString loading = QStringLiteral("|Loading Error|0");
        QTest::newRow("draws") << SampleDraws << ""
                               << "LDbase" << QStringList{} << "Sample.lto"
                               << "";
        QTest::newRow("bad draws") << BadDraws << ""
                                   << "LDbase" << QStringList{OlderForm + loading, NotRead + loading} << ""
                                   << "";
        QTest::newRow("missing draws") << "/nonexistent/Lotto.lto"
                                       << ""
                                       << "LDbase" << QStringList{NotRead + loading} << ""
                                       << "";
        QTest::newRow("sheet") << "" << SampleSheet << "LInvTrack" << QStringList{} << ""
                               << "Sample.inv";
        QTest::newRow("bad sheet") << "" << BadSheet << "LInvTrack" << QStringList{NotRead + loading} << ""
                                   << "";
        // Both: the draws stay in memory behind the sheet.
        QTest::newRow("both") << SampleDraws << SampleSheet << "LInvTrack" << QStringList{} << "Sample.lto"
                              << "Sample.inv";
    }
    void open()
    {
        QFETCH(QString, drawFile);
        QFETCH(QString, sheetFile);
        QFETCH(QString, screen);
        QFETCH(QStringList, expected);
        QFETCH(QString, dbFileName);
        QFETCH(QString, invFileName);

        m_program->openFiles(Files(drawFile, sheetFile));
        QCOMPARE(current()->objectName(), screen);
        QCOMPARE(said(), expected);
        QVERIFY(m_services->fileRequests.isEmpty());
        QCOMPARE(m_state->DbFileName, dbFileName);
        QCOMPARE(m_state->InvFileName, invFileName);
        QCOMPARE(m_state->RecordCount > 0, !dbFileName.isEmpty());
        QCOMPARE(m_state->InvRowCount > 0, !invFileName.isEmpty());
        QVERIFY(!m_services->busy);
        if (!invFileName.isEmpty()) {
            auto* tracker = qobject_cast<LInvTrack*>(current());
            QVERIFY(tracker);
            QVERIFY(!tracker->grid()->cellText(1, 0).isEmpty());
        }
    }

    // The unsaved draws' question comes first; going back to save opens nothing.
    void openAsksOverUnsavedDraws()
    {
        openSample();
        clickOn(current(), "DExit");
        m_state->DbChanged = 1;
        m_services->answers.enqueue(MsgAnswer::Yes);
        m_program->openFiles(Files(BadDraws, SampleSheet));
        QCOMPARE(said(),
                 QStringList{QStringLiteral("Sample.lto file in memory will be erased. Do you want to go "
                                            "back and Save File to Disk?.|Changed File in Memory|4")});
        QCOMPARE(current(), m_program->menu());
        QCOMPARE(m_state->DbFileName, QStringLiteral("Sample.lto"));
        QCOMPARE(m_state->DbChanged, 1);
        QCOMPARE(m_state->InvFileName, QString());
    }

    void drop_data()
    {
        QTest::addColumn<bool>("onMenu");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("screen");
        const QUrl draws = QUrl::fromLocalFile(SampleDraws);
        const QUrl text = QUrl::fromLocalFile(QStringLiteral(BREVANTO_SOURCE_DATA "/howtouse.html"));
        QTest::newRow("draws on the menu") << true << QList<QUrl>{text, draws} << true << "LDbase";
        QTest::newRow("sheet on the backdrop")
            << false << QList<QUrl>{QUrl::fromLocalFile(SampleSheet)} << true << "LInvTrack";
        QTest::newRow("no file of ours") << true << QList<QUrl>{text} << false << "LotoMenu";
        QTest::newRow("a web address") << true << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.lto"))}
                                       << false << "LotoMenu";
    }
    void drop()
    {
        QFETCH(bool, onMenu);
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, taken);
        QFETCH(QString, screen);
        QWidget* target = onMenu ? static_cast<QWidget*>(m_program->menu()) : m_program->window();
        QCOMPARE(Drop(target, urls), taken);
        // The file opens once the drop has ended.
        QTRY_COMPARE(current()->objectName(), screen);
        QTest::qWait(10);
        QCOMPARE(current()->objectName(), screen);
        QVERIFY(m_services->messages.isEmpty());
    }

    // A drop over another screen could lose its work: only the menu takes files.
    void dropOverAScreenIsRefused()
    {
        clickMenu("InvTrack");
        QWidget* tracker = current();
        QVERIFY(!Drop(tracker, {QUrl::fromLocalFile(SampleDraws)}));
        QTest::qWait(10);
        QCOMPARE(current(), tracker);
        QCOMPARE(m_state->RecordCount, 0);
    }
};

QTEST_MAIN(TestOpenFiles)
#include "test_openfiles.moc"
