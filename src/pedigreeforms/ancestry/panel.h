#pragma once

#include "analysis/ancestors.h"
#include "breeding/sex.h"
#include "pedigreeforms/ancestry/celltheme.h"
#include "pedigreeforms/grabs.h"

/// The grab of an ancestor cell, whose look and template depend on its position.
class CBioRegAncestryPanelCellBoxGrab : public CBioRegThemedFormIndividualBoxGrab
{
public:
    CBioRegAncestryPanelCellBoxGrab(int generationCount, int generation);

    void GrabFromTheme(const SCmnThemeSource& source, const QString& cellDataKey) override;

protected:
    CCmnThemeReaders Readers(const SCmnThemeSource& source, const QString& cellLayoutKey,
                             const CCmnThemedFormConfig& config) const override;

private:
    int m_generationCount;
    int m_generation;
};

/// What an ancestor cell stands for.
struct SBioAncestorCell
{
    int panelId = 0;
    /// 0 for the parents.
    int generation = 0;
    /// Male for a sire, female for a dam.
    EBioSex sex = EBioSex::Unknown;
    /// Bit k is set when the line to this cell passes through a sire in generation k.
    int pathCode = 0;
    /// The animal shown, and the one whose parent it is; 0 for none.
    int recNo = 0;
    int childRecNo = 0;
};

// The detail that goes with a changed cell layout or cell data element. A generation, from 0, concerns only its cells.

/// The settings of the current generation count changed. They include the gap between the cells.
constexpr int kBioSpecificGensDetail = -1;
/// Anything else changed.
constexpr int kBioAllCellsDetail = -2;

/// The ancestors of one animal or one pair: a column for each generation, with a cell for each ancestor, sires above
/// dams. The panel builds its boxes inside a box of the form, which owns both.
class CBioRegAncestryPanel
{
public:
    CBioRegAncestryPanel(CCmnThemedForm& form, CCmnFormBox& box, const SBioPanelKeys& keys,
                         const SCmnThemeSource& source, int generationCount, const CCmnFormBoxPropSplit& columns);

    /// That of the box which holds the panel.
    int Id() const { return m_id; }

    // These show at the next Refresh().
    /// Does nothing for the unknown sex.
    void SetGen0Ancestor(EBioSex side, int recNo);
    void SetGen0Sire(int recNo) { SetGen0Ancestor(EBioSex::Male, recNo); }
    void SetGen0Dam(int recNo) { SetGen0Ancestor(EBioSex::Female, recNo); }
    void SetGen0Ancestors(int sire, int dam);
    /// Lets the cell of each next unknown ancestor invite a click.
    void SetPromptsAllowed(bool allowed) { m_promptsAllowed = allowed; }

    /// Follows both lines through the register and fills every cell.
    void Refresh(const CBioReg& reg, EBioAncestorHighlight highlight);

    /// As the form's operation of that name.
    bool ApplyThemeElt(const CBioReg& reg, const QString& key, const SCmnThemeSource& source, const QVariant& detail);
    void ApplyCellGrabs();

    std::optional<SBioAncestorCell> FindCell(int boxId) const;
    /// The generation whose column the box is.
    std::optional<int> FindGenBox(int boxId) const;

private:
    struct CNode
    {
        CCmnFormBox* box;
        int generation;
        /// From the top of its column.
        int index;
        CBioRegAncestryPanelCellBoxGrab grab;
        int recNo = 0;

        EBioSex Sex() const { return index % 2 == 0 ? EBioSex::Male : EBioSex::Female; }
    };

    void AddGeneration(CCmnFormBox& panelBox, int generation, const CCmnMetric& gap);
    /// Null in generation 0.
    const CNode* ChildOf(const CNode& node) const;
    void TraceLines(const CBioReg& reg);
    QHash<int, QString> HighlightColours(const CBioReg& reg, EBioAncestorHighlight highlight) const;
    void FillCell(CNode& node, const CBioReg& reg, const QString& highlightColour);

    CCmnThemedForm& m_form;
    int m_id;
    SBioPanelKeys m_keys;
    int m_generationCount;
    QList<int> m_genBoxIds;
    /// Generation by generation, each from the top.
    std::vector<CNode> m_nodes;
    bool m_promptsAllowed = true;
};
