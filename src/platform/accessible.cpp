// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role>& Roles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* DrawnWidget(const QString& className, QObject* object)
{
    const auto found = Roles().constFind(className);
    if (found == Roles().constEnd() || !object || !object->isWidgetType())
        return nullptr;
    // Name and description come from the widget's accessibleName and accessibleDescription.
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}

}  // namespace

void SetAccessibleRole(const char* className, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(&DrawnWidget);
        return true;
    }();
    Q_UNUSED(installed);
    Roles().insert(QString::fromLatin1(className), role);
}
