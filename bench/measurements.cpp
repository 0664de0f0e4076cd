#include "measurements.h"

#include "analysis/inbreeding.h"
#include "output/outputfile.h"
#include "program.h"
#include "studbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace {

using benchmark::State;

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kHerd = 1'000'000;
/// Most real studbooks are deeper than the large one.
constexpr int kDeepGenerations = 50;
constexpr int kChartSubjects = 2;
constexpr int kCompressionLevel = 6;
constexpr int kRepetitions = 5;
constexpr int kQuickIterations = 10;
constexpr char kPeakCounter[] = "peak MB";

/// One studbook's files.
struct SFiles
{
    QString Data() const { return stem + ".ped"; }
    QString Table() const { return stem + ".csv"; }
    QString SavedData() const { return stem + "-saved.ped"; }
    QString ExportedTable() const { return stem + "-exported.csv"; }

    QString stem;
    int animalCount = 0;
};

SFiles WriteFiles(CProgram& program, const CStudbook& studbook, const QString& stem)
{
    const SFiles files{stem, int(studbook.size())};
    const QString error = SaveStudbook(studbook, files.Data());
    Require(error.isEmpty(), error);
    program.Open(files.Data());
    const QString tableError = CmnWriteOutputFile(files.Table(), StudbookTable(program.Reg()));
    Require(tableError.isEmpty(), tableError);
    program.Close();
    return files;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "reading " + path);
    return file.readAll();
}

Bytef* ZlibBytes(QByteArray& bytes)
{
    return reinterpret_cast<Bytef*>(bytes.data());
}

/// Returns how much of `plain` was filled.
qsizetype Uncompress(QByteArray& packed, QByteArray& plain)
{
    uLongf size = plain.size();
    Require(uncompress(ZlibBytes(plain), &size, ZlibBytes(packed), packed.size()) == Z_OK, "inflating");
    return qsizetype(size);
}

QByteArray Inflated(QByteArray packed)
{
    constexpr int kMostExpansion = 10;
    QByteArray plain(packed.size() * kMostExpansion, Qt::Uninitialized);
    plain.truncate(Uncompress(packed, plain));
    return plain;
}

void Inflate(State& state, CProgram&, const SFiles& files)
{
    QByteArray packed = ReadFile(files.Data());
    QByteArray plain = Inflated(packed);
    for (auto _ : state)
        Uncompress(packed, plain);
}

void Deflate(State& state, CProgram&, const SFiles& files)
{
    QByteArray plain = Inflated(ReadFile(files.Data()));
    QByteArray packed(qsizetype(compressBound(plain.size())), '\0');
    for (auto _ : state) {
        uLongf size = packed.size();
        Require(compress2(ZlibBytes(packed), &size, ZlibBytes(plain), plain.size(), kCompressionLevel) == Z_OK,
                "deflating");
    }
}

void Open(State& state, CProgram& program, const SFiles& files)
{
    for (auto _ : state)
        program.Open(files.Data());
    Require(program.ChartShows(program.Reg().FindRecord(files.animalCount)->sire), "drawing the first chart");
}

void Save(State& state, CProgram& program, const SFiles& files)
{
    program.Open(files.Data());
    for (auto _ : state)
        program.Save(files.SavedData());
}

/// From the wizard's Finish button to the first chart.
void Import(State& state, CProgram& program, const SFiles& files)
{
    for (auto _ : state) {
        state.PauseTiming();
        program.Import(files.Table(), [&] { state.ResumeTiming(); });
    }
    Require(program.Reg().RecordCount() == files.animalCount, "importing every animal once");
    Require(program.ChartShows(program.Reg().FindRecord(files.animalCount)->sire), "importing the parents");
}

/// A table of young stock under headings that name nothing, as an export of measurements writes it: the ID, a sire
/// and a dam of another herd and the sex, then whole numbers, of which some columns hold a different one in each row
/// and others repeat some. Finish asks about the parents' columns, which only their places tell.
SFiles WriteWideTable(const QString& stem, int columns)
{
    constexpr int kRows = 20;
    constexpr int kSires = 3;
    constexpr int kDams = 7;
    constexpr quint32 kMostMeasure = 1000;
    QStringList header;
    for (int column = 0; column < columns; ++column)
        header << QString("h%1").arg(column);
    QByteArray table = header.join(',').toLatin1() + '\n';
    quint32 random = 1;
    for (int row = 1; row <= kRows; ++row) {
        QStringList cells = {QString::number(row), QString::number(1000 + row % kSires),
                             QString::number(2000 + row % kDams), row % 2 ? "M" : "F"};
        for (int column = 4; column < columns; ++column) {
            random = random * 1'103'515'245 + 12'345;
            cells << QString::number(10'000 + (random >> 8) % kMostMeasure);
        }
        table += cells.join(',').toLatin1() + '\n';
    }
    const SFiles files{stem, kRows + kSires + kDams};
    QFile file(files.Table());
    Require(file.open(QIODevice::WriteOnly) && file.write(table) == table.size(), "writing " + files.Table());
    return files;
}

/// From opening the file through the wizard to the imported animals.
void ImportWide(State& state, CProgram& program, const SFiles& files)
{
    const auto atFinish = [] {};
    for (auto _ : state)
        program.Import(files.Table(), atFinish, "Import Anyway");
    Require(program.Reg().RecordCount() == files.animalCount, "importing every animal and parent once");
}

/// A breeder's plain herd: `ID,Sire,Dam,Sex,Born`, IDs such as N0000001 and dates in ISO form, in generations whose
/// parents stand in the one before; the first generation are founders.
SFiles WriteHerdTable(const QString& stem, int rows)
{
    constexpr int kGenerations = 20;
    constexpr int kFirstYear = 1990;
    constexpr int kFemalesPerSire = 10;
    const int perGeneration = rows / kGenerations;
    const auto id = [](int row) { return QString("N%1").arg(row, 7, 10, QChar('0')); };
    QRandomGenerator random(rows);
    QByteArray table = "ID,Sire,Dam,Sex,Born\n";
    for (int row = 1; row <= rows; ++row) {
        const int generation = (row - 1) / perGeneration;
        const int firstOfParents = (generation - 1) * perGeneration + 1;
        const bool founder = generation == 0;
        const QString sire =
            founder ? QString() : id(firstOfParents + 2 * random.bounded(perGeneration / 2 / kFemalesPerSire));
        const QString dam = founder ? QString() : id(firstOfParents + 1 + 2 * random.bounded(perGeneration / 2));
        const QDate born(kFirstYear + generation, random.bounded(1, 13), random.bounded(1, 29));
        const QStringList cells{id(row), sire, dam, row % 2 ? "M" : "F", born.toString(Qt::ISODate)};
        table += cells.join(',').toLatin1() + '\n';
    }
    const SFiles files{stem, rows};
    QFile file(files.Table());
    Require(file.open(QIODevice::WriteOnly) && file.write(table) == table.size(), "writing " + files.Table());
    return files;
}

/// A figure of the process's memory in bytes, from the line of /proc/self/status that `field` names.
long long StatusBytes(const QString& field)
{
    const QString status = QString::fromLatin1(ReadFile("/proc/self/status"));
    return QRegularExpression(field + R"(:\s*(\d+) kB)").match(status).captured(1).toLongLong() * 1024;
}

/// The most that this process has had resident, in bytes, since it started or since ForgetPeakMemory.
/// Unlike getrusage, this does not count what the parent process had resident when it started this one.
long long PeakMemory()
{
    return StatusBytes("VmHWM");
}

/// Hands free memory back first, so that what the next work needs shows in the peak.
void ForgetPeakMemory()
{
    malloc_trim(0);
    QFile file("/proc/self/clear_refs");
    Require(file.open(QIODevice::WriteOnly) && file.write("5") == 1, "resetting the peak memory");
}

/// From opening the table through the wizard on automatic to the imported animals. Each run also reports the real
/// time to Finish and to the end, the most that the process had resident, and what it had resident before, which
/// earlier runs of the same process leave behind.
void ImportHerd(State& state, CProgram& program, const SFiles& files)
{
    constexpr double kMegabyte = 1e6;
    QElapsedTimer clock;
    qint64 toFinish = 0;
    ForgetPeakMemory();
    state.counters["before MB"] = double(StatusBytes("VmRSS")) / kMegabyte;
    for (auto _ : state) {
        clock.start();
        program.Import(files.Table(), [&] { toFinish = clock.elapsed(); });
        state.counters["end ms"] = double(clock.elapsed());
    }
    state.counters["finish ms"] = double(toFinish);
    state.counters[kPeakCounter] = double(PeakMemory()) / kMegabyte;
    Require(program.Reg().RecordCount() == files.animalCount, "importing every animal once");
}

/// Each export also reports the most that the process had resident while it ran.
void ExportCsv(State& state, CProgram& program, const SFiles& files, std::optional<int> inbreedingGenerations)
{
    constexpr double kMegabyte = 1e6;
    program.Open(files.Data());
    ForgetPeakMemory();
    for (auto _ : state)
        program.ExportCsv(files.ExportedTable(), inbreedingGenerations);
    state.counters[kPeakCounter] = double(PeakMemory()) / kMegabyte;
}

void Export(State& state, CProgram& program, const SFiles& files)
{
    ExportCsv(state, program, files, std::nullopt);
}

/// The same export with the column of the coefficients of inbreeding, over that many generations.
template<int generations>
void ExportInbreeding(State& state, CProgram& program, const SFiles& files)
{
    ExportCsv(state, program, files, generations);
}

/// The nanoseconds that each thread of this process has spent on a core, by the thread's ID, into `onCores`.
void ReadThreadsOnCores(std::map<int, long long>& onCores)
{
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file("/proc/self/task/" + thread + "/schedstat");
        // A thread that ends as it is read can still be opened and then reads as nothing: it keeps what it had at the
        // last reading, as one that ended since the list was read does, rather than losing all its time.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        bool read = false;
        const long long nanoseconds = file.readAll().split(' ').value(0).toLongLong(&read);
        if (read)
            onCores[thread.toInt()] = std::max(onCores[thread.toInt()], nanoseconds);
    }
}

/// Reads the threads' times on a core until it goes, often enough to have those of threads that work and end
/// meanwhile to within a few milliseconds, and to tell what this thread did alone from what it did beside them.
class CThreadsWatch
{
public:
    CThreadsWatch()
        : m_self(int(gettid())), m_watcher([this](const std::stop_token& stop) {
              m_watcherId = int(gettid());
              while (!stop.stop_requested()) {
                  Read();
                  std::this_thread::sleep_for(kInterval);
              }
          })
    {
        Read();
        m_start = m_seen;
    }

    /// The milliseconds that the work since the watch began takes where each thread has a core of its own: what this
    /// thread did alone, and beside the others the longer of what it did and of what the busiest other thread did.
    double CriticalPath()
    {
        m_watcher.request_stop();
        m_watcher.join();
        Read();
        long long busiestOther = 0;
        for (const auto& [thread, now] : m_seen) {
            if (thread != m_self && thread != m_watcherId)
                busiestOther = std::max(busiestOther, Spent(thread, now));
        }
        const long long beside = m_selfBesideOthers.value_or(0);
        constexpr double kNanosecondsPerMillisecond = 1e6;
        return double(Spent(m_self, m_seen.at(m_self)) - beside + std::max(beside, busiestOther)) /
               kNanosecondsPerMillisecond;
    }

private:
    static constexpr std::chrono::milliseconds kInterval{2};

    long long Spent(int thread, long long now) const
    {
        const auto then = m_start.find(thread);
        return now - (then == m_start.end() ? 0 : then->second);
    }

    void Read()
    {
        const std::lock_guard lock(m_mutex);
        const std::map<int, long long> before = m_seen;
        ReadThreadsOnCores(m_seen);
        const bool othersWorked = std::ranges::any_of(m_seen, [&](const auto& thread) {
            const auto then = before.find(thread.first);
            return thread.first != m_self && thread.first != m_watcherId &&
                   (then == before.end() || then->second != thread.second);
        });
        if (othersWorked && !before.empty()) {
            m_selfWhenOthersBegan = m_selfWhenOthersBegan.value_or(before.at(m_self));
            m_selfBesideOthers = m_seen.at(m_self) - *m_selfWhenOthersBegan;
        }
    }

    const int m_self;
    std::atomic<int> m_watcherId = 0;
    std::mutex m_mutex;
    /// Guarded by m_mutex.
    std::map<int, long long> m_seen;
    std::map<int, long long> m_start;
    std::optional<long long> m_selfWhenOthersBegan;
    std::optional<long long> m_selfBesideOthers; ///< Until the last reading at which others worked.
    std::jthread m_watcher;                      ///< Last, so that it starts after what it uses.
};

/// The export of the IDs and the coefficients alone, whose figures the global thread pool works out on that many
/// threads (0 for as many as it has).
template<int generations, int threads>
void ExportInbreedingColumn(State& state, CProgram& program, const SFiles& files)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int before = pool.maxThreadCount();
    if (threads > 0)
        pool.setMaxThreadCount(threads);
    program.Open(files.Data());
    double critical = 0;
    for (auto _ : state) {
        CThreadsWatch watch;
        program.ExportInbreedingColumn(files.ExportedTable(), generations);
        critical += watch.CriticalPath();
    }
    state.counters[kCriticalPathCounter] = critical / double(state.iterations());
    pool.setMaxThreadCount(before);
}

/// What the column of the coefficients adds to an export: the batch that works out the figures of all the animals, and
/// each animal's figure read from it in the order of the rows.
template<int generations>
void InbreedingBatch(State& state, CProgram& program, const SFiles& files)
{
    program.Open(files.Data());
    CBioReg& reg = program.Reg();
    reg.SetInbreedingSettings({generations, CBioInbreedingSettings().decimals});
    const QList<int> recNos = reg.RecordIds();
    for (auto _ : state) {
        const std::unique_ptr<CCmnRegBatch> batch =
            reg.BeginBatch({kBioInbreedingField}, ECmnRegBatchRecords::All, nullptr);
        double sum = 0;
        for (const int recNo : recNos)
            sum += reg.Inbreeding(*reg.FindRecord(recNo));
        benchmark::DoNotOptimize(sum);
    }
}

/// One run of the inbreeding computation over every animal of the file, as the export's column needs at most.
void InbreedingPass(State& state, CProgram& program, const SFiles& files)
{
    program.Open(files.Data());
    const CBioPop& population = program.Reg().Population();
    QVector<CBioParents> table(population.HighestRecNo() + 1);
    for (int recNo = 1; recNo < table.size(); ++recNo)
        table[recNo] = population.Parents(recNo);
    const CBioSubPop ordered = CBioSubPop::FromTable(table);
    std::vector<double> coefficients(ordered.parents.size());
    for (auto _ : state) {
        Require(BioComputeInbreedingCoefficients(ordered.parents.data(), ordered.Count(), coefficients.data()),
                "working out the coefficients");
    }
}

void OpenForWork(CProgram& program, const SFiles& files)
{
    program.Open(files.Data());
    program.HighlightRepeatedAncestors();
    program.ShowChartOf(files.animalCount);
    program.UpdateLookupLists();
}

void Chart(State& state, CProgram& program, const SFiles& files)
{
    OpenForWork(program, files);
    for (int turn = 0; auto _ : state)
        program.ShowChartOf(files.animalCount - ++turn % kChartSubjects);
    // The window opened on the last animal's chart: the time is worth nothing if choosing another did not redraw it.
    const int other = files.animalCount - 1;
    program.ShowChartOf(other);
    Require(program.ChartShows(other), "drawing the chart of another animal");
}

void AddLike(CBioReg& reg, int recNo)
{
    auto animal = std::make_shared<CBioRegRecord>(*reg.FindRecord(recNo));
    animal->name += " II";
    for (const auto& [name, field] : reg.FieldsSettings().UserFields().Items()) {
        if (const QVariant text = animal->Value(field.id, ECmnDataType::String); text.isValid())
            animal->SetValue(field.id, ECmnDataType::String, QString::number(recNo) + text.toString());
    }
    reg.AddRecord(animal);
}

void Rename(CBioReg& reg, int recNo)
{
    auto animal = std::make_shared<CBioRegRecord>(*reg.FindRecord(recNo));
    animal->name.prepend("Young ");
    Require(reg.ReplaceRecord(recNo, animal), "renaming an animal");
}

void Reparent(CBioReg& reg, int recNo)
{
    Require(reg.SetRecordParent(recNo, EBioSex::Male, 1), "changing a sire");
}

void Delete(CBioReg& reg, int recNo)
{
    Require(reg.RemoveRecord(recNo), "deleting an animal");
}

/// Edits animals of a middle generation, while the window shows the chart of one of the last.
template<void (*edit)(CBioReg&, int recNo)>
void Edit(State& state, CProgram& program, const SFiles& files)
{
    OpenForWork(program, files);
    for (int recNo = files.animalCount / 2; auto _ : state) {
        edit(program.Reg(), ++recNo);
        program.UpdateLookupLists();
        program.Settle();
    }
}

double PeakBytes(const QString& path)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {kPeakMemoryOption, path});
    process.waitForFinished(-1);
    const double bytes = process.readAllStandardOutput().toDouble();
    Require(bytes > 0, "measuring the memory");
    return bytes;
}

void Memory(State& state, CProgram&, const SFiles& files)
{
    constexpr double kMegabyte = 1e6;
    for (auto _ : state)
        state.counters[kMegabytesCounter] = (PeakBytes(files.Data()) - PeakBytes({})) / kMegabyte;
}

struct SMeasurement
{
    const char* name;
    void (*run)(State&, CProgram&, const SFiles&);
    QList<SFiles> studbooks;
    int iterations = 1;
};

} // namespace

void RegisterMeasurements(CProgram& program, const QDir& folder)
{
    const CStudbook studbook = GenerateStudbook(kLarge);
    const CStudbook ancestry = AncestryOfLast(studbook, kChartSubjects, CBioInbreedingSettings().generations);
    const SFiles small = WriteFiles(program, GenerateStudbook(kSmall), folder.filePath(QString::number(kSmall)));
    const SFiles large = WriteFiles(program, studbook, folder.filePath(QString::number(kLarge)));
    const SFiles alone = WriteFiles(program, ancestry, folder.filePath("alone"));
    const SFiles deep = WriteFiles(program, GenerateStudbook(kLarge, kDeepGenerations), folder.filePath("deep"));
    const SFiles wide = WriteWideTable(folder.filePath(QString::number(kSmall)) + "-columns", kSmall);
    const SFiles wider = WriteWideTable(folder.filePath(QString::number(kLarge)) + "-columns", kLarge);
    const SFiles herd = WriteHerdTable(folder.filePath(QString::number(kLarge)) + "-herd", kLarge);
    const SFiles largeHerd = WriteHerdTable(folder.filePath(QString::number(kHerd)) + "-herd", kHerd);

    const SMeasurement measurements[] = {
        {"inflate", Inflate, {large}},
        {"deflate", Deflate, {large}},
        {"open", Open, {small, large}},
        {"save", Save, {small, large}},
        {"import", Import, {small, large}},
        {"export", Export, {small, large}},
        {"inbreeding24", ExportInbreeding<24>, {large}},
        {"inbreeding8", ExportInbreeding<8>, {large}},
        {"inbreedingpass", InbreedingPass, {large}},
        {"inbreedingbatch", InbreedingBatch<24>, {large}},
        {"inbreeding16", ExportInbreedingColumn<16, 0>, {deep}},
        {"inbreeding16single", ExportInbreedingColumn<16, 1>, {deep}},
        {"inbreeding24", ExportInbreedingColumn<24, 0>, {deep}},
        {"inbreeding24single", ExportInbreedingColumn<24, 1>, {deep}},
        {"chart", Chart, {alone, large}, kQuickIterations},
        {"add", Edit<AddLike>, {large}, kQuickIterations},
        {"rename", Edit<Rename>, {large}, kQuickIterations},
        {"reparent", Edit<Reparent>, {large}, kQuickIterations},
        {"delete", Edit<Delete>, {large}, kQuickIterations},
        {"memory", Memory, {large}},
        {"columns", ImportWide, {wide, wider}},
        {"herd", ImportHerd, {herd, largeHerd}},
    };
    for (const SMeasurement& measurement : measurements) {
        for (const SFiles& files : measurement.studbooks) {
            const QString name = QString(measurement.name) + '/' + QFileInfo(files.stem).fileName();
            const auto run = [&program, files, measure = measurement.run](State& state) {
                // The order of the runs is random, and none may find a file's chart as another run left it.
                program.ForgetFiles();
                measure(state, program, files);
                program.Close();
            };
            benchmark::RegisterBenchmark(qPrintable(name), run)
                ->Iterations(measurement.iterations)
                ->Repetitions(kRepetitions)
                ->ComputeStatistics(kLeastStatistic,
                                    [](const std::vector<double>& values) { return std::ranges::min(values); })
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

void PrintPeakMemory(CProgram& program, const QString& path)
{
    if (!path.isEmpty()) {
        program.Open(path);
        program.UpdateLookupLists();
    }
    std::printf("%lld\n", PeakMemory());
}
