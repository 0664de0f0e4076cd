#pragma once

#include <QList>
#include <QString>

class CCmnReg;

/// The columns of an exported or printed register, remembered among the hidden preferences under a key for each use.
struct CCmnRegExportCols
{
    /// The key fields, then the others in form order.
    static QList<int> Candidates(const CCmnReg& reg);

    /// Drops the fields that the register lacks. When none is left, chooses all that are in use.
    void Load(const QString& key, const CCmnReg& reg);
    void Save(const QString& key) const;

    QString EffectiveDatePattern() const;

    QList<int> fields;
    QString datePattern; ///< Empty for the pattern in which the user enters dates.
};
