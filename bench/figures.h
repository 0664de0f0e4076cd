#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

/// Prints the least time of each measurement's repetitions (the median of its megabytes), and from those the figures
/// that the program is held to.
class CFigureReporter : public benchmark::ConsoleReporter
{
public:
    CFigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    /// One line for each figure whose measurements were run. False when one exceeds its limit.
    bool PrintFigures() const;

private:
    struct SMeasured
    {
        double processorTime; ///< Or megabytes.
        double criticalPath;  ///< Where the measurement reports it.
    };

    std::map<std::string, SMeasured> m_measured; ///< Milliseconds.
};
