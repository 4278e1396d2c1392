// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printjob.h"
#include "scriptedservices.h"

#include <QTest>

using Pages = QList<QStringList>;

namespace {

// A back end that learns how the job went only when the document is handed over, as
// the page printer does; a report made before EndDoc would find nothing to say.
class OutcomePrinter : public CapturePrinter {
public:
    OutcomePrinter(const QString& error, const QString& notice) : m_error(error), m_notice(notice) {}

protected:
    void finishDocument() override
    {
        CapturePrinter::finishDocument();
        if (!m_error.isEmpty())
            setError(m_error);
        if (!m_notice.isEmpty())
            setNotice(m_notice);
    }

private:
    QString m_error;
    QString m_notice;
};

}  // namespace

class TestPrintJob : public QObject {
    Q_OBJECT

private slots:
    void outcome_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::newRow("printed: nothing to say") << ""
                                                 << ""
                                                 << "" << -1;
        QTest::newRow("failure") << " The printer P1 could not be started."
                                 << ""
                                 << " The printer P1 could not be started." << MsgStyle::OkOnly;
        QTest::newRow("saved elsewhere") << ""
                                         << " Saved as /x.pdf"
                                         << " Saved as /x.pdf" << MsgStyle::Information;
        QTest::newRow("a failure outweighs a notice") << " Printing failed."
                                                      << " Saved as /x.pdf"
                                                      << " Printing failed." << MsgStyle::OkOnly;
    }

    // FinishPrintJob: the open line is printed, no blank page follows, the document is
    // ended, and then the outcome is reported.
    void outcome()
    {
        QFETCH(QString, error);
        QFETCH(QString, notice);
        QFETCH(QString, message);
        QFETCH(int, style);
        ScriptedServices services;
        OutcomePrinter printer(error, notice);
        printer.printLine(QStringLiteral("a"));
        printer.tab(3);
        printer.print(QStringLiteral("b"));
        FinishPrintJob(printer, services);
        QVERIFY(printer.documentEnded());
        QCOMPARE(printer.pages(), (Pages{{"a", "  b"}}));
        if (style < 0) {
            QVERIFY(services.messages.isEmpty());
        } else {
            QCOMPARE(services.messages.size(), 1);
            QCOMPARE(services.lastMessage().text, message);
            QCOMPARE(services.lastMessage().title, QStringLiteral("Printer"));
            QCOMPARE(services.lastMessage().style, style);
        }
    }

    // The chart printout ends its job itself and only asks for the report.
    void outcomeOfAnEndedJob_data() { outcome_data(); }
    void outcomeOfAnEndedJob()
    {
        QFETCH(QString, error);
        QFETCH(QString, notice);
        QFETCH(QString, message);
        QFETCH(int, style);
        ScriptedServices services;
        OutcomePrinter printer(error, notice);
        printer.printImage(QImage(8, 6, QImage::Format_RGB32));
        printer.endDoc();
        ReportPrintOutcome(printer, services);
        QCOMPARE(printer.images().size(), 1);
        QCOMPARE(services.messages.size(), style < 0 ? 0 : 1);
        if (style >= 0) {
            QCOMPARE(services.lastMessage().text, message);
            QCOMPARE(services.lastMessage().style, style);
        }
    }

    // What a printout does with the printer the services hand out.
    void scriptedJobIsRecorded()
    {
        ScriptedServices services;
        {
            std::unique_ptr<TextPrinter> printer = services.openPrinter(QStringLiteral("Picks"));
            printer->printLine(QStringLiteral("1 2 3"));
            FinishPrintJob(*printer, services);
        }
        QCOMPARE(services.printedJobs.size(), 1);
        QVERIFY(services.printedJobs.first().ended);
        QCOMPARE(services.printedJobs.first().pages, (Pages{{"1 2 3"}}));
        QVERIFY(services.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPrintJob)
#include "test_printjob.moc"
