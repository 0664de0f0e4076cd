#include "tableimport/decide/record/columns.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "tableimport/decide/linking/parentnamecolumns.h"
#include "tableimport/decide/survey/idcells.h"
#include "tableimport/words/vocabulary.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;

constexpr char kDateFormatKey[] = "dateformat";

// The options in the order of the text form.
constexpr std::pair<const char*, bool CBioImportCols::*> kFlagOptions[] = {
    {"cs", &CBioImportCols::cs},
    {"addidfield", &CBioImportCols::addidfield},
    {"addlinenumberfield", &CBioImportCols::addlinenumberfield},
};
constexpr std::pair<const char*, QString CBioImportCols::*> kTextOptions[] = {
    {"nullid", &CBioImportCols::nullid},
    {"male", &CBioImportCols::male},
    {"female", &CBioImportCols::female},
    {kDateFormatKey, &CBioImportCols::dateformat},
};
/// Written only where ticks give the sexes, so that the text of other columns stays as it was.
constexpr char kSexTicksKey[] = "sexticks";

constexpr char kFormMark[] = "0";
constexpr int kMaxStoredColumns = 255;

QStringList TermWords(EBioTerm term)
{
    return {BioTerm(term, EBioTermFlag::UpperCase | EBioTermFlag::FirstLetter), BioTerm(term, EBioTermFlag::UpperCase)};
}

/// Their initials join only as a pair, and only where neither means something already.
void AppendSpeciesWords(QStringList& male, QStringList& female)
{
    const auto [maleWord, femaleWord] = BioImportSpeciesSexWords(BioTerm(EBioTerm::Animal, EBioTermFlag::UpperCase));
    if (maleWord.isEmpty())
        return;
    male << maleWord;
    female << femaleWord;
    const QString maleInitial = maleWord.front();
    const QString femaleInitial = femaleWord.front();
    if (const QStringList taken = male + female; !taken.contains(maleInitial) && !taken.contains(femaleInitial)) {
        male << maleInitial;
        female << femaleInitial;
    }
}

QStringList SplitWords(const QString& text)
{
    QStringList words;
    for (const QString& part : text.toUpper().split(',')) {
        if (const QString word = part.trimmed(); !word.isEmpty())
            words << word;
    }
    return words;
}

CBioImportCols::CElt ColumnFromText(const QString& text)
{
    const int kind = text.section(',', 0, 0).toInt();
    const int type = text.section(',', 1, 1).toInt();
    if (text.count(',') < 2 || kind < 1 || kind > kBioLastImportColKind || type < 1 || type > kBioLastImportColDataType)
        return {};
    return {EBioImportColKind(kind), EBioImportColDataType(type), text.section(',', 2)};
}

void ReadItem(CBioImportCols& cols, const QString& key, const QString& value)
{
    for (const auto& [name, flag] : kFlagOptions) {
        if (key == name)
            cols.*flag = value.toInt() != 0;
    }
    for (const auto& [name, text] : kTextOptions) {
        if (key == name)
            cols.*text = value;
    }
    if (key == kSexTicksKey)
        cols.sexticks = value;
    if (const int number = key.toInt(); number >= 1 && number <= kMaxStoredColumns && key.front().isDigit()) {
        cols.columns.resize(std::max<qsizetype>(cols.columns.size(), number));
        cols.columns[number - 1] = ColumnFromText(value);
    }
}

QString Refusal(const char* message, EBioImportColKind first, EBioImportColKind second = {})
{
    return CmnFill(message, BioImportColKindText(first), BioImportColKindText(second));
}

QString CheckCounts(const CBioImportCols& cols)
{
    for (const EBioImportColKind kind : kBioImportIdKinds) {
        if (!cols.Find(kind))
            return Refusal("There is no '%1' ID column. This column is required.", kind);
    }
    for (int number = 1; number <= kBioLastImportColKind; ++number) {
        const auto kind = EBioImportColKind(number);
        const bool repeated = std::ranges::count(cols.columns, kind, &CBioImportCols::CElt::kind) > 1;
        if (repeated && kind != UserField && kind != Ignore)
            return Refusal("The '%1' column appears more than once. You can only have one '%1' column.", kind);
    }
    return {};
}

QString CheckIdTypes(const CBioImportCols& cols)
{
    const EBioImportColDataType type = cols.Find(AnimalId)->dataType;
    if (type != Text && type != Integer)
        return Refusal("The %1 column data type must be string or integer", AnimalId);
    for (const EBioImportColKind parent : {SireId, DamId}) {
        if (cols.Find(parent)->dataType != type)
            return Refusal("The %1 and %2 columns must both be string or integer", AnimalId, parent);
    }
    return {};
}

QString CheckOptionalColumns(const CBioImportCols& cols)
{
    for (const EBioImportColKind kind : {Name, SireName, DamName, DateOfBirth, DateOfDeath, Title, NameSuffix}) {
        const CBioImportCols::CElt* column = cols.Find(kind);
        if (!column)
            continue;
        if (const EBioImportColDataType type = BioImportColDataTypesForKind(kind).first(); column->dataType != type)
            return Refusal(type == Date ? "The %1 column must be date type" : "The %1 column must be string type",
                           kind);
        if ((kind == SireName || kind == DamName) && !cols.Find(Name))
            return Refusal("If the %1 column is included, the %2 column must also be present", kind, Name);
    }
    return {};
}

} // namespace

QString BioImportColKindText(EBioImportColKind kind)
{
    switch (kind) {
    case AnimalId: return BioTerm(EBioTerm::Animal) + " ID";
    case SireId: return BioTerm(EBioTerm::Sire) + " ID";
    case DamId: return BioTerm(EBioTerm::Dam) + " ID";
    case Sex: return BioTerm(EBioTerm::Sex);
    case DateOfBirth: return BioTerm(EBioTerm::DateOfBirth);
    case Name: return BioTerm(EBioTerm::Name);
    case SireName: return BioTerm(EBioTerm::Sire) + ' ' + BioTerm(EBioTerm::Name);
    case DamName: return BioTerm(EBioTerm::Dam) + ' ' + BioTerm(EBioTerm::Name);
    case DateOfDeath: return BioTerm(EBioTerm::DateOfDeath);
    case UserField: return "User Field";
    case Ignore: return "Ignore";
    case Title: return BioTerm(EBioTerm::Title);
    case NameSuffix: return BioTerm(EBioTerm::NameSuffix);
    }
    return {};
}

QString BioImportColDataTypeText(EBioImportColDataType type)
{
    switch (type) {
    case Text: return "Text";
    case Date: return "Date";
    case Integer: return "Integer";
    case Number: return "Number";
    default: return {};
    }
}

QString BioImportListed(QStringList texts)
{
    if (texts.isEmpty())
        return {};
    const QString last = texts.takeLast();
    return texts.isEmpty() ? last : texts.join(", ") + " and " + last;
}

QString BioImportColumnName(const QStringList& headers, qsizetype position)
{
    const QString heading = CmnCSVCellText(headers.value(position));
    return heading.isEmpty() ? CmnFill("Col %1", position + 1) : heading;
}

QString BioImportQuotedColumnName(const QStringList& headers, qsizetype position)
{
    const QString heading = CmnCSVCellText(headers.value(position));
    return heading.isEmpty() ? CmnFill("Col %1", position + 1) : '\'' + heading + '\'';
}

QList<EBioImportColDataType> BioImportColDataTypesForKind(EBioImportColKind kind)
{
    switch (kind) {
    case AnimalId:
    case SireId:
    case DamId:
    case Sex: return {Text, Integer};
    case DateOfBirth:
    case DateOfDeath: return {Date};
    case Name:
    case SireName:
    case DamName:
    case Title:
    case NameSuffix: return {Text};
    case UserField:
    case Ignore: return {Text, Date, Integer, Number};
    }
    return {};
}

void CBioImportCols::SetDefaults()
{
    QStringList maleWords = TermWords(EBioTerm::Male);
    QStringList femaleWords = TermWords(EBioTerm::Female);
    AppendSpeciesWords(maleWords, femaleWords);

    columns.clear();
    cs = addidfield = addlinenumberfield = false;
    nullid.clear();
    sexticks.clear();
    male = maleWords.join(',');
    female = femaleWords.join(',');
    dateformat = CmnDefaultDateInputPattern();
}

QString CBioImportCols::Validate() const
{
    for (const auto check : {CheckCounts, CheckIdTypes, CheckOptionalColumns}) {
        if (const QString refusal = check(*this); !refusal.isEmpty())
            return refusal;
    }
    return {};
}

QString CBioImportCols::ToString() const
{
    QStringList items = {kFormMark};
    const auto add = [&](const QString& key, QString value) {
        // A date pattern such as "dd:mm:yyyy" reads nothing without its colons, and only the first one ends the key.
        if (key != kDateFormatKey)
            value.remove(':');
        items << key + ':' + value.remove(';');
    };
    int number = 0;
    for (CElt column : columns)
        add(QString::number(++number),
            CmnFill("%1,%2,%3", int(column.kind), int(column.dataType), column.label.remove(',')));
    for (const auto& [name, flag] : kFlagOptions)
        add(name, this->*flag ? "1" : "0");
    for (const auto& [name, text] : kTextOptions)
        add(name, this->*text);
    if (!sexticks.isEmpty())
        add(kSexTicksKey, sexticks);
    return items.join(';');
}

bool CBioImportCols::FromString(const QString& text)
{
    SetDefaults();
    QStringList items = text.split(';');
    if (items.takeFirst() != kFormMark)
        return false;
    for (const QString& item : std::as_const(items)) {
        if (item.contains(':'))
            ReadItem(*this, item.trimmed().section(':', 0, 0).toLower(), item.section(':', 1).trimmed());
    }
    BioImportMarkParentNames(*this);
    return true;
}

const CBioImportCols::CElt* CBioImportCols::Find(EBioImportColKind kind) const
{
    const qsizetype position = Position(kind);
    return position < 0 ? nullptr : &columns[position];
}

QString CBioImportCols::Label(EBioImportColKind kind) const
{
    const QString& label = Find(kind)->label;
    return label.isEmpty() ? BioImportColKindText(kind) : label;
}

qsizetype CBioImportCols::Position(EBioImportColKind kind) const
{
    const auto found = std::ranges::find(columns, kind, &CElt::kind);
    return found == columns.end() ? -1 : found - columns.begin();
}

QStringList CBioImportCols::MaleWords() const
{
    return SplitWords(male);
}

QStringList CBioImportCols::FemaleWords() const
{
    return SplitWords(female);
}

EBioSex BioImportSexOfCell(const QString& upperCell, const QStringList& maleWords, const QStringList& femaleWords)
{
    const auto sexOf = [&](const QString& word) {
        if (maleWords.contains(word))
            return EBioSex::Male;
        if (femaleWords.contains(word))
            return EBioSex::Female;
        return BioImportSexOfWord(word);
    };
    if (const EBioSex sex = sexOf(upperCell); sex != EBioSex::Unknown)
        return sex;
    // A note after the word keeps its sex: "KOCUR (KASTRAT)", "MARE (SPAYED)".
    const QString word = BioImportWithoutNoteInBrackets(upperCell);
    return word == upperCell || word.isEmpty() ? EBioSex::Unknown : sexOf(word);
}

EBioImportIdCompare BioImportIdCompare(EBioImportColDataType idType, bool caseSensitive)
{
    if (idType != EBioImportColDataType::Text)
        return EBioImportIdCompare::Numbers;
    return caseSensitive ? EBioImportIdCompare::TextsInCase : EBioImportIdCompare::Texts;
}

bool BioImportZeroIsNull(const QStringList& nullIds, EBioImportColDataType idType)
{
    if (idType == EBioImportColDataType::Text)
        return false;
    bool numbers = false;
    for (const QString& id : nullIds) {
        const std::optional<qint64> number = BioImportWholeNumber(id);
        if (number == 0)
            return true;
        numbers = numbers || number;
    }
    return !numbers;
}

EBioImportIdCompare CBioImportCols::IdCompare() const
{
    const CElt* ids = Find(EBioImportColKind::AnimalId);
    return ids ? BioImportIdCompare(ids->dataType, cs) : EBioImportIdCompare::Numbers;
}

bool CBioImportCols::ReadsNullMarkerAsEmpty() const
{
    return NullIds().contains(kBioImportNullMarker);
}

std::optional<std::pair<qsizetype, qsizetype>> CBioImportCols::SexTicks() const
{
    const QStringList numbers = sexticks.split(',');
    if (numbers.size() != 2 || Find(EBioImportColKind::Sex))
        return std::nullopt;
    const qsizetype males = numbers[0].toInt() - 1;
    const qsizetype females = numbers[1].toInt() - 1;
    const auto leftOut = [this](qsizetype position) {
        return position >= 0 && position < columns.size() && columns[position].kind == EBioImportColKind::Ignore;
    };
    if (males == females || !leftOut(males) || !leftOut(females))
        return std::nullopt;
    return std::pair{males, females};
}

bool BioImportIsTick(const QString& cell)
{
    static const QStringList ticks = {"X", "\u2713", "\u2714", "1", "Y", "YES", "TRUE"};
    return ticks.contains(cell.trimmed(), Qt::CaseInsensitive);
}

QStringList CBioImportCols::NullIds() const
{
    QStringList ids;
    for (const QString& part : nullid.split(',')) {
        if (const QString id = part.trimmed(); !id.isEmpty())
            ids << id;
    }
    return ids;
}
