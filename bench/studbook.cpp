#include "studbook.h"

#include "breeding/animalreg.h"
#include "document/file/documentfile.h"
#include "foundation/textfiles/csvformat.h"

#include <QRandomGenerator>

namespace {

constexpr int kChartGenerations = 6;
constexpr int kFirstYear = 1960;
constexpr int kYearsPerGeneration = 3;
/// One male in so many is used at stud, which makes ancestors repeat.
constexpr int kMalesPerSire = 10;
constexpr int kKennels = 2000;

using CRandom = QRandomGenerator;

QString Pick(CRandom& random, const QStringList& texts)
{
    return texts[random.bounded(texts.size())];
}

QString Word(CRandom& random)
{
    static const QStringList kSyllables =
        QString("bel cor dan el fay gor hal is jun kel lor mé nor os pen quin ros sil tor ul val wyn yar zö")
            .split(' ');
    QString word;
    for (int count = random.bounded(2, 5); count > 0; --count)
        word += Pick(random, kSyllables);
    word[0] = word[0].toUpper();
    return word;
}

QString Words(CRandom& random, int count)
{
    QStringList words;
    while (words.size() < count)
        words << Word(random);
    return words.join(' ');
}

/// One of kKennels names.
QString Kennel(CRandom& random)
{
    static const QStringList kNames = [] {
        CRandom own;
        QStringList names;
        while (names.size() < kKennels)
            names << Words(own, 2);
        return names;
    }();
    return Pick(random, kNames);
}

QVariant Colour(CRandom& random)
{
    static const QStringList kColours{"Black", "Black and Tan", "Blue Merle", "Brindle", "Fawn", "Liver", "Red"};
    return Pick(random, kColours);
}

QVariant Digits(CRandom& random)
{
    return QString::number(random.bounded(Q_INT64_C(100'000'000'000'000), Q_INT64_C(1'000'000'000'000'000)));
}

struct SUserField
{
    const char* name;
    ECmnRegFieldType type;
    QVariant (*value)(CRandom&);
};

/// The ids count from 1. Three of the dropdown lists have about as many texts as there are animals.
constexpr SUserField kUserFields[] = {
    {"Registration", ECmnRegFieldType::Text,
     [](CRandom& r) -> QVariant { return "KC" + Digits(r).toString().left(9); }},
    {"Microchip", ECmnRegFieldType::Text, Digits},
    {"Colour", ECmnRegFieldType::Text, Colour},
    {"Breeder", ECmnRegFieldType::Text, [](CRandom& r) -> QVariant { return Kennel(r); }},
    {"Owner", ECmnRegFieldType::Text, [](CRandom& r) -> QVariant { return Words(r, 2); }},
    {"Hip Score", ECmnRegFieldType::Integer, [](CRandom& r) -> QVariant { return r.bounded(107); }},
    {"Weight", ECmnRegFieldType::Number, [](CRandom& r) -> QVariant { return r.bounded(150, 450) / 10.0; }},
    {"Notes", ECmnRegFieldType::MultilineText, [](CRandom& r) -> QVariant { return Words(r, 4); }},
};

CBioRegRecord NewAnimal(CRandom& random, int generation, EBioSex sex)
{
    CBioRegRecord animal;
    animal.name = Words(random, 3);
    animal.sex = sex;
    const int day = random.bounded(1, 29);
    const int month = random.bounded(1, 13);
    const int year = kFirstYear + generation * kYearsPerGeneration;
    animal.SetValue(kBioBirthField, ECmnDataType::Date,
                    QVariant::fromValue(CmnDateFromCalendarDate(ECmnCalendar::Gregorian, day, month, year)));
    for (int id = 0; const SUserField& field : kUserFields)
        animal.SetValue(++id, CmnRegValueKind(field.type), field.value(random));
    return animal;
}

CDocumentSettings StudbookSettings()
{
    CDocumentSettings settings;
    CCmnRegUserFields fields = settings.fields.UserFields();
    for (int id = 0; const SUserField& field : kUserFields)
        fields.Add(field.name, {++id, CCmnRegFieldConf(field.type), fields.DefaultItem().usage});
    settings.fields.SetUserFields(fields);
    settings.pedigree->SetGenerationCount(kChartGenerations);
    return settings;
}

} // namespace

CStudbook GenerateStudbook(int animalCount, int generations)
{
    CRandom random(animalCount);
    const int pairs = animalCount / generations / 2;
    CStudbook studbook;
    for (int generation = 0; generation < generations; ++generation) {
        // Males and females alternate.
        const int firstSire = (generation - 1) * 2 * pairs + 1;
        for (int i = 0; i < 2 * pairs; ++i) {
            CBioRegRecord animal = NewAnimal(random, generation, i % 2 == 0 ? EBioSex::Male : EBioSex::Female);
            if (generation > 0) {
                animal.sire = firstSire + 2 * random.bounded(pairs / kMalesPerSire);
                animal.dam = firstSire + 2 * random.bounded(pairs) + 1;
            }
            studbook.push_back(std::move(animal));
        }
    }
    studbook.back().name.prepend("Abbey ");
    return studbook;
}

CStudbook AncestryOfLast(const CStudbook& studbook, int subjectCount, int generations)
{
    const int count = int(studbook.size());
    // By record number: how many generations are wanted from this animal on, itself included.
    std::vector<int> wanted(count + 1);
    std::fill(wanted.end() - subjectCount, wanted.end(), generations + 1);
    for (int recNo = count; recNo > 0; --recNo) {
        for (const int parent : {studbook[recNo - 1].sire, studbook[recNo - 1].dam})
            wanted[parent] = std::max(wanted[parent], wanted[recNo] - 1);
    }

    CStudbook ancestry;
    std::vector<int> newRecNos(count + 1);
    for (int recNo = 1; recNo <= count; ++recNo) {
        if (wanted[recNo] == 0)
            continue;
        CBioRegRecord& animal = ancestry.emplace_back(studbook[recNo - 1]);
        animal.sire = newRecNos[animal.sire];
        animal.dam = newRecNos[animal.dam];
        newRecNos[recNo] = int(ancestry.size());
    }
    return ancestry;
}

QString SaveStudbook(const CStudbook& studbook, const QString& path)
{
    CDocument document;
    for (const CBioRegRecord& animal : studbook)
        document.Reg()->AddRecord(std::make_shared<CBioRegRecord>(animal), false);
    return SaveDocumentFile(path, document, StudbookSettings()).error;
}

QByteArray StudbookTable(const CBioReg& reg)
{
    QList<int> fieldIds{kCmnRegIdField, kBioNameField, kBioSexField, kBioBirthField};
    for (const auto& [name, field] : reg.FieldsSettings().UserFields().Items())
        fieldIds << field.id;
    const CCmnCSVFormat format = CCmnCSVFormat().PresetCommaQuoted();
    const auto parentId = [](int recNo) { return recNo > 0 ? QString::number(recNo) : QString(); };

    QStringList cells;
    for (const int fieldId : std::as_const(fieldIds))
        cells << reg.FieldLabel(fieldId);
    QStringList lines{CmnCSVJoinLine(format, cells << "Sire ID"
                                                   << "Dam ID")};
    for (const int recNo : reg.RecordIds()) {
        cells = {QString::number(recNo)};
        for (const int fieldId : fieldIds.mid(1))
            cells << reg.RenderRecordField(recNo, fieldId).plainText;
        const CBioRegRecord& animal = *reg.FindRecord(recNo);
        lines << CmnCSVJoinLine(format, cells << parentId(animal.sire) << parentId(animal.dam));
    }
    return lines.join('\n').toUtf8();
}
