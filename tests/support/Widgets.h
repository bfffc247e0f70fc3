#pragma once

// Finds the windows' controls the way the rest of the program knows them: by name.

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace quarvel::testing {

template <typename T> T* named(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

} // namespace quarvel::testing
