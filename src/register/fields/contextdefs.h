#pragma once

#include <QList>
#include <QString>

/// One usage context, and where its check box stands within its grouping.
struct CCmnRegFieldContextDef
{
    int id = 0;
    int grouping = 0;
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    QString label;
    QString key; ///< Of its help text.
};

struct CCmnRegFieldContextDefGrouping
{
    int sortRank = 0;
    QString name;
};

/// The usage contexts that a register's fields can be enabled for.
struct CCmnRegFieldContextDefs
{
    void AddDef(int id, int grouping, int row, int column, int columnSpan, const QString& label, const QString& key)
    {
        defs.append({id, grouping, row, column, columnSpan, label, key});
    }

    QList<CCmnRegFieldContextDef> defs;
    QList<CCmnRegFieldContextDefGrouping> groupings;
};

/// Returns the new grouping's index.
inline int CmnRegFieldContextDefs_AddGrouping(CCmnRegFieldContextDefs& contexts,
                                              const CCmnRegFieldContextDefGrouping& grouping)
{
    contexts.groupings.append(grouping);
    return int(contexts.groupings.size()) - 1;
}
