#pragma once

#include "tableimport/columns/importcols.h"

#include <QHash>
#include <QSet>

/// Reads the whole of a table whose Sex column writes codes that are no sex word, such as 1 and 2 as databases write
/// them, for which code is male and which female: a code that the animals named as sires hold and none named as a dam
/// is male, and the reverse female.
class CBioImportSexCodes
{
public:
    explicit CBioImportSexCodes(const CBioImportCols& deduced);

    void Add(const QStringList& row);

    /// Each in upper case, sorted.
    struct SCodes
    {
        QStringList male;
        QStringList female;
    };
    SCodes Proven() const;
    /// For the user, a line on the codes that the parents proved; else empty.
    QString Note() const;

private:
    /// The codes that the rows of the animals among `parents` hold.
    QSet<QString> CodesOf(const QSet<QString>& parents) const;

    qsizetype m_idPosition = -1;
    qsizetype m_sirePosition = -1;
    qsizetype m_damPosition = -1;
    qsizetype m_sexPosition = -1;
    QString m_sexLabel;
    QSet<QString> m_knownWords;
    // In upper case.
    QHash<QString, QString> m_codeOfId; ///< Only for rows whose sex cell is no known word.
    QSet<QString> m_codes;
    QSet<QString> m_sires;
    QSet<QString> m_dams;
};
