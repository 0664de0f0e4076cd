#include "breeding/animalreg.h"
#include "fuzz/exercise.h"
#include "fuzz/targets.h"
#include "legacy/import/conversion.h"
#include "legacy/import/defaultparams.h"
#include "legacy/reader/doc.h"
#include "support/legacy/filewriter.h"

#include <QBuffer>

namespace {

constexpr int kOldestAge = 12;

/// With a further animal that has a text in every stored form, and a value of every other type.
SLegacyDatabase RichOrvanelKennel()
{
    using enum ELegacyTextForm;
    SLegacyDatabase database = OrvanelKennel();
    database.animals += {.id = 6,
                         .texts = {{15, {"Ace of {b}Spades", Tokens8}},
                                   {19, {"Red  tan", Tokens8WithGaps}},
                                   {41, {"One two three", Tokens12}},
                                   {44, {"Far  apart", Tokens16WithGaps}},
                                   {64, {"Plain", Untokenized}},
                                   {40, {"packed text", Packed}},
                                   {5, {"Long", LongRaw}}},
                         .bools = {{383, true}},
                         .dates = {{31, {2010, 12, 31}}},
                         .refs = {{27, 70}, {28, 0}, {24, 33}, {460, 33}},
                         .amounts = {{22, 12345}},
                         .ints = {{393, -7}},
                         .minutes = {{437, 600}}};
    return database;
}

const QList<SLegacyFile>& SeedFiles()
{
    static const QList<SLegacyFile> files = [] {
        QList<SLegacyFile> files;
        for (SLegacyDatabase database : {RichOrvanelKennel(), QuenmarkKennel()}) {
            for (const int age : {0, 1, 3, kOldestAge}) {
                database.age = age;
                files += WriteLegacyFile(database);
            }
        }
        return files << WriteLegacyFile({.configuration = "horse"});
    }();
    return files;
}

} // namespace

bool RunLegacyFile(const QByteArray& input)
{
    QBuffer file;
    file.setData(input);
    file.open(QIODevice::ReadOnly);
    CBioLegacyDataImport_OvDoc doc;
    if (!BioLegacyDataImport_OpenDoc(doc, file).isEmpty())
        return false;

    CBioLegacyDataImportParams params;
    BioLegacyDataImportBuildDefaultParams(params, doc, BioRegFieldContextMasks());
    CBioReg reg(BioRegDefaultFieldsSettings());
    QStringList messages;
    BioRegImportLegacyFile(reg, nullptr, &messages, doc, params);
    ExerciseRegister(reg);
    return true;
}

QByteArrayList LegacyFileSeeds()
{
    QByteArrayList seeds;
    for (const SLegacyFile& file : SeedFiles())
        seeds += file.bytes;
    return seeds;
}

/// The blocks are taken to lie where they do in the seed of the same size.
void RepairLegacyFile(QByteArray& input)
{
    for (const SLegacyFile& seed : SeedFiles()) {
        if (seed.bytes.size() != input.size())
            continue;
        SLegacyFile file{input, seed.blocks};
        file.RepairChecksums();
        input = file.bytes;
    }
}
