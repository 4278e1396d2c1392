// SPDX-License-Identifier: GPL-3.0-or-later
// Every grid of the program looks the same whether its cells, the lines between them and
// its headings are painted by the grid itself or by Qt's own item delegate, view and
// header: each screen's grids, filled as a user fills them, with a block selected and the
// current cell in it, are grabbed both ways, with the focus in the grid and elsewhere and
// in a window that is not the active one, in the program's style and in Qt's default
// one, and compared pixel for pixel. A difference leaves both images in the temporary
// folder to look at.
#include "programtest.h"

#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "shell/screenrouter.h"
#include "shell/screens.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>

Q_DECLARE_METATYPE(ScreenId)

namespace {

// Where the two images first differ, or nothing when they are the same.
QString FirstDifference(const QImage& stock, const QImage& light)
{
    if (stock.size() != light.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < stock.height(); ++y) {
        for (int x = 0; x < stock.width(); ++x) {
            if (stock.pixel(x, y) != light.pixel(x, y))
                return QStringLiteral("first at (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(stock.pixelColor(x, y).name(), light.pixelColor(x, y).name());
        }
    }
    return QString();
}

}  // namespace

class TestGridLook : public ProgramTest {
    Q_OBJECT

private:
    QString m_style;

    QLineEdit* box(QWidget* screen, const QString& name) { return screen->findChild<QLineEdit*>(name); }

    // The screen `id` as a user leaves it after filling its grids.
    QWidget* fill(ScreenId id)
    {
        switch (id) {
        case ScreenId::Database:
            openSample();
            break;
        case ScreenId::CheckNumbers: {
            openSample();
            m_program->screens().open(id);
            QWidget* screen = current();
            box(screen, QStringLiteral("MatchNum"))->setText(QStringLiteral(" 1"));
            const QStringList numbers{"3", "9", "17", "25", "38", "44"};
            for (int i = 0; i < numbers.size(); ++i)
                box(screen, QStringLiteral("CInYourNum(%1)").arg(i))->setText(numbers[i]);
            clickOn(screen, "CCalc");
            return screen;
        }
        case ScreenId::PickAWinner: {
            openSample();
            m_program->screens().open(id);
            clickOn(current(), "PCalc");
            return current();
        }
        case ScreenId::InvestmentTracker: {
            m_program->screens().open(id);
            m_services->paths.enqueue(QDir(ProgramFolder()).absoluteFilePath(QStringLiteral("Sample.inv")));
            clickOn(current(), "IOpenFile");
            return current();
        }
        default:
            openSample();
            m_program->screens().open(id);
            break;
        }
        return current();
    }

    // Both paintings of `grid` as it stands, compared.
    void compare(Grid* grid, const QString& what)
    {
        QCoreApplication::processEvents();
        grid->setLightPainting(false);
        const QImage stock = grid->grab().toImage();
        grid->setLightPainting(true);
        const QImage light = grid->grab().toImage();
        const QString difference = FirstDifference(stock, light);
        if (!difference.isEmpty()) {
            const QString base = QDir::temp().filePath(QStringLiteral("gridlook-%1-%2").arg(m_style, what));
            stock.save(base + QStringLiteral("-stock.png"));
            light.save(base + QStringLiteral("-light.png"));
        }
        QVERIFY2(difference.isEmpty(), qPrintable(what + QStringLiteral(": ") + difference));
    }

private slots:
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    void cleanup()
    {
        stopProgram();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void gridsLookTheSame_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<ScreenId>("id");
        for (const char* style : {"Windows", "Fusion"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 database").arg(style))) << style << ScreenId::Database;
            QTest::newRow(qPrintable(QStringLiteral("%1 check").arg(style))) << style << ScreenId::CheckNumbers;
            QTest::newRow(qPrintable(QStringLiteral("%1 pick").arg(style))) << style << ScreenId::PickAWinner;
            QTest::newRow(qPrintable(QStringLiteral("%1 invest").arg(style))) << style << ScreenId::InvestmentTracker;
            QTest::newRow(qPrintable(QStringLiteral("%1 statistics").arg(style))) << style << ScreenId::Statistics;
        }
    }
    void gridsLookTheSame()
    {
        QFETCH(QString, style);
        QFETCH(ScreenId, id);
        m_style = style;
        // As main() dresses the program.
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setFont(UiFont(9, false));
        startProgram();
        QWidget* screen = fill(id);
        QVERIFY(screen);
        m_program->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program->window()));

        const QList<Grid*> grids = screen->findChildren<Grid*>();
        QVERIFY(!grids.isEmpty());
        for (Grid* grid : grids) {
            // A grid on a page behind another is brought forward first.
            for (QWidget* page = grid; page && page != screen; page = page->parentWidget()) {
                if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget()))
                    pages->setCurrentWidget(page);
            }
            QVERIFY(grid->isVisible());
            const QString name = grid->objectName();
            compare(grid, name + QStringLiteral("-as-filled"));

            // A block of data cells chosen across every column, the current cell in it and
            // blank cells among them, then the grid scrolled a little way down so that
            // rows further on show too.
            const int top = grid->fixedRows() + 1;
            const int left = grid->fixedCols();
            grid->setRow(top);
            grid->setCol(left);
            grid->setSelStartRow(top);
            grid->setSelEndRow(std::min(top + 2, grid->rows() - 1));
            grid->setSelStartCol(left);
            grid->setSelEndCol(grid->cols() - 1);
            compare(grid, name + QStringLiteral("-block-focus-out"));
            if (grid->focusPolicy() != Qt::NoFocus) {
                grid->setFocus(Qt::OtherFocusReason);
                QVERIFY(grid->hasFocus());
                compare(grid, name + QStringLiteral("-block-focus-in"));
            }
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
            compare(grid, name + QStringLiteral("-scrolled"));

            // The same in a window that is not the active one.
            QWidget other;
            other.setGeometry(700, 0, 50, 50);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            compare(grid, name + QStringLiteral("-window-inactive"));
            m_program->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_program->window()));
        }
    }

    // A check that finds nothing says so in its first row.
    void noMatchesLookTheSame()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QApplication::setFont(UiFont(9, false));
        m_style = QStringLiteral("Windows");
        startProgram();
        openSample();
        m_program->screens().open(ScreenId::CheckNumbers);
        QWidget* screen = current();
        box(screen, QStringLiteral("MatchNum"))->setText(QStringLiteral(" 6"));
        const QStringList numbers{"1", "2", "3", "4", "5", "6"};
        for (int i = 0; i < numbers.size(); ++i)
            box(screen, QStringLiteral("CInYourNum(%1)").arg(i))->setText(numbers[i]);
        clickOn(screen, "CCalc");
        auto* grid = screen->findChild<Grid*>(QStringLiteral("CGrid"));
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("No Matches"));
        compare(grid, QStringLiteral("CGrid-no-matches"));
    }
};

QTEST_MAIN(TestGridLook)
#include "test_gridlook.moc"
