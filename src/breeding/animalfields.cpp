// The labels and texts of the animal register's inbuilt fields.

#include "breeding/animalreg.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

namespace {

constexpr std::pair<int, EBioTerm> kFieldTerms[] = {
    {kBioNameField, EBioTerm::Name},
    {kBioSexField, EBioTerm::Sex},
    {kBioBirthField, EBioTerm::DateOfBirth},
    {kBioDeathField, EBioTerm::DateOfDeath},
    {kBioSireField, EBioTerm::Sire},
    {kBioDamField, EBioTerm::Dam},
    {kBioTitleField, EBioTerm::Title},
    {kBioNameSuffixField, EBioTerm::NameSuffix},
    {kBioInbreedingField, EBioTerm::Inbreeding},
};

CCmnHtml Highlighted(CCmnHtml html, const CCmnHighlight& highlight)
{
    if (html.IsEmpty())
        return html;
    if (highlight.bold)
        html = CCmnHtml::Bold(html);
    if (highlight.italic)
        html = CCmnHtml::Italic(html);
    if (highlight.underline)
        html = CCmnHtml::Underline(html);
    if (highlight.textColor.isValid())
        html = CCmnHtml::SpanWithAttrs({"style", CmnFill("color:%1;", highlight.textColor.name())}, html);
    return html;
}

QStringList LabelClashes(const CBioReg& reg, const CCmnRegFieldsSettings& settings)
{
    QStringList clashes;
    for (const int fieldId : reg.InbuiltFieldIds()) {
        const QString label = reg.FieldLabel(fieldId);
        if (settings.UserFields().NameToIndex(label, Qt::CaseInsensitive) >= 0)
            clashes.append(CmnFill("'%1' is the name of both an inbuilt field and one of your own fields.", label));
        if (reg.FieldLabelToID(label) != fieldId)
            clashes.append(CmnFill("'%1' is the name of two inbuilt fields.", label));
    }
    return clashes;
}

QStringList FirstLetterClashes()
{
    constexpr EBioTermFlags kInitial = EBioTermFlag::UpperCase | EBioTermFlag::FirstLetter;
    QStringList clashes;
    for (const auto& [a, b] : {std::pair(EBioTerm::Male, EBioTerm::Female), std::pair(EBioTerm::Sire, EBioTerm::Dam)}) {
        if (BioTerm(a, kInitial) == BioTerm(b, kInitial))
            clashes.append(CmnFill("'%1' and '%2' start with the same letter.", BioTerm(a), BioTerm(b)));
    }
    return clashes;
}

} // namespace

QString CBioReg::RecordName(int recNo) const
{
    const CBioRegRecord* record = FindRecord(recNo);
    return record ? record->name : QString();
}

QString CBioReg::RecordFullName(int recNo) const
{
    return RenderFullName(FindRecord(recNo), ECmnRegFieldFormat::PlainText).plainText;
}

QString CBioReg::CheckFieldNames(const CBioReg& reg, const CCmnRegFieldsSettings& settings)
{
    CCmnHtml items;
    for (const QString& clash : LabelClashes(reg, settings) + FirstLetterClashes())
        items += CCmnHtml::ListItem(CCmnHtml::FromText(clash));
    if (items.IsEmpty())
        return {};
    return "<p>Your chosen terminology settings are not ideal:</p>" + CCmnHtml::UnorderedList(items).ToString() +
           "<p>Forms and imports cannot tell such words apart. Please change the word, or rename the field.</p>";
}

QString CBioReg::InbuiltFieldLabel(int fieldId, bool preset) const
{
    for (const auto& [id, term] : kFieldTerms) {
        if (id == fieldId)
            return BioTerm(term, preset ? EBioTermFlag::Preset : EBioTermFlags());
    }
    return CCmnReg::InbuiltFieldLabel(fieldId, preset);
}

CCmnRegFieldText CBioReg::RenderDerivedField(const CCmnRegRecord& record, int fieldId,
                                             const CCmnRegFieldRendition& rendition) const
{
    const auto& animal = static_cast<const CBioRegRecord&>(record);
    switch (fieldId) {
    case kBioNameField: return RenderFullName(&animal, rendition.formats);
    case kBioSireField: return RenderFullName(FindRecord(animal.sire), rendition.formats);
    case kBioDamField: return RenderFullName(FindRecord(animal.dam), rendition.formats);
    default: return CmnRegRenderValue(ExportDerivedField(record, fieldId).displayText, {}, rendition);
    }
}

/// Names are bare here, so that an exported table imports again as the same pedigree.
CCmnExportDatum CBioReg::ExportDerivedField(const CCmnRegRecord& record, int fieldId) const
{
    const auto& animal = static_cast<const CBioRegRecord&>(record);
    const auto cell = [](const QString& text) { return CCmnExportDatum{text, text}; };
    switch (fieldId) {
    case kBioNameField: return cell(animal.name);
    case kBioSireField: return cell(RecordName(animal.sire));
    case kBioDamField: return cell(RecordName(animal.dam));
    case kBioSexField: return cell(animal.sex == EBioSex::Unknown ? QString() : BioSexTerm(animal.sex));
    case kBioInbreedingField: {
        const double fraction = Inbreeding(animal);
        const int decimals = m_inbreedingSettings.decimals;
        return {CmnDoubleToText(fraction, decimals + 2), CmnPercentText(fraction, decimals)};
    }
    default: return {};
    }
}

CCmnExportDataStyle CBioReg::DerivedFieldStyle(int fieldId) const
{
    return fieldId == kBioInbreedingField ? CCmnExportDataStyle{ECmnExportDataKind::Fraction, true}
                                          : CCmnExportDataStyle();
}

CCmnRegFieldText CBioReg::RenderFullName(const CBioRegRecord* record, ECmnRegFieldFormats formats) const
{
    if (!record)
        return {};
    const auto render = [&](int fieldId) {
        const CCmnRegField* field = FieldsSettings().FindField(fieldId);
        return CmnRegRenderValue(
            record->Value(fieldId, ECmnDataType::String), field ? field->conf : CCmnRegFieldConf(),
            {ECmnRegFieldFormat::PlainText | ECmnRegFieldFormat::Html, ECmnRegMultilineMode::JoinLines});
    };
    const CCmnRegFieldText title = render(kBioTitleField);
    const CCmnRegFieldText suffix = m_nameFormat.includeSuffix ? render(kBioNameSuffixField) : CCmnRegFieldText();

    QStringList words{title.plainText, record->name, suffix.plainText};
    words.removeAll(QString());
    const CCmnHtmlList markup{Highlighted(title.html, m_nameFormat.titleHighlight), CCmnHtml::FromText(record->name),
                              suffix.html};
    return {words.join(' '), CmnJoinNonEmpty(markup, CCmnHtml::FromText(" ")), formats};
}
