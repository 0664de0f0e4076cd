// Usage: fuzzer --target=NAME [--seeds=FOLDER] [libFuzzer's arguments]. The target's seeds are written to the folder.

#include "foundation/application/identity.h"
#include "fuzz/targets.h"
#include "support/files.h"
#include "support/freshstate.h"

#include <QApplication>
#include <QRandomGenerator>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr int kLargestWindow = 64;
/// One mutation in so many may change the length of the input.
constexpr int kResizeOdds = 8;

const SFuzzTarget* target = nullptr;

QString Option(const QString& prefix)
{
    for (const QString& argument : QApplication::arguments()) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}

void WriteSeeds(const QString& folder)
{
    int number = 0;
    for (const QByteArray& seed : target->seeds())
        WriteFile(folder + "/seed" + QString::number(++number), seed);
}

/// Damaged input makes Qt warn all the time.
void PrintOnlyFatal(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PrintOnlyFatal);
    new QApplication(*argc, *argv);
    CmnSetAppInfo(TarvixAppInfo());
    RecreateGlobalSettings();

    for (const SFuzzTarget& candidate : FuzzTargets()) {
        if (Option("--target=") == candidate.name)
            target = &candidate;
    }
    if (!target)
        qFatal("Name a target with --target=");
    if (const QString folder = Option("--seeds="); !folder.isEmpty())
        WriteSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    target->run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

/// The binary formats nest lengths, so that nearly every input with a byte more or less is refused at once. Most
/// mutations therefore stay within a window, and leave what follows in its place.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    QRandomGenerator random(seed);
    if (size == 0 || random.bounded(kResizeOdds) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    const size_t start = random.bounded(quint32(size));
    const size_t window = std::min<size_t>(size - start, 1 + random.bounded(kLargestWindow));
    LLVMFuzzerMutate(data + start, window, window);
    if (target->repair) {
        QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
        target->repair(input);
        std::ranges::copy(input, data);
    }
    return size;
}
