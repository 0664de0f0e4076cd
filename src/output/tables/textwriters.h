#pragma once

#include "foundation/textfiles/textfile.h"
#include "output/outputfile.h"
#include "output/tables/controller.h"
#include "output/wizards/choice.h"

#include <optional>

class QTextCodec;

/// The base of the controllers that write a text file. After a failure there is no partial file, and an earlier file
/// of that name stays as it was.
class CCmnExportTableController_TextFile : public CCmnExportTableController
{
public:
    using CCmnExportTableController::CCmnExportTableController;
    ~CCmnExportTableController_TextFile() override { Close(); }

    [[nodiscard]] bool Open(const QString& fileName, const CCmnImportExportTextEncodingBase& encoding);
    /// Whether the whole table has reached the file.
    bool Close();
    /// Whether the character set lacked some of the characters written, which is no failure.
    bool HasLostCharacters() const { return m_lostCharacters; }

protected:
    void WriteLine(const QString& text);
    QIODevice* Device() const { return m_file->Device(); }

private:
    std::optional<CCmnOutputFile> m_file;
    CCmnTextFileWriter m_writer;
    const QTextCodec* m_codec = nullptr;
    bool m_lostCharacters = false;
};

class CCmnExportTableController_CSV : public CCmnExportTableController_TextFile
{
public:
    using CCmnExportTableController_TextFile::CCmnExportTableController_TextFile;

    [[nodiscard]] bool Open(const QString& fileName, const CCmnImportExportTextEncodingBase& encoding,
                            const CCmnImportExportCSVFormatBase& format);

    void RowHeading(const QString& text) override;
    void StartHeader() override { m_fields.clear(); }
    void ColumnHeading(const CCmnExportDataStyle&, const QString& text) override { m_fields << text; }
    void EndHeader() override;
    void StartRow() override { m_fields.clear(); }
    void Data(const CCmnExportDataStyle& style, const CCmnExportDatum& datum) override;
    void EndRow() override { WriteLine(CmnCSVJoinLine(m_format, m_fields)); }

private:
    CCmnCSVFormat m_format;
    QStringList m_fields;
};

/// Writes HTML 4.01 that declares itself UTF-8, the encoding to open it with.
class CCmnExportTableController_HTML : public CCmnExportTableController_TextFile
{
public:
    using CCmnExportTableController_TextFile::CCmnExportTableController_TextFile;

    void Start(bool rowHeadings, int rows, int columns) override;
    void RowHeading(const QString& text) override { m_texts << text; }
    void StartHeader() override { m_texts.clear(); }
    void ColumnHeading(const CCmnExportDataStyle&, const QString& text) override { m_texts << text; }
    void EndHeader() override { WriteRow("th", {}); }
    void StartRow() override { m_texts.clear(); }
    void Data(const CCmnExportDataStyle&, const CCmnExportDatum& datum) override { m_texts << datum.displayText; }
    void EndRow() override { WriteRow("td", "&nbsp;"); }
    void End() override { WriteLine("</table></body></html>"); }

private:
    void WriteRow(const QString& tag, const QString& emptyCell);

    QStringList m_texts;
};
