#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

// The screens the program moves between; modal windows are not screens.
enum class ScreenId { Menu, Database, PickAWinner, CheckNumbers, Graphs, InvestmentTracker };

// The blue backdrop window and the one screen shown inside it at a time. A screen is
// built afresh each time it opens and discarded when the next one is shown, unless it
// is kept (the menu always is; the Database screen while the graphs are shown).
class ScreenHost : public QObject {
    Q_OBJECT

public:
    using Builder = std::function<QWidget*()>;

    explicit ScreenHost(QWidget* backdrop);

    // The top-level window: the parent of every screen and modal dialog.
    QWidget* window() const { return m_backdrop; }

    // How to build a screen; a builder may return the same widget each time (the menu).
    void setBuilder(ScreenId id, Builder builder);

    // Builds and shows the screen; the one shown before is discarded, or only hidden
    // when `keepCurrent` (it can then be shown again with showAgain).
    void open(ScreenId id, bool keepCurrent = false);

    // Shows a screen that was kept hidden, discarding the current one.
    void showAgain(QWidget* kept);

    // Hides the current screen and leaves the backdrop bare, as while a modal window
    // from the menu is up. The screen is kept for showAgain.
    QWidget* hideCurrent();

    QWidget* current() const { return m_current; }

    // A screen that is never discarded.
    void setPersistent(QWidget* screen) { m_persistent = screen; }

private:
    void present(QWidget* screen, bool keepPrevious);
    void retire(QWidget* screen, bool keep);

    QWidget* m_backdrop;
    QHash<ScreenId, Builder> m_builders;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_persistent;
};
