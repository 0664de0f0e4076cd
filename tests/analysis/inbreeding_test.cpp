#include "analysis/ancestors.h"
#include "analysis/inbreeding.h"
#include "analysis/inbreedingtab.h"
#include "analysis/matingpopulation.h"
#include "analysis/memoryallocator.h"
#include "analysis/pairinbreeding.h"
#include "analysis/pedigrees.h"
#include "analysis/uniquevalues.h"
#include "foundation/streams/datastream.h"
#include "support/modaldriver.h"
#include "support/snapshot.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

// 3 and 4 are full sibs; 7 and 8 are their offspring by outsiders, and so first cousins.
const CTable kFamilyTable{{0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 2}, {0, 0}, {0, 0}, {3, 5}, {6, 4}};
const CBioPop kFamily = Population(kFamilyTable.mid(1));

struct SPairResult
{
    SPairResult(const CBioPop& population, int limit, int sire, int dam, CBioCancelFlag cancel = nullptr)
        : count(BioComputePairInbreeding(population, cancel, nullptr, nullptr, limit, sire, dam, false, &analysis,
                                         nullptr, &coefficients, &ancestral))
    {}

    QVector<CBioPedigreeAnalysisAncInfo> analysis;
    QVector<double> coefficients, ancestral;
    int count;
};

} // namespace

TEST(Inbreeding, KnownMatings_GiveTheTextbookFigures)
{
    const struct
    {
        int sire, dam, generations;
        double expected;
    } cases[] = {{1, 2, 8, 0},    {3, 4, 8, 0.25}, {7, 8, 3, 0.0625}, {7, 8, 2, 0}, {1, 1, 8, 0.5},
                 {1, 3, 1, 0.25}, {3, 0, 8, 0},    {3, 99, 8, 0},     {-1, 4, 8, 0}};
    // Entered parents first, and offspring first.
    QVector<int> parentsFirst(kFamilyTable.size()), offspringFirst(kFamilyTable.size());
    std::iota(parentsFirst.begin(), parentsFirst.end(), 0);
    for (int row = 1; row < offspringFirst.size(); ++row)
        offspringFirst[row] = int(offspringFirst.size()) - row;
    for (const QVector<int>& recNos : {parentsFirst, offspringFirst}) {
        const CBioPop population = Renumbered(kFamilyTable, recNos);
        const auto recNo = [&](int row) { return recNos.value(row, row); };
        for (const auto& c : cases) {
            EXPECT_EQ(population.Pop_ComputeInbreeding(recNo(c.sire), recNo(c.dam), c.generations), c.expected)
                << c.sire << " x " << c.dam << " at " << c.generations << " generations"
                << (recNos == offspringFirst ? ", entered offspring first" : "");
        }
    }
}

TEST(Inbreeding, RandomPedigreesInAnyOrder_EqualTheTabularMethod)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const CTable table = RandomPedigree(50, seed);
        const CMatrix a = Tabular(table);
        QVector<int> recNos;
        const CBioPop population = Shuffled(table, seed, recNos);
        for (int row = 1; row < table.size(); ++row) {
            const int sire = recNos[table[row].first], dam = recNos[table[row].second];
            EXPECT_NEAR(population.Pop_ComputeInbreeding(sire, dam, 60), a[row][row] - 1, 1e-12);
            if (sire == 0 || dam == 0 || sire == dam)
                continue;
            EXPECT_NEAR(SPairResult(population, -1, sire, dam).coefficients.last(), a[row][row] - 1, 1e-12);
            QVector<int> members;
            QVector<double> coefficients;
            const int count = BioComputePairInbreeding(population, nullptr, nullptr, nullptr, -1, sire, dam, false,
                                                       nullptr, &members, &coefficients, nullptr);
            for (int member = 1; member < count; ++member) {
                const int original = int(recNos.indexOf(members[member]));
                EXPECT_NEAR(coefficients[member], a[original][original] - 1, 1e-12);
            }
        }
    }
}

TEST(Inbreeding, TwentyFourGenerationsOfSibMatings_FollowWrightsRecurrence)
{
    CBioPop population = Population({{0, 0}, {0, 0}});
    std::vector<double> expected{0, 0}; // of the founders' and of the first litter
    for (int recNo = 3; recNo < 49; recNo += 2) {
        population.Pop_SetParents(recNo, recNo - 2, recNo - 1);
        population.Pop_SetParents(recNo + 1, recNo - 2, recNo - 1);
        expected.push_back((1 + 2 * expected.end()[-1] + expected.end()[-2]) / 4);
    }
    EXPECT_NEAR(population.Pop_ComputeInbreeding(47, 48, 24), expected.back(), 1e-12);
}

TEST(Inbreeding, Engine_RefusesBadOrderCancellationAndLackOfMemory)
{
    const CTable table = RandomPedigree(300, 1);
    QVector<double> f(table.size());
    const signed char stop = 1;
    EXPECT_FALSE(BioComputeInbreedingCoefficients(table.data(), 300, f.data(), nullptr, &stop));
    std::atomic<bool> stopped = true;
    EXPECT_FALSE(BioComputeInbreedingCoefficientsUntil(table.data(), 300, f.data(), stopped));
    stopped = false;
    EXPECT_TRUE(BioComputeInbreedingCoefficientsUntil(table.data(), 300, f.data(), stopped));
    EXPECT_NEAR(f[300], Tabular(table)[300][300] - 1, 1e-12);
    for (const CBioParents& bad : {CBioParents(2, 0), CBioParents(0, 1), CBioParents(-1, 0)})
        EXPECT_FALSE(BioComputeInbreedingCoefficients(CTable{{}, bad, {}}.data(), 2, f.data()));

    for (const std::size_t bytes : {5000, 20000}) {
        std::vector<std::byte> memory(bytes);
        CCmnSimpleMemoryAllocator allocator(memory);
        const bool fits = bytes > 301 * 40;
        EXPECT_EQ(BioComputeInbreedingCoefficients(table.data(), 300, f.data(), nullptr, nullptr, nullptr, &allocator),
                  fits);
        EXPECT_NE(allocator.IsExhausted(), fits);
        EXPECT_EQ(allocator.Position(), 0U);
    }
    EXPECT_NEAR(f[300], Tabular(table)[300][300] - 1, 1e-12);
}

TEST(Loops, EveryWalkEnds_AndEachLoopIsFoundOnce)
{
    // 1 and 2 descend from each other, 3 from them and from itself; 4 joins that loop to the loop of 5 and 6.
    const CBioPop population = Population({{2, 0}, {1, 0}, {1, 3}, {3, 0}, {4, 6}, {0, 5}});
    EXPECT_EQ(population.Loops(), (QList<QList<int>>{{1, 2}, {3}, {5, 6}}));
    EXPECT_TRUE(kFamily.Loops().isEmpty());
    EXPECT_EQ(population.Pop_ComputeInbreeding(1, 2, 24), 0.25);
    EXPECT_FALSE(BioTraceAncestors(population, nullptr, nullptr, -1, 5, 0, nullptr, nullptr));
    EXPECT_TRUE(BioTraceAncestors(population, nullptr, nullptr, 6, 5, 0, nullptr, nullptr));
    EXPECT_TRUE(BioTraceAncestors(kFamily, nullptr, nullptr, -1, 7, 8, nullptr, nullptr));
    EXPECT_EQ(SPairResult(population, -1, 5, 4).count, -1);
    EXPECT_EQ(SPairResult(population, 6, 5, 4).count, 7);
    EXPECT_EQ(BioComputePairInbreeding(population, nullptr, nullptr, nullptr, 6, 5, 4, true, nullptr, nullptr, nullptr,
                                       nullptr),
              -1);
}

TEST(Loops, ParentsThatNameNoAnimal_CountAsMissing)
{
    // As a damaged file may have them: 1 has sire 99, 2 is out of 1 and dam -3, and 3 is out of 2 and 1.
    const CBioPop population = Population({{99, 0}, {1, -3}, {2, 1}});
    EXPECT_EQ(population.Parents(1), CBioParents(0, 0));
    EXPECT_EQ(population.Parents(2), CBioParents(1, 0));
    EXPECT_TRUE(population.Loops().isEmpty());
    EXPECT_EQ(population.Pop_ComputeInbreeding(2, 1, 24), 0.25);
    EXPECT_EQ(SPairResult(population, -1, 2, 1).coefficients.last(), 0.25);

    QVector<int> ids;
    ASSERT_TRUE(BioTraceAncestors(population, nullptr, nullptr, -1, 3, 0, nullptr, &ids));
    EXPECT_EQ(ids, (QVector<int>{3, 2, 1}));
    EXPECT_EQ(CBioSubPop::FromTable({{0, 0}, {5, -1}, {1, 9}}).parents, (CTable{{0, 0}, {0, 0}, {1, 0}}));
}

TEST(AncestorWalk, Highlights_TellRepeatedFromCommonAncestors)
{
    // 5 is out of the half sibs 3 and 4, by 1; 6 is out of 2, as is 4.
    const CBioPop population = Population({{0, 0}, {0, 0}, {1, 0}, {1, 2}, {3, 4}, {0, 2}});
    QList<CBioAncestor> ancestors;
    QVector<int> ids;
    ASSERT_TRUE(BioTraceAncestors(population, nullptr, nullptr, 3, 5, 6, &ancestors, &ids));
    EXPECT_EQ(ids, (QVector<int>{5, 3, 1, 4, 2, 6}));
    EXPECT_EQ(ancestors[2].counts[3], qMakePair(2, 0));
    EXPECT_EQ(qMakePair(ancestors[4].lowestGeneration, ancestors[4].highestGeneration), qMakePair(2, 3));

    using CColours = QHash<int, QString>;
    const auto colours = [&](EBioAncestorHighlight mode) {
        return BioAncestorHighlightColours(population, mode, ancestors, ids);
    };
    EXPECT_EQ(colours(EBioAncestorHighlight::Repeat), (CColours{{1, "#FF7575"}, {2, "#4985D6"}}));
    EXPECT_EQ(colours(EBioAncestorHighlight::Common), (CColours{{2, "#FF7575"}}));
    EXPECT_EQ(colours(EBioAncestorHighlight::None), CColours());
}

TEST(UniqueValues, OnlyAWindowOfTheOwnersStoreIsTouched)
{
    QVector<int> store(10001, 7);
    CCmnUniqueValuesInRange values(10000, &store);
    EXPECT_EQ((QList{values.Add(5000), values.Add(4700), values.Add(5000), values.Add(10001)}), (QList{0, 1, 0, -1}));
    EXPECT_EQ((QList{store[4499], store[4500], store[5200], store[5201]}), (QList{7, -1, -1, 7}));
    EXPECT_EQ((QList{values.IndexOf(4700), values.IndexOf(4701), values.IndexOf(9000)}), (QList{1, -1, -1}));
}

TEST(PairAnalysis, DescribesEachAncestor)
{
    using CInfos = QVector<CBioPedigreeAnalysisAncInfo>;
    EXPECT_EQ(SPairResult(kFamily, 8, 3, 4).analysis.mid(1),
              (CInfos{{1, 2, -1, 3, 0}, {2, 2, -1, 3, 0}, {3, 1, 2, 3, 2}, {4, 1, 2, 3, 2}, {9, 0, 2, 3, 6}}));
    EXPECT_EQ(SPairResult(kFamily, 1, 3, 4).analysis.mid(1),
              (CInfos{{3, 1, -1, -1, -1}, {4, 1, -1, -1, -1}, {9, 0, 1, -1, 2}}));
    // Half of the offspring's genes come through a sire whose own coefficient is a quarter.
    EXPECT_EQ(SPairResult(Population({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {0, 0}}), 8, 5, 6).ancestral.last(),
              0.125);

    const signed char stop = 1;
    EXPECT_EQ(SPairResult(kFamily, 8, 3, 4, &stop).count, 0);
    EXPECT_EQ(SPairResult(kFamily, 8, 3, 3).count, 0);
    EXPECT_EQ(SPairResult(kFamily, 8, 3, 0).count, 0);
}

TEST(MatingPopulation, AppendsAnOffspringForEachDamAndSire)
{
    const int animals[] = {7, 4, 3, 1}, sires[] = {3, 7}, dams[] = {4, 1};
    std::vector<std::byte> memory(1000);
    CCmnSimpleMemoryAllocator allocator(memory);
    int rows = 0;
    EXPECT_FALSE(BioAllocMatingPopulation(4, 65536, 65536, &rows, allocator, 100));
    CBioParents* table = BioAllocMatingPopulation(4, 2, 2, &rows, allocator, 100);
    ASSERT_EQ(rows, 8);
    for (const bool dropBoth : {false, true}) {
        QPair<int, int> order[5];
        CCmnUniqueValuesInRange members(kFamily.HighestRecNo());
        ASSERT_TRUE(BioBuildMatingPopulation(kFamily, table, order, nullptr, nullptr, animals, dropBoth, members, sires,
                                             dams, &allocator));
        const int kept = dropBoth ? 0 : 1;
        EXPECT_EQ(CTable(table + 1, table + 9),
                  (CTable{{0, 0}, {kept, 0}, {kept, 0}, {2 * kept, 0}, {2, 3}, {4, 3}, {2, 1}, {4, 1}}));
        EXPECT_EQ(order[1], qMakePair(1, 3));
    }
}

TEST(InbreedingSettings, StreamAsStored_AndAreClampedOnReading)
{
    QByteArray bytes;
    CCmnDataStream out(&bytes);
    BioInbreedingSettingsWrite({}, out);
    EXPECT_EQ(bytes, QByteArray::fromHex("65000000000800000002"));
    CCmnDataStream in(QByteArray::fromHex("6500ffffffff0000000c"));
    CBioInbreedingSettings settings;
    EXPECT_TRUE(BioInbreedingSettingsRead(settings, in));
    EXPECT_EQ(settings, (CBioInbreedingSettings{2, 8}));
}

TEST(InbreedingSettings, ARefusedHeaderLeavesTheStreamToItsOwner)
{
    for (const char* hex : {"6600000000080000000c", "6501000000080000000c"}) {
        CCmnDataStream in(QByteArray::fromHex(hex));
        CBioInbreedingSettings settings{4, 1};
        EXPECT_FALSE(BioInbreedingSettingsRead(settings, in)) << hex;
        EXPECT_EQ(in.status(), QDataStream::Ok) << hex;
        EXPECT_EQ(settings, (CBioInbreedingSettings{4, 1})) << hex;
    }
    CCmnDataStream truncated(QByteArray::fromHex("650000000006"));
    CBioInbreedingSettings settings;
    EXPECT_FALSE(BioInbreedingSettingsRead(settings, truncated));
    EXPECT_EQ(truncated.status(), QDataStream::ReadPastEnd);
}

TEST(InbreedingSettings, Tab_EditsBothNumbers)
{
    CBioInbreedingSettings settings;
    CCmnTabDialog dialog;
    dialog.AddTab(new CBioPreferenceInbreedingSettingsTab(&settings), "Inbreeding");
    CModalDriver driver;
    driver.Expect<QDialog>([](QDialog& shown) {
        Snapshot(shown, "inbreeding-tab");
        EXPECT_EQ(shown.findChild<QComboBox*>()->currentText(), "8 G");
        shown.findChild<QComboBox*>()->setCurrentText("24 G");
        shown.findChild<QSpinBox*>()->setValue(4);
        shown.accept();
    });
    dialog.Exec();
    EXPECT_EQ(settings, (CBioInbreedingSettings{24, 4}));
}
