#include "fuzz/dataseeds.h"
#include "fuzz/exercise.h"
#include "fuzz/targets.h"
#include "pedigreeforms/ancestry/celltheme.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

// Files that are made to do harm, in ways that random changes would take too long to find.

namespace {

using CLayout = CCmnThemedFormBoxGenericLayout;
using CData = CCmnThemedFormBoxGenericData;

// Several times what any of the cases takes in an unoptimised build.
constexpr int kMostSeconds = 15;
constexpr int kMostMegabytes = 600;

void SetTitle(SSeedDocument& seed, const QString& html)
{
    seed.Edit<CData>(kBioPedigreeTitleBox.dataKey).text = {.text = html, .isHtml = true};
}

void SetBorder(SSeedDocument& seed, double inches)
{
    seed.Edit<CLayout>(kBioPedigreeTitleBox.layoutKey)
        .Set(CCmnFormBoxPropBorderstyle(CmnInches(inches), ECmnBoxRoundness::Large, int(Qt::DotLine)));
}

void AddFields(SSeedDocument& seed)
{
    while (seed.settings.fields.UserFields().Count() < CDocument::kMaxUserFields)
        seed.AddField(QString::number(seed.settings.fields.UserFields().Count()), {}, "value");
}

/// Each is the sire and the dam of the one before it, and the subject those of the last.
void AddLongLoop(SSeedDocument& seed)
{
    CBioReg& reg = *seed.document.Reg();
    CBioRegRecord* child = &seed.Subject();
    for (int count = 0; count < 30'000; ++count) {
        const auto parent = std::make_shared<CBioRegRecord>();
        child->sire = child->dam = reg.AddRecord(parent, false);
        child = parent.get();
    }
    child->sire = child->dam = 1;
}

/// Replaces the animals by a single one.
void AddHighestRecord(SSeedDocument& seed)
{
    constexpr int kHighest = CCmnRegIdAllocator::kHighestId;
    CCmnBitSet numbers;
    numbers.SetBit(kHighest - 1, true);
    QByteArray bytes;
    CCmnDataStream stream(&bytes);
    for (const int tag : {99, 63, 60}) // animal register, register, allocator
        CmnWriteHeader(stream, ECmnStreamTag(tag), 0);
    stream << numbers << qint32(1) << qint32(1) << qint32(kHighest);
    seed.Subject().WriteToStream(stream);

    CCmnDataStream reading(std::as_const(bytes));
    seed.document.Reg()->Read(reading);
    EXPECT_TRUE(seed.document.Reg()->HasRecord(kHighest));
}

/// Reading it would wait for a writer for ever.
QString Pipe()
{
    const QString path = ScratchFile("pipe", {}) + ".png";
    mkfifo(qPrintable(path), S_IRWXU);
    return path;
}

/// One pixel on a canvas of 16,000 by 16,000.
const QByteArray kVastGif =
    QByteArray::fromHex("474946383961803e803e800000000000ffffff21f90401000000002c00000000010001000002024401003b");

struct SCase
{
    const char* name;
    void (*spoil)(SSeedDocument& seed);
};

const SCase kCases[] = {
    {"PhotoClaimsVastSize", [](auto& seed) { seed.Subject().photo.Edit().m_bytes = kVastGif; }},
    {"PhotoIsPipe", [](auto& seed) { seed.Subject().photo.Edit().m_fileName = Pipe(); }},
    {"HtmlPictureIsPipe", [](auto& seed) { SetTitle(seed, "<img src='" + Pipe() + "'>"); }},
    {"HtmlStyleSheetIsPipe", [](auto& seed) { SetTitle(seed, "<link type=text/css href='" + Pipe() + "'>x"); }},
    {"HtmlPictureClaimsVastSize",
     [](auto& seed) { SetTitle(seed, "<img src='data:image/gif;base64," + kVastGif.toBase64() + "'>"); }},
    {"HtmlPictureIsStretched", [](auto& seed) { SetTitle(seed, "<img src=x width=2000000000 height=2000000000>"); }},
    {"NestedSpans", [](auto& seed) { SetTitle(seed, QString("<b>x").repeated(100'000)); }},
    {"NestedLists", [](auto& seed) { SetTitle(seed, QString("<ul><li>x").repeated(2000)); }},
    {"VastCell", [](auto& seed) { SetTitle(seed, "<table><tr><td colspan=20000 rowspan=20000>x</table>"); }},
    {"VastCells", [](auto& seed) { SetTitle(seed, "<table><tr>" + QString("<td colspan=20000>x").repeated(500)); }},
    {"VastMarkupSize", [](auto& seed) { SetTitle(seed, "{S 2000000000}{U}W{/S}{S 90000}W{/S}{S 30000}W{/S}{S 0}W"); }},
    {"VastFont",
     [](SSeedDocument& seed) {
         seed.Edit<CLayout>(kCmnDefaultKey).Set(CCmnFormBoxPropTextsize(QString(";2000000000;")));
         seed.Edit<CLayout>(kCmnDefaultKey).Set(CCmnFormBoxPropTextscale(1e300));
     }},
    {"FineDottedBorder", [](auto& seed) { SetBorder(seed, 1e-7); }},
    {"VastBorder", [](auto& seed) { SetBorder(seed, 1e300); }},
    {"MostFields", AddFields},
    {"MostFieldsManyTimes",
     [](auto& seed) {
         AddFields(seed);
         SetTitle(seed, QString("[$ * T]").repeated(1000));
     }},
    {"LongName", [](auto& seed) { seed.Subject().name = QString(1'000'000, 'W'); }},
    {"LongNotes",
     [](SSeedDocument& seed) {
         seed.AddField("Notes", CCmnRegFieldConf(ECmnRegFieldType::MultilineText), QString("a\n").repeated(100'000));
     }},
    {"LongNameOfWords", [](auto& seed) { seed.Subject().name = QString("W ").repeated(1'000'000); }},
    {"RaggedTable",
     [](auto& seed) {
         SetTitle(seed, "<table><tr><td colspan=50>" + QString("<tr><td rowspan=20000>x").repeated(3000));
     }},
    {"LongLoop", AddLongLoop},
    {"HighestRecordNumber", AddHighestRecord},
    {"OwnParents",
     [](SSeedDocument& seed) {
         seed.Subject().sire = seed.Subject().dam = 1;
         seed.settings.pedigree->SetGenerationCount(kBioMaxGenerations);
     }},
};

class HostileFile : public testing::TestWithParam<SCase>
{};

TEST_P(HostileFile, IsDrawnInLittleTimeAndMemory)
{
    SSeedDocument seed;
    GetParam().spoil(seed);
    const QByteArray input = seed.Input();

    rusage before{};
    rusage after{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_TRUE(RunDataFile(input));
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_utime.tv_sec - before.ru_utime.tv_sec, kMostSeconds);
    EXPECT_LT((after.ru_maxrss - before.ru_maxrss) / 1024, kMostMegabytes);
}

INSTANTIATE_TEST_SUITE_P(Each, HostileFile, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
