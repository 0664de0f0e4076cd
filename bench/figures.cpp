#include "figures.h"

#include "measurements.h"

#include <QThread>
#include <QThreadPool>

#include <cstdio>

namespace {

constexpr char kMemoryAllowance[] = "memory allowance";
constexpr double kAllowedMegabytes = 250;

/// Processor time, unless the figure is about spreading work over the cores: then the time that the work takes where
/// each of its threads has a core, which the other work of the machine does not lengthen as it lengthens the real time.
enum class ETime { Processor, CriticalPath };

struct SFigure
{
    const char* name;
    const char* measured;
    const char* against;
    double limit;
    ETime time = ETime::Processor;
    /// A machine with fewer cores shows the ratio without holding it to the limit.
    int leastCores = 1;
};

/// The cores from which all threads make the deep inbreeding figures a third of those of one thread.
constexpr int kCoresForThreads = 8;

constexpr SFigure kFigures[] = {
    {"open", "open/100000", "inflate/100000", 12},
    {"save", "save/100000", "deflate/100000", 1.4},
    {"import", "import/100000", "open/100000", 3},
    {"growth of open", "open/100000", "open/10000", 14},
    {"growth of save", "save/100000", "save/10000", 14},
    {"growth of import", "import/100000", "import/10000", 14},
    {"growth of export", "export/100000", "export/10000", 14},
    {"growth of columns", "columns/100000-columns", "columns/10000-columns", 15},
    {"growth of a herd", "herd/1000000-herd", "herd/100000-herd", 11},
    {"inbreeding 24", "inbreeding24/100000", "export/100000", 1.5},
    {"inbreeding 8", "inbreeding8/100000", "export/100000", 4},
    {"inbreeding column", "inbreedingbatch/100000", "inbreedingpass/100000", 1.5},
    {"inbreeding 16 deep", "inbreeding16/deep", "inbreeding16single/deep", 0.35, ETime::CriticalPath, kCoresForThreads},
    {"inbreeding 24 deep", "inbreeding24/deep", "inbreeding24single/deep", 0.35, ETime::CriticalPath, kCoresForThreads},
    {"chart", "chart/100000", "chart/alone", 1.5},
    {"edit: add", "add/100000", "open/100000", 0.02},
    {"edit: rename", "rename/100000", "open/100000", 0.02},
    {"edit: re-parent", "reparent/100000", "open/100000", 0.02},
    {"edit: delete", "delete/100000", "open/100000", 0.02},
    {"memory", "memory/100000", kMemoryAllowance, 1},
};

} // namespace

void CFigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const auto megabytes = run.counters.find(kMegabytesCounter);
        const bool ofMemory = megabytes != run.counters.end();
        if (run.aggregate_name != (ofMemory ? "median" : kLeastStatistic))
            continue;
        const auto critical = run.counters.find(kCriticalPathCounter);
        m_measured[run.run_name.function_name] = {ofMemory ? megabytes->second.value : run.GetAdjustedCPUTime(),
                                                  critical == run.counters.end() ? 0 : critical->second.value};
        ConsoleReporter::ReportRuns({run});
    }
}

bool CFigureReporter::PrintFigures() const
{
    std::map<std::string, SMeasured> values = m_measured;
    values[kMemoryAllowance] = {kAllowedMegabytes, kAllowedMegabytes};
    const int cores = QThread::idealThreadCount();
    bool allWithin = true;
    std::printf("\n%-18s %9s %9s\n", "figure", "ratio", "limit");
    for (const SFigure& figure : kFigures) {
        if (!values.contains(figure.measured) || !values.contains(figure.against))
            continue;
        const auto time = [&](const char* name) {
            return figure.time == ETime::CriticalPath ? values[name].criticalPath : values[name].processorTime;
        };
        const double ratio = time(figure.measured) / time(figure.against);
        const bool held = cores >= figure.leastCores;
        const bool within = ratio <= figure.limit || !held;
        std::printf("%-18s %7.3f x %7g x%s%s\n", figure.name, ratio, figure.limit, within ? "" : "  EXCEEDED",
                    held ? "" : "  (not held on so few cores)");
        allWithin = allWithin && within;
    }
    std::printf("\nThe machine has %d cores, and the global thread pool runs %d threads.\n", cores,
                QThreadPool::globalInstance()->maxThreadCount());
    return allWithin;
}
