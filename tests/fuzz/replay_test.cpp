#include "fuzz/targets.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

class FuzzTarget : public testing::TestWithParam<SFuzzTarget>
{};

TEST_P(FuzzTarget, AcceptsItsSeeds)
{
    const QByteArrayList seeds = GetParam().seeds();
    ASSERT_FALSE(seeds.isEmpty());
    for (int index = 0; index < seeds.size(); ++index) {
        QByteArray seed = seeds[index];
        if (GetParam().repair)
            GetParam().repair(seed);
        EXPECT_TRUE(GetParam().run(seed)) << "seed " << index + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzTarget, testing::ValuesIn(FuzzTargets()),
                         [](const auto& info) { return info.param.name; });

/// A file's name is that of its target, a hyphen and what went wrong. To fail is to crash or to hang; where what went
/// wrong was that the target accepted the file ("datafile-accepted-..."), it is also to accept it.
TEST(FuzzFinds, AreSurvived)
{
    const QFileInfoList files = QDir(SourcePath("fuzz/regressions")).entryInfoList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const auto target = std::ranges::find(FuzzTargets(), file.fileName().section('-', 0, 0), &SFuzzTarget::name);
        ASSERT_NE(target, FuzzTargets().end()) << qPrintable(file.fileName());
        const bool accepted = target->run(ReadFile(file.filePath()));
        if (file.fileName().section('-', 1, 1) == "accepted") {
            EXPECT_FALSE(accepted) << qPrintable(file.fileName());
        }
    }
}

} // namespace
