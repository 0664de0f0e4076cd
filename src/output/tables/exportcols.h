#pragma once

#include <QList>
#include <QString>

class CCmnReg;

/// A field as the user saw it when choosing: in another file the same number may be another field.
struct SCmnRegExportField
{
    bool operator==(const SCmnRegExportField&) const = default;

    int id = 0;
    QString label;
};

/// The columns of an exported or printed register, remembered among the hidden preferences under a key for each use.
/// It is shared by all files, so a field is left out only where the user left out that very field.
struct CCmnRegExportCols
{
    /// The key fields, then the others in form order.
    static QList<int> Candidates(const CCmnReg& reg);
    /// These fields, with the register's other candidates left out.
    static CCmnRegExportCols Of(const CCmnReg& reg, const QList<int>& fields, const QString& datePattern = {});

    /// Drops the fields that the register lacks, and adds those in use that the choice does not know. When none is
    /// left, chooses all that are in use.
    void Load(const QString& key, const CCmnReg& reg);
    void Save(const QString& key) const;

    QString EffectiveDatePattern() const;

    QList<int> fields;
    QString datePattern; ///< Empty for the pattern in which the user enters dates.
    QList<SCmnRegExportField> leftOut;
};
