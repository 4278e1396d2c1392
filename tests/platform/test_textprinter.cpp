// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textprinter.h"

#include <QPainter>
#include <QTest>

using Pages = QList<QStringList>;

namespace {

// Runs a printout written as steps: "p<text>" print (line stays open), "l<text>" print
// and end the line, "t<n>" tab to column n, "e" end the line, "n" NewPage, "d" EndDoc,
// "i" print a picture, "g" print a drawing, "#" note the current Page().
QList<int> Run(TextPrinter& printer, const QStringList& steps)
{
    QList<int> pageNumbers;
    for (const QString& step : steps) {
        const QString arg = step.mid(1);
        switch (step.at(0).toLatin1()) {
        case 'p':
            printer.print(arg);
            break;
        case 'l':
            printer.printLine(arg);
            break;
        case 't':
            printer.tab(arg.toInt());
            break;
        case 'e':
            printer.endLine();
            break;
        case 'n':
            printer.newPage();
            break;
        case 'd':
            printer.endDoc();
            break;
        case 'i':
            printer.printImage(QImage(4, 3, QImage::Format_RGB32));
            break;
        case 'g':
            printer.printDrawing(PageDrawing{QSizeF(4, 3), true, {}});
            break;
        case '#':
            pageNumbers.append(printer.page());
            break;
        default:
            qFatal("unknown step %s", qPrintable(step));
        }
    }
    return pageNumbers;
}

}  // namespace

class TestTextPrinter : public QObject {
    Q_OBJECT

private slots:
    // Where text lands on its line: tabs, line ends inside texts, empty prints.
    void lines_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("tab ahead pads with blanks")
            << QStringList{"t5", "pab", "t10", "pcd", "e"} << QStringList{"    ab   cd"};
        QTest::newRow("tab to the column just reached stays on the line")
            << QStringList{"pabcd", "t5", "px", "e"} << QStringList{"abcdx"};
        QTest::newRow("tab to a passed column goes on at that column of the next line")
            << QStringList{"pabcdef", "t3", "px", "e"} << QStringList{"abcdef", "  x"};
        QTest::newRow("tab to the column under the cursor's last character is passed")
            << QStringList{"pabcde", "t5", "px", "e"} << QStringList{"abcde", "    x"};
        QTest::newRow("draw line of the database printout")
            << QStringList{"t5", "p1/3/1998", "t20", "p   7", "t25", "p  12", "t30", "p  49", "e"}
            << QStringList{"    1/3/1998          7   12   49"};
        QTest::newRow("CR LF inside a text starts the next line")
            << QStringList{"lone\r\ntwo"} << QStringList{"one", "two"};
        QTest::newRow("CR LF at the end of a print gives an empty line")
            << QStringList{"lone\r\n", "ltwo"} << QStringList{"one", "", "two"};
        QTest::newRow("tab after CR LF measures from the new line")
            << QStringList{"pabcdef\r\n", "t3", "px", "e"} << QStringList{"abcdef", "  x"};
        QTest::newRow("bare line feed counts as a line end") << QStringList{"la\nb"} << QStringList{"a", "b"};
        QTest::newRow("empty prints are empty lines")
            << QStringList{"l", "lx", "l", "l"} << QStringList{"", "x", "", ""};
        QTest::newRow("open line is continued by the next print")
            << QStringList{"pab", "pcd", "e"} << QStringList{"abcd"};
        QTest::newRow("blank trailing a tab is kept") << QStringList{"px", "t4", "e"} << QStringList{"x  "};
    }
    void lines()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        CapturePrinter printer(66);
        Run(printer, steps + QStringList{"d"});
        QCOMPARE(printer.pages(), Pages{expected});
    }

    // Page advance, NewPage, EndDoc and Page() numbering, on pages of three lines.
    void pages_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Pages>("expected");
        QTest::addColumn<QList<int>>("pageNumbers");
        QTest::newRow("full page advances when the next line comes")
            << QStringList{"#", "la", "lb", "lc", "#", "ld", "#", "d"} << Pages{{"a", "b", "c"}, {"d"}}
            << QList<int>{1, 1, 2};
        QTest::newRow("NewPage then EndDoc adds no blank page")
            << QStringList{"la", "n", "#", "d"} << Pages{{"a"}} << QList<int>{2};
        QTest::newRow("NewPage on a full page adds no blank page")
            << QStringList{"la", "lb", "lc", "n", "ld", "#", "n", "d"} << Pages{{"a", "b", "c"}, {"d"}}
            << QList<int>{2};
        QTest::newRow("NewPage prints the open line first")
            << QStringList{"la", "pb", "n", "lc", "d"} << Pages{{"a", "b"}, {"c"}} << QList<int>{};
        QTest::newRow("open line that overflows goes on the next page before NewPage")
            << QStringList{"la", "lb", "lc", "pd", "n", "#", "d"} << Pages{{"a", "b", "c"}, {"d"}} << QList<int>{3};
        QTest::newRow("NewPage on an empty page leaves a blank page when more follows")
            << QStringList{"la", "n", "n", "#", "lb", "d"} << Pages{{"a"}, {}, {"b"}} << QList<int>{3};
        QTest::newRow("NewPage before anything printed leaves page 1 blank")
            << QStringList{"n", "#", "la", "d"} << Pages{{}, {"a"}} << QList<int>{2};
        QTest::newRow("nothing printed: NewPage then EndDoc prints no page")
            << QStringList{"n", "d"} << Pages{} << QList<int>{};
        QTest::newRow("tab past the column on the last line continues on the next page")
            << QStringList{"la", "lb", "pcdef", "t2", "px", "#", "e", "d"} << Pages{{"a", "b", "cdef"}, {" x"}}
            << QList<int>{2};
        QTest::newRow("CR LF runs over the page end")
            << QStringList{"la\r\nb\r\nc\r\nd", "d"} << Pages{{"a", "b", "c"}, {"d"}} << QList<int>{};
        QTest::newRow("picture after text has a page of its own")
            << QStringList{"la", "i", "#", "lb", "#", "d"} << Pages{{"a"}, {}, {"b"}} << QList<int>{2, 3};
        QTest::newRow("picture on the fresh page after NewPage")
            << QStringList{"la", "n", "i", "#", "n", "d"} << Pages{{"a"}, {}} << QList<int>{2};
        QTest::newRow("drawing after text has a page of its own")
            << QStringList{"la", "g", "#", "lb", "#", "d"} << Pages{{"a"}, {}, {"b"}} << QList<int>{2, 3};
        QTest::newRow("empty lines past the page end make no page when nothing follows")
            << QStringList{"la", "lb", "lc", "l", "l", "#", "d"} << Pages{{"a", "b", "c"}} << QList<int>{1};
        QTest::newRow("empty lines past the page end come first when text follows")
            << QStringList{"la", "lb", "lc", "l", "#", "ld", "#", "d"} << Pages{{"a", "b", "c"}, {"", "d"}}
            << QList<int>{1, 2};
        QTest::newRow("NewPage drops empty lines past the page end")
            << QStringList{"la", "lb", "lc", "l", "n", "#", "ld", "d"} << Pages{{"a", "b", "c"}, {"d"}}
            << QList<int>{2};
        QTest::newRow("empty lines past the page end make no page before a picture")
            << QStringList{"la", "lb", "lc", "l", "g", "#", "d"} << Pages{{"a", "b", "c"}, {}} << QList<int>{2};
        QTest::newRow("more empty lines past the page end than a page holds")
            << QStringList{"la", "lb", "lc", "l", "l", "l", "l", "px", "#", "e", "d"}
            << Pages{{"a", "b", "c"}, {"", "", ""}, {"", "x"}} << QList<int>{3};
        QTest::newRow("nothing is printed after EndDoc")
            << QStringList{"la", "d", "lb", "t9", "px", "n", "i", "d"} << Pages{{"a"}} << QList<int>{};
    }
    void pages()
    {
        QFETCH(QStringList, steps);
        QFETCH(Pages, expected);
        QFETCH(QList<int>, pageNumbers);
        CapturePrinter printer(3);
        QCOMPARE(Run(printer, steps), pageNumbers);
        QCOMPARE(printer.pages(), expected);
        QVERIFY(printer.isFinished());
        QVERIFY(printer.documentEnded());
        QCOMPARE(printer.images().size(), steps.mid(0, steps.indexOf("d")).count("i"));
    }

    // A drawing is kept with its size and colour mode and pictured as it would print;
    // a back end of pictures only gets it as an image, four times its size.
    void drawings_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::newRow("colour") << true;
        QTest::newRow("black and white") << false;
    }
    void drawings()
    {
        QFETCH(bool, colour);
        PageDrawing drawing;
        drawing.size = QSizeF(40, 30);
        drawing.colour = colour;
        // The rectangle covers x 10 to 30 and y 10 to 20 of the 40 by 30 drawing, so pixel (20,
        // 15) is inside it and (2, 2) lies on the white ground.
        drawing.paint = [colour](QPainter& painter) {
            painter.fillRect(QRectF(10, 10, 20, 10), colour ? QColor(Qt::red) : QColor(Qt::gray));
        };
        CapturePrinter printer(66);
        printer.printLine(QStringLiteral("before"));
        printer.printDrawing(drawing);
        printer.endDoc();
        QCOMPARE(printer.drawings().size(), 1);
        const CapturePrinter::Drawing printed = printer.drawings().first();
        QCOMPARE(printed.size, QSizeF(40, 30));
        QCOMPARE(printed.colour, colour);
        QCOMPARE(printed.image.size(), QSize(40, 30));
        QCOMPARE(QColor(printed.image.pixel(20, 15)), colour ? QColor(Qt::red) : QColor(Qt::gray));
        QCOMPARE(QColor(printed.image.pixel(2, 2)), QColor(Qt::white));
        QCOMPARE(printer.pages(), (Pages{{"before"}, {}}));
        QVERIFY(printer.images().isEmpty());

        // This back end overrides nothing for drawings, so the base class has to turn the drawing
        // into an image and pass it to writeImage.
        class PicturesOnly : public TextPrinter {
        public:
            PicturesOnly() : TextPrinter(66) {}
            QList<QImage> images;

        protected:
            void writeLine(const QString&, int) override {}
            void finishPage() override {}
            void writeImage(const QImage& image) override { images.append(image); }
            void finishDocument() override {}
        } pictures;
        pictures.printDrawing(drawing);
        pictures.endDoc();
        QCOMPARE(pictures.images.size(), 1);
        // 40 by 30 becomes 160 by 120. The rectangle grows to x 40 to 120 and y 40 to 80, with
        // (80, 60) at its centre.
        QCOMPARE(pictures.images[0].size(), QSize(160, 120));
        QCOMPARE(QColor(pictures.images[0].pixel(80, 60)), colour ? QColor(Qt::red) : QColor(Qt::gray));
    }

    // The database printout's pages of 55 lines and its own page numbers must survive
    // the printer's page advance when a page holds at least that many lines.
    void printoutPagesAreNotSplit()
    {
        CapturePrinter printer(66);
        QList<int> numbers;
        for (int page = 0; page < 3; ++page) {
            // 54 numbered lines and the page number line make 55, below the 66 that would make the
            // printer advance by itself.
            for (int line = 1; line <= 54; ++line)
                printer.printLine(QString::number(line));
            numbers.append(printer.page());
            printer.tab(40);
            // The number is read before newPage, which moves Page() on.
            printer.printLine(QStringLiteral("Page %1 ").arg(printer.page()));
            printer.newPage();
        }
        printer.endDoc();
        QCOMPARE(numbers, (QList<int>{1, 2, 3}));
        const Pages pages = printer.pages();
        // The newPage after the third page must not leave a fourth, blank one.
        QCOMPARE(pages.size(), 3);
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(pages[page].size(), 55);
            // Tab 40 on a fresh line pads 39 blanks.
            QCOMPARE(pages[page].last(), QString(39, u' ') + QStringLiteral("Page %1 ").arg(page + 1));
        }
    }
};

// Runs without a QGuiApplication. Filling shapes on a QImage works that way, but a drawing with
// text would need one for its fonts.
QTEST_GUILESS_MAIN(TestTextPrinter)
#include "test_textprinter.moc"
