#include "sample.h"

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "document/file/documentfile.h"
#include "forms/themes/genericdata.h"
#include "forms/themes/genericlayout.h"
#include "pedigreeforms/ancestry/celltheme.h"
#include "pedigreeforms/defaulttheme.h"
#include "portrait.h"

#include <QDate>

namespace {

template<class T>
T Choose(const QHash<QString, T>& meanings, const QString& word)
{
    if (!meanings.contains(word))
        Fail("unknown: " + word);
    return meanings[word];
}

QStringList Items(const QString& cell)
{
    return cell.split(", ", Qt::SkipEmptyParts);
}

CCmnRegUsageMask Usage(const QString& cell)
{
    using enum EBioUsageGroup;
    static const QHash<QString, CCmnRegUsageMask> places{
        {"title", BioRegFieldContextMask(Titles)},
        {"details", BioRegFieldContextMask(Details)},
        {"mating", BioRegFieldContextMask(TrialMatingDetails)},
        {"parents", {BioRegAncestorsGenFieldContext(0)}},
        {"grandparents", {BioRegAncestorsGenFieldContext(0), BioRegAncestorsGenFieldContext(1)}},
        {"ancestors", BioRegFieldContextMask(NearAncestors)},
    };
    CCmnRegUsageMask usage{kCmnRegGeneralContext};
    for (const QString& place : Items(cell))
        usage = usage | Choose(places, place);
    return usage;
}

CCmnRegFieldConf FieldConf(const CRow& row)
{
    using enum ECmnRegFieldType;
    static const QHash<QString, ECmnRegFieldType> types{
        {"text", Text},     {"yes/no", Boolean},        {"choice", Choice}, {"integer", Integer},
        {"number", Number}, {"percentage", Percentage}, {"date", Date},     {"lines", MultilineText},
    };
    CCmnRegFieldConf conf(Choose(types, row["Type"]));
    conf.choices = Items(row["Choices"]);
    conf.flags.setFlag(ECmnRegFieldConfFlag::KeyField, conf.type == Text);
    return conf;
}

void AddFields(const QList<CRow>& rows, CCmnRegFieldsSettings& settings)
{
    // One by one, so that the forms show them in the order of the table.
    for (const CRow& row : rows) {
        CCmnRegUserFields fields = settings.UserFields();
        fields.Add(row["Name"], {fields.Count() + 1, FieldConf(row), Usage(row["Shown in"])});
        settings.SetUserFields(fields);
    }
}

CCmnTheme Theme(const CRow& look)
{
    const CCmnTheme& fallback = BioRegDefaultTheme();
    CCmnTheme theme = fallback;
    const auto text = [&](const SCmnThemedBox& box) -> QString& {
        return theme.EditValue<CCmnThemedFormBoxGenericData>(box.dataKey, fallback).text.text;
    };
    text(kBioLeftLogoBox) = "{S 130}" + look["Logo"] + "{/S}\n{S 55}" + look["Motto"] + "{/S}";
    text(kBioPedigreeTitleBox) = "{S 80}Pedigree Of{/S}\n{S 110}[#Name]{/S}\n{S 55}[$b * L]{/S}";
    text(kBioCoverSheetReverseBox) = "{S 260}" + look["Logo"] + "{/S}\n" + look["Motto"] + "\n\n[$b * L]";
    text(kBioCoverSheetFlapBox) = "{S 130}[#Name]{/S}\n\n[$b Sire,Dam L]";

    const QColor ink(look["Ink"]);
    using CLayout = CCmnThemedFormBoxGenericLayout;
    theme.EditValue<CLayout>(kBioLeftLogoBox.layoutKey, fallback).Set(CCmnFormBoxPropTextcolor(ink));
    theme.EditValue<CLayout>("CMN-DEFAULT", fallback).Set(CCmnFormBoxPropBordercolor(ink));
    for (const QString& panel : {kBioPedigreePanelKey, kBioTrialMatingPanelKey}) {
        const QString key = SBioPanelKeys(panel).cellLayoutKey;
        CLayout& cells = theme.EditValue<CBioThemedFormWithAncestryPanelsCellLayout>(key, fallback).Default();
        cells.Set(CCmnFormBoxPropFillcolor(QColor(look["Tint"])));
        cells.Set(CCmnFormBoxPropFillstyle(int(Qt::SolidPattern)));
    }
    return theme;
}

void StyleForms(const CRow& look, CDocumentSettings& settings)
{
    settings.themes->Add(look["Logo"], Theme(look));
    settings.themes->SetCurrentName(look["Logo"]);
    settings.pedigree->HasDetails = look["Beside the title"] == "details";
    settings.pedigree->HasOrnament[ECmnOrnament::LeftHeader] = !settings.pedigree->HasDetails;
    settings.trialMating->HasOrnament[ECmnOrnament::LeftHeader] = false;
    settings.trialMating->HasSirePic = settings.trialMating->HasDamPic = true;
}

QVariant FieldValue(ECmnRegFieldType type, QString cell)
{
    switch (type) {
    case ECmnRegFieldType::Boolean: return cell == "yes";
    case ECmnRegFieldType::Integer: return cell.toInt();
    case ECmnRegFieldType::Number: return cell.toDouble();
    case ECmnRegFieldType::Percentage: return cell.remove('%').toDouble() / 100;
    case ECmnRegFieldType::Date: {
        const QDate date = QDate::fromString(cell, Qt::ISODate);
        if (!date.isValid())
            Fail("not a date: " + cell);
        return QVariant::fromValue(CCmnDate(date.toJulianDay(), date.toJulianDay(), ECmnCalendar::Gregorian));
    }
    default: return cell;
    }
}

/// `numbers` has the record number of each name.
std::shared_ptr<CBioRegRecord> Animal(CRow row, const QHash<QString, int>& numbers, const CBioReg& reg)
{
    auto animal = std::make_shared<CBioRegRecord>();
    animal->name = row.take("Name");
    animal->sex = Choose<EBioSex>({{"M", EBioSex::Male}, {"F", EBioSex::Female}}, row.take("Sex"));
    animal->sire = Choose(numbers, row.take("Sire"));
    animal->dam = Choose(numbers, row.take("Dam"));
    for (const auto [label, cell] : row.asKeyValueRange()) {
        const CCmnRegField* field = reg.FieldsSettings().FindField(reg.FieldLabelToID(label, true));
        if (!field)
            Fail("no such field: " + label);
        if (!cell.isEmpty())
            animal->SetValue(field->id, field->conf.ValueKind(), FieldValue(field->conf.type, cell));
    }
    return animal;
}

void AddAnimals(const CTables& tables, const QStringList& drawing, CBioReg& reg)
{
    const QList<CRow> rows = tables["Animals"];
    QHash<QString, int> numbers{{"", 0}};
    for (int index = 0; index < rows.size(); ++index)
        numbers.insert(rows[index]["Name"], index + 1);
    for (CRow row : rows) {
        row.insert(tables["Every animal"].value(0));
        reg.AddRecord(Animal(row, numbers, reg), false);
    }
    for (const CRow& colours : tables["Pictures"]) {
        CBioRegRecord* animal = reg.FindRecord(Choose(numbers, colours["Name"]));
        // The pair face each other on the trial mating form.
        animal->photo.Edit().m_bytes = PaintPortrait(drawing, colours, animal->sex == EBioSex::Male);
    }
}

} // namespace

void WriteSample(const CTables& tables, const QStringList& drawing, const QString& path)
{
    CDocumentSettings settings;
    AddFields(tables["Fields"], settings.fields);
    StyleForms(tables["Look"].value(0), settings);

    CDocument document;
    document.ApplyDocumentSettings(settings, true);
    AddAnimals(tables, drawing, *document.Reg());

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !WriteDocument(file, document, settings).isEmpty())
        Fail("cannot write " + path);
}
