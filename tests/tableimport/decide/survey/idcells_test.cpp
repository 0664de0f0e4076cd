#include "tableimport/decide/survey/idcells.h"

#include <gtest/gtest.h>

namespace {

using enum EBioImportColKind;

/// The IDs in the first column, the sires in the second and the dams in the third.
CBioImportIdCells IdCellsOf(const QList<QStringList>& rows)
{
    CBioImportCols cols;
    cols.columns = {{AnimalId}, {SireId}, {DamId}};
    CBioImportIdCells ids(cols);
    for (const QStringList& row : rows)
        ids.Add(row);
    return ids;
}

} // namespace

TEST(IdCells, ParentsWrittenWithSlips_NameTheRowsOfTheIdsTakenLater_NotThoseOfTheRowsAskedAboutBefore)
{
    // "Rex (AI)" names the row Rex once its note is set aside; the rows of the other column hold no Rex.
    CBioImportIdCells parents = IdCellsOf({{"Rex", "", ""}, {"Bella", "Rex (AI)", "Luna"}, {"Luna", "", ""}});
    ASSERT_EQ(parents.Parents({}), (SBioImportParentCount{2, 2}));
    const CBioImportIdCells otherRows = IdCellsOf({{"Max", "", ""}, {"Bella", "", ""}, {"Luna", "", ""}});
    const CBioImportIdCells relinked = parents.WithRowIdsOf(otherRows);
    EXPECT_EQ(relinked.Parents({}), (SBioImportParentCount{2, 1})) << "only Luna names a row of the other column";
    EXPECT_FALSE(relinked.NamesRow("Rex (AI)"));
}
