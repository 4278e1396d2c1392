#include "platform/realservices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A click and a key press for `button`, waiting in the event queue as input does.
void QueueClickAndKey(QPushButton* button)
{
    const QPointF at(button->rect().center());
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
}

}  // namespace

class TestPause : public QObject {
    Q_OBJECT

private slots:
    void pauseWaitsATenthAndRepaints()
    {
        PaintCounter widget;
        widget.resize(40, 40);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const int before = widget.paints;
        widget.update();
        RealServices services;
        QElapsedTimer clock;
        clock.start();
        services.pause();
        QVERIFY2(clock.elapsed() >= 95, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(widget.paints > before);
    }

    // Input held off during a pause must not act once the pause is over.
    void heldInputIsDropped()
    {
        QPushButton button(QStringLiteral("Go"));
        button.resize(80, 30);
        button.show();
        button.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&button));
        button.setFocus();
        QSignalSpy clicks(&button, &QPushButton::clicked);

        QueueClickAndKey(&button);
        DropHeldInput();
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 0);

        // Afterwards input acts as before.
        QueueClickAndKey(&button);
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 2);
    }
};

QTEST_MAIN(TestPause)
#include "test_pause.moc"
