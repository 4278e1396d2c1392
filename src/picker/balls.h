// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <optional>

// One of the six balls: a filled circle of radius 40 in a 100 x 100 drawing space, with
// a black outline, on the blue of the window. The rest picture is kept and comes back
// with every repaint; a frame of the shuffle goes straight to the screen and is not kept.
class PickBall : public QWidget {
    Q_OBJECT

public:
    explicit PickBall(QWidget* parent = nullptr);

    // Draws the ball in `colour` now and keeps that as the picture a repaint restores.
    void drawRest(const QColor& colour);
    // Draws the ball in `colour` on the screen now; the next repaint shows the rest picture.
    void drawFrame(const QColor& colour);

    QColor restColour() const { return m_rest; }
    // The colour the ball was last painted in on the screen.
    QColor shownColour() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor m_rest;
    std::optional<QColor> m_frame;
    QColor m_shown;
    QPointer<QWindow> m_exposed;  // the window whose exposures restore the rest picture
};

// The small caption beside the balls: red text at its top left on the window's blue,
// written straight to the screen.
class BallCaption : public QWidget {
    Q_OBJECT

public:
    explicit BallCaption(QWidget* parent = nullptr);

    // Clears the caption and writes `text`; an empty text only clears it.
    void write(const QString& text);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
