// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <unistd.h>

// A folder that refuses new files while the guard lives. Root writes past permission
// bits, so under root the guard also acts as an unprivileged user until it ends: read
// nothing of the folder's files before the guard is gone.
class LockedFolder {
public:
    LockedFolder(const QString& parent, const QString& folder) : m_parent(parent), m_folder(folder)
    {
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther;
        QFile::setPermissions(m_parent, readOnly | QFile::WriteOwner);
        QFile::setPermissions(m_folder, readOnly);
        if (::geteuid() == 0) {
            m_switched = ::seteuid(Nobody) == 0;
            m_active = m_switched;
        } else {
            m_active = true;
        }
    }
    ~LockedFolder()
    {
        if (m_switched && ::seteuid(0) != 0)
            qFatal("could not take back the test's own user");
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(m_parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    // False when the folder could not be made to refuse writes.
    bool active() const { return m_active; }

private:
    static constexpr uid_t Nobody = 65534;
    QString m_parent;
    QString m_folder;
    bool m_active = false;
    bool m_switched = false;
};
