// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline.h"

#include <QObject>

#include <functional>

class QWidget;

// Takes draw databases and investment sheets dropped from a file manager onto the
// widgets it watches, while `ready` says the program may open one.
class FileDropTarget : public QObject {
    Q_OBJECT

public:
    FileDropTarget(std::function<bool()> ready, QObject* parent = nullptr);

    void watch(QWidget* widget);

signals:
    // After the drop has ended, so that the drag source is not kept waiting on the
    // questions and messages the opening may show.
    void filesDropped(const FilesToOpen& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_ready;
};
