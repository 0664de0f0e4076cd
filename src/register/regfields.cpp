// The labels of a register's fields, and their values as text.

#include "register/reg.h"

QList<int> CCmnReg::InbuiltFieldIds() const
{
    QList<int> ids = KeyFieldIds();
    for (const CCmnRegField& field : m_fieldsSettings.ComputedSystemFields())
        ids.append(field.id);
    for (const CCmnRegField& field : m_fieldsSettings.StoredSystemFields())
        ids.append(field.id);
    return ids;
}

QString CCmnReg::FieldLabel(int fieldId, bool preset) const
{
    if (fieldId < 0)
        return InbuiltFieldLabel(fieldId, preset);
    return m_fieldsSettings.UserFields().IndexToName(m_fieldsSettings.UserFieldIndexFromId(fieldId));
}

int CCmnReg::FieldLabelToID(const QString& label, bool preset) const
{
    // Compared as the markup does, which knows the labels in upper case only.
    const QString wanted = label.toUpper();
    for (const int fieldId : InbuiltFieldIds() + m_fieldsSettings.FormFieldOrder()) {
        if (!wanted.isEmpty() && FieldLabel(fieldId, preset).toUpper() == wanted)
            return fieldId;
    }
    return 0;
}

CCmnRegFieldText CCmnReg::RenderRecordField(int recNo, int fieldId, const CCmnRegFieldRendition& rendition) const
{
    const CCmnRegRecord* record = FindRecord(recNo);
    if (!record)
        return {};
    if (fieldId == kCmnRegIdField)
        return CmnRegRenderValue(recNo, CCmnRegFieldConf(ECmnRegFieldType::Integer), rendition);
    if (const CCmnRegField* field = FindStoredField(fieldId))
        return CmnRegRenderValue(record->Value(fieldId, field->conf.ValueKind()), field->conf, rendition);
    return RenderDerivedField(*record, fieldId, rendition);
}

QHash<QString, CCmnRegFieldText> CCmnReg::RenderRecordFields(int recNo, const QList<int>& fieldIds,
                                                             ECmnRegFieldFormats formats,
                                                             ECmnRegMultilineMode multiline) const
{
    QHash<QString, CCmnRegFieldText> texts;
    for (const int fieldId : fieldIds) {
        const QString label = FieldLabel(fieldId).toUpper();
        if (label.isEmpty())
            continue;
        const CCmnRegFieldText text = RenderRecordField(recNo, fieldId, {formats, multiline});
        if (!texts.contains(label) || FieldLabelToID(label) == fieldId)
            texts.insert(label, text);
        if (fieldId < 0)
            texts.insert('#' + FieldLabel(fieldId, true).toUpper(), text);
    }
    return texts;
}

QList<CCmnExportDataStyle> CCmnReg::ExportDataStyles(const QList<int>& fieldIds) const
{
    QList<CCmnExportDataStyle> styles;
    for (const int fieldId : fieldIds) {
        if (fieldId == kCmnRegIdField)
            styles.append({ECmnExportDataKind::Integer});
        else if (const CCmnRegField* field = FindStoredField(fieldId))
            styles.append(CmnRegExportStyle(field->conf));
        else if (InbuiltFieldIds().contains(fieldId))
            styles.append(DerivedFieldStyle(fieldId));
        else
            styles.append({ECmnExportDataKind::NotExportable});
    }
    return styles;
}

QList<CCmnExportDatum> CCmnReg::ExportDataRow(int recNo, const QList<int>& fieldIds,
                                              const QList<CCmnExportDataStyle>& styles) const
{
    QList<CCmnExportDatum> cells(fieldIds.size());
    const CCmnRegRecord* record = FindRecord(recNo);
    for (qsizetype column = 0; record && column < fieldIds.size(); ++column) {
        const int fieldId = fieldIds[column];
        if (fieldId == kCmnRegIdField)
            cells[column] = {QString::number(recNo), QString::number(recNo)};
        else if (const CCmnRegField* field = FindStoredField(fieldId))
            cells[column] =
                CmnRegExportValue(record->Value(fieldId, field->conf.ValueKind()), field->conf, styles.value(column));
        else
            cells[column] = ExportDerivedField(*record, fieldId);
    }
    return cells;
}

std::unique_ptr<CCmnRegBatch> CCmnReg::BeginBatch(const QList<int>&, ECmnRegBatchRecords, CCmnProgressDialog*) const
{
    return std::make_unique<CCmnRegBatch>();
}

QString CCmnReg::InbuiltFieldLabel(int fieldId, bool) const
{
    return fieldId == kCmnRegIdField ? "ID" : QString();
}

CCmnRegFieldText CCmnReg::RenderDerivedField(const CCmnRegRecord&, int, const CCmnRegFieldRendition&) const
{
    return {};
}

CCmnExportDatum CCmnReg::ExportDerivedField(const CCmnRegRecord& record, int fieldId) const
{
    const QString text = RenderDerivedField(record, fieldId, {}).plainText;
    return {text, text};
}

const CCmnRegField* CCmnReg::FindStoredField(int fieldId) const
{
    return m_fieldsSettings.IsComputedField(fieldId) ? nullptr : m_fieldsSettings.FindField(fieldId);
}
