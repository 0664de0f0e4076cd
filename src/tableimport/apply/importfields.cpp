#include "tableimport/apply/importfields.h"

#include "breeding/animalreg.h"
#include "foundation/application/appinfo.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "register/fieldnames.h"

namespace {

ECmnRegFieldType FieldType(EBioImportColDataType type)
{
    switch (type) {
    case EBioImportColDataType::Date: return ECmnRegFieldType::Date;
    case EBioImportColDataType::Integer: return ECmnRegFieldType::Integer;
    case EBioImportColDataType::Number: return ECmnRegFieldType::Number;
    default: return ECmnRegFieldType::Text;
    }
}

/// New user fields, which the layouts receive in the order of their creation.
class CFieldCollector
{
public:
    explicit CFieldCollector(const CBioReg& reg)
        : m_reg(reg), m_fields(reg.InitialFieldsSettings().UserFields()),
          m_lastId(CCmnRegFieldsSettings::HighestUserFieldId(m_fields))
    {}

    int Count() const { return m_fields.Count(); }

    /// Returns the field's id.
    int Add(const QString& label, EBioImportColDataType type, const CCmnRegUsageMask& usage)
    {
        const QString wanted = label.isEmpty() ? CmnFill("User%1", ++m_unlabelled) : label;
        m_fields.Add(CmnRegUniqueFieldName(m_reg, m_fields, wanted),
                     {++m_lastId, CCmnRegFieldConf(FieldType(type)), usage});
        m_layout.emplace_back().fieldId = m_lastId;
        return m_lastId;
    }

    CCmnRegFieldsSettings Settings() const
    {
        CCmnRegFieldsSettings settings = m_reg.InitialFieldsSettings();
        settings.SetUserFields(m_fields);
        settings.SetUserFieldLayoutInfo(m_layout);
        return settings;
    }

private:
    const CBioReg& m_reg;
    CCmnRegUserFields m_fields;
    QList<CCmnRegFieldsSettings::CUserFieldLayoutInfo> m_layout;
    int m_lastId;
    int m_unlabelled = 0;
};

} // namespace

SBioImportFields BioCreateImportFields(const CBioReg& reg, const CBioImportCols& cols, const CCmnRegUsageMask& usage,
                                       int maxUserFields)
{
    constexpr CCmnRegUsageMask kInputUsage{kCmnRegGeneralContext};
    const CCmnRegUsageMask columnUsage = usage | CCmnRegUsageMask{kCmnRegGeneralContext, kCmnRegSummaryContext};
    const int room = maxUserFields - int(cols.addidfield) - int(cols.addlinenumberfield);

    SBioImportFields result;
    CFieldCollector fields(reg);
    for (const CBioImportCols::CElt& column : cols.columns) {
        int& id = result.ids.byColumn.emplace_back(0);
        if (column.kind != EBioImportColKind::UserField)
            continue;
        if (fields.Count() >= room) {
            ++result.discardedColumns;
            continue;
        }
        const QString label = column.label.trimmed();
        id = fields.Add(label, column.dataType, columnUsage);
        if (!CmnFitsInDataFile(label))
            result.cutLabels << int(result.ids.byColumn.size() - 1);
    }
    if (cols.addidfield)
        result.ids.inputId = fields.Add("Input ID", EBioImportColDataType::Text, kInputUsage);
    if (cols.addlinenumberfield)
        result.ids.lineNumber = fields.Add("Input Line Number", EBioImportColDataType::Integer, kInputUsage);
    result.settings = fields.Settings();
    return result;
}

QStringList BioCutLabelsMessages(const CBioImportCols& cols, const QList<int>& positions)
{
    QStringList messages;
    for (const int position : positions)
        messages << CmnFill("Column %1, its label of %2 characters was cut to the %3 that a data file holds in one "
                            "text, and names its field so",
                            position + 1, CmnThousandsText64(cols.columns[position].label.trimmed().size()),
                            CmnThousandsText64(kCmnMostTextCharacters));
    return messages;
}

QString BioDiscardedColumnsMessage(int count, const QString& note)
{
    const QString discarded =
        count == 1 ? "1 input column was discarded" : CmnFill("%1 input columns were discarded", count);
    const QString message = CmnFill("The number of user defined fields exceeded the maximum allowed with %1;  %2.",
                                    CmnGetAppInfo().applicationTitle, discarded);
    return note.isEmpty() ? message : message + ' ' + note;
}
