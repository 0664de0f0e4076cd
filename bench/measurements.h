#pragma once

#include <QDir>

class CProgram;

/// Writes the studbooks into the folder and registers what is measured on them, each under a name such as
/// "open/100000". The program must outlive the run.
void RegisterMeasurements(CProgram& program, const QDir& folder);

/// The counter that "memory" reports in place of a time.
constexpr char kMegabytesCounter[] = "MB";
/// The counter that the figures of threads report beside the times: the milliseconds that the work takes where each
/// thread has a core of its own, from the times that the threads spent on a core. Unlike the real time, it does not
/// grow when other processes hold the cores.
constexpr char kCriticalPathCounter[] = "critical ms";
/// The statistic of each measurement's repetitions that gives its time: the other work of a busy machine only ever adds
/// to a time, on the same core or beside it, so that the least disturbed repetition is the one that holds from run to
/// run, where the median of a few moves with the load.
constexpr char kLeastStatistic[] = "least";

/// With this first argument, and perhaps a data file as its second, the benchmark's process only calls PrintPeakMemory.
constexpr char kPeakMemoryOption[] = "--peak-memory";
/// Opens the file, unless the path is empty, and prints the most that this process has had resident, in bytes.
void PrintPeakMemory(CProgram& program, const QString& path);
