#include "tableimport/columns/contradictions.h"

#include <gtest/gtest.h>

namespace {

using enum EBioImportColKind;

CBioImportCols Columns(const QList<EBioImportColKind>& kinds)
{
    CBioImportCols cols;
    for (const EBioImportColKind kind : kinds)
        cols.columns.append({kind, EBioImportColDataType::Text, {}});
    cols.male = "M";
    cols.female = "F";
    return cols;
}

QString Described(const SBioImportContradictions::SCount& count)
{
    return QString("%1 of %2 from line %3").arg(count.count).arg(count.of).arg(count.firstLine);
}

} // namespace

TEST(Contradictions, ColumnsThatTakeTheParentsOtherwiseThanDeduced_AreHeldAgainstTheCellsTheyTake)
{
    // Founders 1 to 10, males odd; then offspring of the sires 1, 3, 5, 7 and 9 and the dams 2, 4, 6, 8 and 10, the
    // first on line 12.
    const CBioImportCols deduced = Columns({AnimalId, SireId, DamId, Sex});
    SBioImportTableFacts facts(deduced, {"ID", "Sire", "Dam", "Sex"}, false);
    for (int i = 1; i <= 100; ++i) {
        const QString sire = i <= 10 ? QString() : QString::number(2 * (i % 5) + 1);
        const QString dam = i <= 10 ? QString() : QString::number(2 * (i % 5) + 2);
        facts.Add({QString::number(i), sire, dam, i % 2 ? "M" : "F"}, i + 1);
    }
    facts.Settle(deduced);
    const struct
    {
        const char* what;
        CBioImportCols cols;
        QString femaleSires;
        QString maleDams;
        QString siresAlsoDams;
    } cases[] = {
        {"as deduced", deduced, "0 of 5 from line 0", "0 of 5 from line 0", "0 of 5 from line 0"},
        {"swapped", Columns({AnimalId, DamId, SireId, Sex}), "5 of 5 from line 12", "5 of 5 from line 12",
         "0 of 5 from line 0"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const SBioImportContradictions contradictions = BioImportContradictions(facts, test.cols);
        EXPECT_EQ(Described(contradictions.femaleSires), test.femaleSires);
        EXPECT_EQ(Described(contradictions.maleDams), test.maleDams);
        EXPECT_EQ(Described(contradictions.siresAlsoDams), test.siresAlsoDams);
        EXPECT_EQ(contradictions.rows, 100);
    }
}
