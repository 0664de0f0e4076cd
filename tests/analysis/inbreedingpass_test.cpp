#include "analysis/inbreedingpass.h"
#include "analysis/pedigrees.h"
#include "widgets/messages/progressdialog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

/// Mostly a pedigree in generations, with many founders; but with `tangles` in 1000 a parent is the animal itself,
/// stands after it (which makes loops) or names no animal. `recNos` then shuffles the record numbers.
CBioPop TangledPedigree(int count, unsigned seed, int tangles)
{
    constexpr int kWindow = 25;
    std::mt19937 random(seed);
    CTable table(count + 1);
    const auto parent = [&](int animal) {
        const int draw = int(random() % 1000);
        if (draw < tangles / 3)
            return animal;
        if (draw < tangles * 2 / 3)
            return animal + 1 + int(random() % kWindow);
        if (draw < tangles)
            return -int(random() % 3);
        if (random() % 4 == 0)
            return 0;
        return std::max(0, animal - 1 - int(random() % kWindow));
    };
    for (int animal = 1; animal <= count; ++animal)
        table[animal] = {parent(animal), parent(animal)};
    // Record numbers past the last animal, or below 1, name no animal.
    QVector<int> recNos(count + 1 + kWindow + 1);
    std::iota(recNos.begin(), recNos.end(), 0);
    std::shuffle(recNos.begin() + 1, recNos.begin() + count + 1, std::mt19937(seed));
    CBioPop population;
    const auto recNo = [&](int row) { return row > 0 ? recNos[row] : row; };
    for (int row = 1; row <= count; ++row)
        population.Pop_SetParents(recNos[row], recNo(table[row].first), recNo(table[row].second));
    return population;
}

/// Generations of equal size, each animal's parents mostly from the generation before, out of a few sires; but with
/// `irregular` in 100 a parent comes from further back or is unknown.
CBioPop PedigreeInGenerations(int generations, int size, unsigned seed, int irregular)
{
    constexpr int kSires = 4;
    std::mt19937 random(seed);
    CBioPop population;
    const auto parent = [&](int generation, int choices, int offset) {
        int back = 1;
        if (const int draw = int(random() % 100); draw < irregular / 2)
            return 0;
        else if (draw < irregular)
            back += 1 + int(random() % 3);
        const int from = std::max(0, generation - back);
        return from * size + 2 * int(random() % choices) + offset + 1;
    };
    for (int generation = 0; generation < generations; ++generation) {
        for (int index = 0; index < size; ++index) {
            const int recNo = generation * size + index + 1;
            if (generation > 0)
                population.Pop_SetParents(recNo, parent(generation, kSires, 0), parent(generation, size / 2, 1));
            else
                population.Pop_SetParents(recNo, 0, 0);
        }
    }
    return population;
}

/// Lets the global thread pool, and the work that takes its measure, run that many threads while it lives.
class CPoolThreads
{
public:
    explicit CPoolThreads(int count) { QThreadPool::globalInstance()->setMaxThreadCount(count); }
    ~CPoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(m_before); }
    CPoolThreads(const CPoolThreads&) = delete;
    CPoolThreads& operator=(const CPoolThreads&) = delete;

private:
    int m_before = QThreadPool::globalInstance()->maxThreadCount();
};

/// As the system counts them.
int ThreadsOfThisProcess()
{
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    const QRegularExpression threads(R"(Threads:\s*(\d+))");
    return threads.match(QString::fromLatin1(status.readAll())).captured(1).toInt();
}

/// The figure of the pair of parents of each animal, by record number.
std::vector<double> FiguresOfEveryAnimal(const CBioPop& population, int generations)
{
    CBioInbreedingPass pass(population, generations);
    EXPECT_TRUE(pass.ComputeAll(nullptr));
    std::vector<double> figures;
    for (int recNo = 1; recNo <= population.HighestRecNo(); ++recNo)
        figures.push_back(pass.Coefficient(population.Parents(recNo).first, population.Parents(recNo).second));
    return figures;
}

} // namespace

TEST(InbreedingPass, Figures_AreTheSameOnAnyNumberOfThreads)
{
    constexpr int kCount = 1500;
    for (const int tangles : {0, 8}) {
        const CBioPop population = TangledPedigree(kCount, unsigned(tangles) + 11, tangles);
        for (const int generations : {3, 24}) {
            std::vector<double> oneThread;
            for (const int threads : {1, 2, std::max(3, QThread::idealThreadCount())}) {
                const CPoolThreads pool(threads);
                const std::vector<double> figures = FiguresOfEveryAnimal(population, generations);
                if (threads > 1) {
                    EXPECT_EQ(figures, oneThread) << threads << " threads, " << generations << " generations";
                    continue;
                }
                oneThread = figures;
                for (int recNo = 1; recNo <= kCount; ++recNo) {
                    const auto [sire, dam] = population.Parents(recNo);
                    ASSERT_NEAR(figures[recNo - 1], population.Pop_ComputeInbreeding(sire, dam, generations), 1e-12)
                        << "animal " << recNo << ", " << generations << " generations, " << tangles << " tangles";
                }
            }
        }
    }
}

TEST(InbreedingPass, StudbooksInGenerations_GiveEachAnimalItsOwnFigure)
{
    for (const int irregular : {0, 5, 30}) {
        const CBioPop population = PedigreeInGenerations(30, 40, unsigned(irregular) + 5, irregular);
        for (const int generations : {1, 2, 5, 12}) {
            const std::vector<double> figures = FiguresOfEveryAnimal(population, generations);
            int inbred = 0;
            for (int recNo = 1; recNo <= population.HighestRecNo(); ++recNo) {
                const auto [sire, dam] = population.Parents(recNo);
                const double expected = population.Pop_ComputeInbreeding(sire, dam, generations);
                ASSERT_NEAR(figures[recNo - 1], expected, 1e-12)
                    << "animal " << recNo << ", " << generations << " generations, " << irregular << " irregular";
                inbred += expected > 0;
            }
            // Within one or two generations, only full and half sibs have ancestors in common.
            if (generations >= 5) {
                EXPECT_GT(inbred, population.HighestRecNo() / 4) << generations << " generations";
            }
        }
    }
}

/// Animals below a loop have their figures worked out pair by pair, which here takes a while.
TEST(InbreedingPass, Cancel_IsSeenAtOnceWhileSeveralThreadsWorkOutTheFigures)
{
    constexpr int kThreads = 4;
    constexpr qint64 kLongestWaitMilliseconds = 500;
    const CPoolThreads pool(kThreads);
    const CBioPop population = TangledPedigree(20'000, 3, 8);
    CCmnProgressDialog progress;
    progress.Initialize({});
    const int threadsBefore = ThreadsOfThisProcess();
    int mostThreads = 0;
    QElapsedTimer sinceCancel;
    QTimer canceller;
    canceller.callOnTimeout([&] {
        mostThreads = std::max(mostThreads, ThreadsOfThisProcess() - threadsBefore);
        if (mostThreads == kThreads && !sinceCancel.isValid()) {
            progress.cancel();
            sinceCancel.start();
        }
    });
    canceller.start(0);
    CBioInbreedingPass pass(population, 24);
    EXPECT_FALSE(pass.ComputeAll(&progress));
    ASSERT_TRUE(sinceCancel.isValid()) << "at most " << mostThreads << " threads";
    EXPECT_LT(sinceCancel.elapsed(), kLongestWaitMilliseconds);
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
}

TEST(InbreedingPass, EveryAnimalAndPair_GetsItsOwnFigure)
{
    constexpr int kCount = 400;
    std::mt19937 random(7);
    for (const int tangles : {0, 8, 40}) {
        const CBioPop population = TangledPedigree(kCount, unsigned(tangles) + 1, tangles);
        // Out of order, then in the order of an export, then drawn at random.
        QList<CBioParents> pairs;
        for (int recNo = population.HighestRecNo(); recNo >= 1; --recNo)
            pairs.append(population.Parents(recNo));
        for (int recNo = 1; recNo <= population.HighestRecNo(); ++recNo)
            pairs.append(population.Parents(recNo));
        for (int more = 0; more < kCount; ++more)
            pairs.append({int(random() % (kCount + 3)), int(random() % (kCount + 3))});
        for (const int generations : {2, 3, 8, 24}) {
            CBioInbreedingPass pass(population, generations);
            ASSERT_TRUE(pass.ComputeAll(nullptr));
            for (const auto& [sire, dam] : std::as_const(pairs)) {
                EXPECT_NEAR(pass.Coefficient(sire, dam), population.Pop_ComputeInbreeding(sire, dam, generations),
                            1e-12)
                    << "sire " << sire << ", dam " << dam << ", " << generations << " generations, " << tangles
                    << " tangles";
            }
        }
    }
}

TEST(InbreedingPass, FitsOnlyTheSamePopulation_UnchangedAndAtTheSameLimit)
{
    CBioPop population = Population({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}});
    const CBioPop copy = population;
    CBioInbreedingPass pass(population, 8);
    ASSERT_TRUE(pass.ComputeAll(nullptr));
    EXPECT_EQ(pass.Coefficient(3, 4), 0.25);
    EXPECT_TRUE(pass.Fits(population, 8));
    EXPECT_FALSE(pass.Fits(population, 24));
    EXPECT_FALSE(pass.Fits(copy, 8));
    population.Pop_SetParents(4, 0, 0);
    EXPECT_FALSE(pass.Fits(population, 8));
    population.Pop_Reset();
    EXPECT_FALSE(pass.Fits(population, 8));
}
