#pragma once

#include <QDir>
#include <QPixmap>
#include <QWidget>

/// Saves a picture of the widget as <name>.png, for a person to look at, when TARVIX_SNAPSHOT_DIR names a folder.
inline void Snapshot(const QPixmap& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("TARVIX_SNAPSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(QDir(folder).filePath(name + ".png"));
}

inline void Snapshot(QWidget& widget, const QString& name)
{
    Snapshot(widget.grab(), name);
}
