#pragma once

#include <QList>
#include <QSize>
#include <QString>

/// One of the small pictures that can decorate a text. tools/markers draws them during the build.
struct SCmnMarker
{
    QString color; ///< As in the file name; empty for a picture with colours of its own.
    QString shape;
    QSize size;
    QString name; ///< What the picker calls it.

    /// The file's name in the resource folder ":/cmn/pixmaps/". Documents store it.
    QString FileName() const;
};

/// The markers that the user can choose from, in offering order.
QList<SCmnMarker> CmnMarkers();
