#include "figures.h"

#include "measurements.h"

#include <cstdio>

namespace {

constexpr char kMemoryAllowance[] = "memory allowance";
constexpr double kAllowedMegabytes = 250;

struct SFigure
{
    const char* name;
    const char* measured;
    const char* against;
    double limit;
};

constexpr SFigure kFigures[] = {
    {"open", "open/100000", "inflate/100000", 12},
    {"save", "save/100000", "deflate/100000", 1.4},
    {"import", "import/100000", "open/100000", 3},
    {"growth of open", "open/100000", "open/10000", 14},
    {"growth of save", "save/100000", "save/10000", 14},
    {"growth of import", "import/100000", "import/10000", 14},
    {"growth of export", "export/100000", "export/10000", 14},
    {"inbreeding 24", "inbreeding24/100000", "export/100000", 1.5},
    {"inbreeding 8", "inbreeding8/100000", "export/100000", 4},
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
        if (run.aggregate_name != "median")
            continue;
        const auto megabytes = run.counters.find(kMegabytesCounter);
        m_medians[run.run_name.function_name] =
            megabytes != run.counters.end() ? megabytes->second.value : run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns({run});
    }
}

bool CFigureReporter::PrintFigures() const
{
    std::map<std::string, double> values = m_medians;
    values[kMemoryAllowance] = kAllowedMegabytes;
    bool allWithin = true;
    std::printf("\n%-18s %9s %9s\n", "figure", "ratio", "limit");
    for (const SFigure& figure : kFigures) {
        if (!values.contains(figure.measured) || !values.contains(figure.against))
            continue;
        const double ratio = values[figure.measured] / values[figure.against];
        const bool within = ratio <= figure.limit;
        std::printf("%-18s %7.3f x %7g x%s\n", figure.name, ratio, figure.limit, within ? "" : "  EXCEEDED");
        allWithin = allWithin && within;
    }
    return allWithin;
}
