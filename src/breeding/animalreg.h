#pragma once

#include "analysis/inbreedingsettings.h"
#include "analysis/population.h"
#include "breeding/animalrecord.h"
#include "breeding/checkoptions.h"
#include "breeding/nameformat.h"
#include "register/reg.h"

#include <QMultiHash>

class CBioImportCols;
class CBioInbreedingPass;
class CCmnCSVFormat;
class CCmnProgressDialog;
class CCmnTextEncoding;
class CCmnTextFileReader;
struct SBioImportHeaderDecision;
struct SBioImportRowsRecord;
struct SBioImportSkippedLines;
class QPoint;
class QWidget;

enum class EBioIndex { All = 0, Males = 1, Females = 2, UnknownSex = 3 };

/// The breeder's animals. It holds whatever an import brings, parents of the wrong sex and loops included, and every
/// walk ends on those; but a parent is always either unknown or an animal of the register.
class CBioReg : public CCmnReg
{
    Q_OBJECT

public:
    /// An offspring of a pair that is in the register, unannounced, for as long as this lives: to be rendered.
    class CDummyParentRecord
    {
    public:
        CDummyParentRecord(const CBioReg& reg, int sire, int dam);
        CDummyParentRecord(const CDummyParentRecord&) = delete;
        CDummyParentRecord& operator=(const CDummyParentRecord&) = delete;
        ~CDummyParentRecord() { m_reg.RemoveUnindexedRecord(m_id); }

        int Id() const { return m_id; }

    private:
        CBioReg& m_reg;
        int m_id;
    };

    explicit CBioReg(const CCmnRegFieldsSettings& settings);

    /// Removes the animals and restores the default inbreeding settings and name format. The fields stay.
    void Reset();
    void Write(QDataStream& stream) const;
    /// Replaces the animals. Failure marks the stream and leaves none.
    void Read(QDataStream& stream);
    /// Replaces the animals and the user fields by those of a table of delimited text, and adds to `messages` what it
    /// left out. The table's lines are read from `lines`, open at the first in `encoding`. The header line and the
    /// titles above it stand where `header` decided them, and the lines that hold no animal though they read as rows
    /// are those of `skipped`. The rows are taken and their parents linked as `rows` records it, where it fits the rows
    /// read, and else as the import decides them itself. Returns an error text; once reading has begun, a failure
    /// leaves no animals. `progress` may be null. Defined in the tableimport layer.
    [[nodiscard]] QString ImportTable(CCmnProgressDialog* progress, QStringList* messages,
                                      const CCmnRegUsageMask& usage, const CCmnTextEncoding& encoding,
                                      const CCmnCSVFormat& format, const SBioImportHeaderDecision& header,
                                      const SBioImportSkippedLines& skipped, const SBioImportRowsRecord& rows,
                                      const CBioImportCols& columns, CCmnTextFileReader& lines, int maxUserFields,
                                      const QString& maxUserFieldsNote);

    /// Null when no animal has that number.
    CBioRegRecord* FindRecord(int recNo) { return static_cast<CBioRegRecord*>(CCmnReg::FindRecord(recNo)); }
    const CBioRegRecord* FindRecord(int recNo) const
    {
        return static_cast<const CBioRegRecord*>(CCmnReg::FindRecord(recNo));
    }
    const CBioRegRecord* FindRecordConst(int recNo) const { return FindRecord(recNo); }
    /// Sets or, with 0, clears a parent. False when nothing changes, or when either animal does not exist.
    bool SetRecordParent(int childRecNo, EBioSex side, int parentRecNo);

    // These ask the user, in a window centred on `point` if that is given. They return 0 or false when nothing came of
    // it.
    int AddNewRecord(QWidget* parent, const QPoint* point, EBioSex sex);
    /// May return an existing animal of the name that the user entered. The caller makes it a parent.
    int AddNewParentRecord(QWidget* parent, const QPoint* point, EBioSex side);
    bool EditRecord(QWidget* parent, const QPoint* point, const QString& title, int recNo, const QString& tabName = {});
    int SelectRecord(QWidget* parent, const QPoint& point, int preselected, EBioSex sexFilter) const;
    /// `question` is plain text, with %1 for the word for an animal and %2 for its name. With a message id other than 0
    /// the answer can be remembered.
    bool DeleteRecord(QWidget* parent, const QPoint* point, int recNo, const QString& title, int messageId,
                      const QString& question);

    CCmnRegIndex* IndexByType(EBioIndex type) const { return Index(int(type)); }
    /// 0 when the index is empty.
    int FirstRecordInIndex(EBioIndex type) const { return IndexByType(type)->RecordIdAt(0); }

    const CBioPop& Population() const { return m_population; }
    /// Ends bulk loading, along with RebuildIndexes(). A parent number that names no animal becomes unknown.
    void RebuildPopulation();
    /// Ascending.
    QList<int> Children(int recNo) const;
    /// Every descendant once, in no particular order.
    QList<int> Offspring(int recNo, bool includeSelf) const;
    /// A fraction, from the record's own sire and dam, over the generations of the inbreeding settings.
    double Inbreeding(const CBioRegRecord& record) const;
    /// With the inbreeding among the fields, each pair's figure is worked out once; for all records, the figures of
    /// the animals whose ancestry lies within the generation limit and holds no loop come from one run over all.
    [[nodiscard]] std::unique_ptr<CCmnRegBatch> BeginBatch(const QList<int>& fieldIds, ECmnRegBatchRecords records,
                                                           CCmnProgressDialog* progress) const override;

    /// The bare name, or the title, name and suffix as the name format has them. Empty for no animal.
    QString RecordName(int recNo) const;
    QString RecordFullName(int recNo) const;

    /// One plain sentence for each problem.
    QStringList PedigreeProblemsForRecord(const SBioPedigreeCheckOptions& options, int recNo) const;
    QStringList PedigreeProblemsForParents(const SBioPedigreeCheckOptions& options, int sire, int dam) const;
    /// A warning (HTML) about words of the terminology that clash with each other or with user fields; or nothing.
    static QString CheckFieldNames(const CBioReg& reg, const CCmnRegFieldsSettings& settings);

    QList<int> KeyFieldIds() const override { return {kCmnRegIdField, kBioNameField}; }
    /// The field definitions that the register was made with, from which an import starts.
    const CCmnRegFieldsSettings& InitialFieldsSettings() const { return m_initialFieldsSettings; }
    const CBioInbreedingSettings& InbreedingSettings() const { return m_inbreedingSettings; }
    void SetInbreedingSettings(const CBioInbreedingSettings& settings) { m_inbreedingSettings = settings; }
    const CBioRegRecordNameFormat& NameFormat() const { return m_nameFormat; }
    void SetNameFormat(const CBioRegRecordNameFormat& format) { m_nameFormat = format; }

protected:
    std::shared_ptr<CCmnRegRecord> CreateRecord() const override { return std::make_shared<CBioRegRecord>(); }
    bool IsInIndex(int number, const CCmnRegRecord& record) const override;
    void OnRecordStored(int recNo, const CCmnRegRecord* after) override;
    QList<ECmnRegNotification> ChangesBetween(const CCmnRegRecord& before, const CCmnRegRecord& after) const override;
    QString InbuiltFieldLabel(int fieldId, bool preset) const override;
    CCmnRegFieldText RenderDerivedField(const CCmnRegRecord& record, int fieldId,
                                        const CCmnRegFieldRendition& rendition) const override;
    CCmnExportDatum ExportDerivedField(const CCmnRegRecord& record, int fieldId) const override;
    CCmnExportDataStyle DerivedFieldStyle(int fieldId) const override;

private:
    class CInbreedingBatch;

    void LinkParents(int recNo, CBioRegRecord& record);
    CCmnRegFieldText RenderFullName(const CBioRegRecord* record, ECmnRegFieldFormats formats) const;

    CCmnRegFieldsSettings m_initialFieldsSettings;
    CBioInbreedingSettings m_inbreedingSettings;
    CBioRegRecordNameFormat m_nameFormat;
    CBioPop m_population;
    mutable std::optional<QMultiHash<int, int>> m_childrenByParent;            ///< Built on first use after a change.
    mutable std::vector<std::weak_ptr<CBioInbreedingPass>> m_inbreedingPasses; ///< Each while its batch lives.
};
