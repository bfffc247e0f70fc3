#pragma once

// Finds the windows' controls the way the rest of the program knows them: by name; and how long
// to wait for what they do.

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

// How long an access key may take to press its button: it clicks 100 ms after the key, on a timer
// that a slow machine, or Wine starting its first programs in a new prefix, delays much longer.
inline constexpr int kAccessKeyTimeout = 30000;

} // namespace quarvel::testing
