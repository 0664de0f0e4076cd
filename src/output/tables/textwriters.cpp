#include "output/tables/textwriters.h"

#include "foundation/html/html.h"
#include "foundation/text/fill.h"

#include <QTextCodec>

bool CCmnExportTableController_TextFile::Open(const QString& fileName, const CCmnImportExportTextEncodingBase& encoding)
{
    m_codec = CmnTextCodecForEncodingName(encoding.Chosen().charset);
    if (m_file.emplace(fileName).Open())
        RecordError(m_writer.Open(encoding.Chosen(), Device()));
    else
        RecordError(CmnFill("Cannot open file '%1' for writing: %2", QDir::toNativeSeparators(fileName),
                            m_file->ErrorString()));
    return !HasError();
}

bool CCmnExportTableController_TextFile::Close()
{
    if (m_file && !HasError() && !m_file->Commit())
        RecordError(m_file->ErrorString());
    m_file.reset();
    return !HasError();
}

void CCmnExportTableController_TextFile::WriteLine(const QString& text)
{
    if (!m_file || HasError())
        return;
    RecordError(m_writer.WriteText(text));
    m_lostCharacters = m_lostCharacters || !m_codec->canEncode(text);
}

bool CCmnExportTableController_CSV::Open(const QString& fileName, const CCmnImportExportTextEncodingBase& encoding,
                                         const CCmnImportExportCSVFormatBase& format)
{
    m_format = format.Chosen();
    return CCmnExportTableController_TextFile::Open(fileName, encoding);
}

void CCmnExportTableController_CSV::RowHeading(const QString& text)
{
    if (m_format.header)
        m_fields << text;
}

void CCmnExportTableController_CSV::EndHeader()
{
    if (m_format.header)
        EndRow();
}

void CCmnExportTableController_CSV::Data(const CCmnExportDataStyle& style, const CCmnExportDatum& datum)
{
    m_fields << (style.IsNumeric() ? datum.value : datum.displayText);
}

void CCmnExportTableController_HTML::Start(bool, int, int)
{
    WriteLine(R"(<!DOCTYPE HTML PUBLIC
  "-//W3C//DTD HTML 4.01//EN"
  "http://www.w3.org/TR/html4/strict.dtd">
<html><head><meta http-equiv="Content-Type" content="text/html;charset=utf-8" /></head><body><table border='1'>)");
}

void CCmnExportTableController_HTML::WriteRow(const QString& tag, const QString& emptyCell)
{
    QString line = "<tr>";
    for (const QString& text : std::as_const(m_texts))
        line += CmnFill("<%1>%2</%1>", tag, text.isEmpty() ? emptyCell : CCmnHtml::FromText(text).ToString());
    WriteLine(line + "</tr>");
}
