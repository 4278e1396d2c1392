// SPDX-License-Identifier: GPL-3.0-or-later
#include "filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

FileDropTarget::FileDropTarget(std::function<bool()> ready, QObject* parent)
    : QObject(parent), m_ready(std::move(ready))
{
}

void FileDropTarget::watch(QWidget* widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);

    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    const FilesToOpen files = data && data->hasUrls() ? ChooseFilesToOpen(data->urls()) : FilesToOpen{};
    if (files.isEmpty() || !m_ready()) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, files] { emit filesDropped(files); });
    return true;
}
