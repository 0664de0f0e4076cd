#include "tableimport/tell/contradictions.h"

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

TEST(Contradictions, ARowThatNamesItsOwnId_IsCountedAsTheImportComparesTheIds)
{
    // Row 12 names 012 as its sire, the same number but not the same text; row 13 names itself as written; row "ab"
    // names "AB", the same text but for its case.
    const CBioImportCols deduced = Columns({AnimalId, SireId, DamId, Sex});
    SBioImportTableFacts facts(deduced, {"ID", "Sire", "Dam", "Sex"}, false);
    for (int i = 1; i <= 40; ++i) {
        const QString id = i == 14 ? "ab" : QString::number(i);
        const QString sire = i <= 10 ? QString() : i == 12 ? "012" : i == 13 ? "13" : i == 14 ? "AB" : "1";
        facts.Add({id, sire, i <= 10 ? QString() : "2", i % 2 ? "M" : "F"}, i + 1);
    }
    facts.Settle(deduced);
    const struct
    {
        const char* what;
        EBioImportColDataType type;
        bool cs;
        QString own;
    } cases[] = {
        {"numbers", EBioImportColDataType::Integer, false, "2 of 40 from line 13"},
        {"texts", EBioImportColDataType::Text, false, "2 of 40 from line 14"},
        {"texts in their case", EBioImportColDataType::Text, true, "1 of 40 from line 14"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        CBioImportCols cols = deduced;
        for (const qsizetype position : {0, 1, 2})
            cols.columns[position].dataType = test.type;
        cols.cs = test.cs;
        EXPECT_EQ(Described(BioImportContradictions(facts, cols).ownParents), test.own);
    }
}

TEST(Contradictions, ARowOfZeroThatIsAnAnimal_IsFoundWithTheRowsThatNameIt_EachOnce_ButForThoseDropped)
{
    // The row of 0 on line 2; rows 11 to 20 name 0 as their dam and row 21 as both parents; rows 22 and 23, which name
    // it too, have no ID and repeat an earlier ID.
    const CBioImportCols deduced = Columns({AnimalId, Name, SireId, DamId, Sex});
    const auto animalZero = [&deduced](const QStringList& first, EBioImportColDataType type, const QString& nullId) {
        SBioImportTableFacts facts(deduced, {"ID", "Name", "Sire", "Dam", "Sex"}, false);
        facts.Add(first, 2);
        for (int i = 1; i <= 40; ++i) {
            const QString id = i == 22 ? QString() : i == 23 ? "5" : QString::number(i);
            const QString sire = i <= 10 ? QString() : i == 21 || i == 22 ? "0" : "1";
            const QString dam = i <= 10 ? QString() : i <= 23 ? "0" : "2";
            facts.Add({id, QString("Dog %1").arg(i), sire, dam, i % 2 ? "M" : "F"}, i + 2);
        }
        facts.Settle(deduced);
        CBioImportCols cols = deduced;
        for (const qsizetype ids : {0, 2, 3})
            cols.columns[ids].dataType = type;
        cols.nullid = nullId;
        return BioImportAnimalZero(facts, cols);
    };
    using enum EBioImportColDataType;
    const struct
    {
        const char* what;
        QStringList first;
        EBioImportColDataType type;
        QString nullId;
        std::optional<SBioImportAnimalZero> found;
    } cases[] = {
        {"an animal", {"0", "Queen", "", "", "F"}, Integer, "", SBioImportAnimalZero{2, 11, 13}},
        {"an animal without a name", {"0", "", "", "", "F"}, Integer, "", SBioImportAnimalZero{2, 11, 13}},
        {"an animal under Text IDs", {"0", "Queen", "", "", "F"}, Text, "", std::nullopt},
        {"an animal beside another null number", {"0", "Queen", "", "", "F"}, Integer, "-1", std::nullopt},
        {"a placeholder named so", {"0", "Unknown", "", "", "F"}, Integer, "", std::nullopt},
        {"an empty placeholder", {"0", "", "", "", ""}, Integer, "", std::nullopt},
        {"a placeholder of unknown parents", {"0", "NULL", "0", "0", "?"}, Integer, "", std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(animalZero(test.first, test.type, test.nullId), test.found);
    }
}
