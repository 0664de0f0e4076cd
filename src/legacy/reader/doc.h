#pragma once

#include "legacy/reader/reg.h"

#include <deque>

/// The part of a legacy file that follows its header: the registers.
class CBioLegacyDataImport_RegDoc
{
public:
    int RegCount() const { return int(m_registers.size()); }
    /// Every document that was read has contacts and animals; whether it has others, RegCount() tells.
    CBioLegacyDataImport_Reg& GetReg(EBioLegacyEntType type) { return m_registers.at(std::size_t(type)); }

protected:
    /// Reads the registers that the current configuration has.
    bool Read(CBioLegacyDataImport_Archive& archive);

private:
    bool ReadRegisters(CBioLegacyDataImport_Archive& archive);

    std::deque<CBioLegacyDataImport_Reg> m_registers;
};

/// One data file of Orvanel or Quenmark.
class CBioLegacyDataImport_OvDoc : public CBioLegacyDataImport_RegDoc
{
public:
    /// Reads the whole file, and leaves the configuration flags describing it. After a failure the document is of no
    /// use.
    bool Read(CBioLegacyDataImport_Archive& archive);
};

/// Reads the file on the open device. Returns an error text, or nothing. What the file holds decides which product it
/// is read as, not its extension.
[[nodiscard]] QString BioLegacyDataImport_OpenDoc(CBioLegacyDataImport_OvDoc& doc, QIODevice& device);
