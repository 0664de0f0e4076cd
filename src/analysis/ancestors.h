#pragma once

#include "analysis/cancellation.h"
#include "analysis/population.h"

#include <QHash>
#include <QString>

enum class EBioAncestorHighlight { None = 0, Repeat = 1, Common = 2 };

/// One distinct animal found by a walk. The two subjects of the walk are generation 1.
struct CBioAncestor
{
    int lowestGeneration = 0;
    int highestGeneration = 0;
    /// By generation: the paths that reach the animal from the first and from the second subject.
    QVector<QPair<int, int>> counts;
};

/// Follows every path from the two subjects (0 skips one), sire line first, up to the generation limit (negative for
/// none). Appends each distinct animal to `ancestors` and `ids`, either of which may be null; `index` is optional
/// scratch space. False when cancelled, or when a walk without limit meets a loop.
bool BioTraceAncestors(const CBioPop& population, CBioCancelFlag cancel1, CBioCancelFlag cancel2, int generations,
                       int subject1, int subject2, QList<CBioAncestor>* ancestors, QVector<int>* ids,
                       QVector<int>* index = nullptr);

/// The colour name of each animal of a walk that the mode highlights, by record number.
QHash<int, QString> BioAncestorHighlightColours(const CBioPop& population, EBioAncestorHighlight mode,
                                                const QList<CBioAncestor>& ancestors, const QVector<int>& ids);

/// Thirty-two colours that tell ancestors apart, the strongest first; white after that.
class CCmnUniquePastelColors
{
public:
    QString Next();

private:
    int m_next = 0;
};
