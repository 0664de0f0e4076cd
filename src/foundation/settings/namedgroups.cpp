#include "foundation/settings/namedgroups.h"

#include <QSettings>

QString CmnSettingsGroupForName(const QString& group, const QString& name)
{
    QString safeName = name;
    for (QChar& character : safeName) {
        if (!character.isLetterOrNumber() && character != u'.')
            character = u'_';
    }

    QSettings settings;
    const QString listKey = group + "list";
    QStringList names = settings.value(listKey).toStringList();
    if (!names.contains(safeName)) {
        names += safeName;
        settings.setValue(listKey, names);
    }
    return group + u'/' + QString::number(names.indexOf(safeName));
}
