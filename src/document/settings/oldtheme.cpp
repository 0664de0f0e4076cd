#include "document/settings/oldtheme.h"

#include "breeding/terminology.h"
#include "forms/themes/genericdata.h"
#include "forms/themes/genericlayout.h"
#include "foundation/text/fill.h"
#include "pedigreeforms/ancestry/celltheme.h"

namespace {

/// A box has the elements "<stem>LAYOUT" and "<stem>DATA".
struct SOldBox
{
    const char* oldStem;
    const char* stem;
    const char* text = nullptr; ///< %1, %2 and %3 are the preset words for name, sire and dam.
    bool ancestorCells = false; ///< Its two elements are of the kinds for ancestor cells.
};

constexpr SOldBox kBoxes[] = {
    {"BIO-REGRECORDANIPED-RIGHTHEADERORNAMENT-", "CMN-RIGHTHEADERORNAMENT-"},
    {"BIO-REGRECORD-LEFTHEADERORNAMENT-", "CMN-LEFTHEADERORNAMENT-"},
    {"BIO-REGRECORDANICOVERSHEET-TITLE-", "COVERSHEET-TITLE-",
     "{S 120}Pedigree Of{/S}\n{S 150}[#%1]{/S}\n{S 50}[$b * L]{/S}"},
    {"BIO-REGRECORDANICOVERSHEET-REVERSE-", "COVERSHEET-REVERSE-", "Click to edit reverse (back page) text\n[$ * T]"},
    {"BIO-REGRECORDANICOVERSHEET-FLAP-", "COVERSHEET-FLAP-", "Click to edit inside flap text\n[$ * T]"},
    {"BIO-REGRECORDANICOVERSHEET-SUBJECTPIC-", "COVERSHEET-PIC-"},
    {"BIO-REGRECORDANIPED-TOPLEVEL-", "PEDIGREE-ROOT-"},
    {"BIO-REGRECORDANIPED-TITLE-", "PEDIGREE-TITLE-", "Pedigree Of\n{S 120}[#%1]{/S}\n{S 40}[$b * L]{/S}"},
    {"PEDIGREE-DETAILS-", "PEDIGREE-DETAILS-", "[$b * T]"},
    {"BIO-REGRECORDANIPED-ANC-TABLE", "PEDIGREE-ANCESTORSPANEL0-"},
    {"BIO-REGRECORDANIPED-ANC-CELL", "PEDIGREE-ANCESTORSPANEL0-CELL", nullptr, true},
    {"BIO-REGRECORDANIPED-SUBJECTPIC-", "PEDIGREE-PIC-"},
    {"BIO-REGRECORDANIPED-LEFTFOOTERORNAMENT-", "PEDIGREE-LEFTFOOTERORNAMENT-",
     "I certify this pedigree to be true.  Signed: ......................"},
    {"BIO-REGRECORDTRIALMATING-TOPLEVEL-", "TRIALMATING-ROOT-"},
    {"BIO-REGRECORDTRIALMATING-TITLE-", "TRIALMATING-TITLE-",
     "{S 120}Trial Mating Of{/S}\n{S 150}[#%2]{/S}\nx\n{S 150}[#%3]{/S}\n{S 50}[$b * L]{/S}"},
    {"BIO-REGRECORDTRIALMATING-ANC-TABLE", "TRIALMATING-ANCESTORSPANEL0-"},
    {"BIO-REGRECORDTRIALMATING-ANC-CELL", "TRIALMATING-ANCESTORSPANEL0-CELL", nullptr, true},
    {"BIO-REGRECORDTRIALMATING-SIREPIC-", "TRIALMATING-SIREPIC-"},
    {"TRIALMATING-SIREDETAILS-", "TRIALMATING-SIREDETAILS-", "[#Name]:\n[$b * T]"},
    {"BIO-REGRECORDTRIALMATING-DAMPIC-", "TRIALMATING-DAMPIC-"},
    {"TRIALMATING-DAMDETAILS-", "TRIALMATING-DAMDETAILS-", "[#Name]:\n[$b * T]"},
};

const QString kLayout = "LAYOUT";
const QString kData = "DATA";

CCmnThemedFormBoxGenericLayout DefaultLayout(const SOldBox& box)
{
    CCmnThemedFormBoxGenericLayout layout;
    if (QLatin1String(box.stem) == QLatin1String("CMN-LEFTHEADERORNAMENT-"))
        layout.Set(CCmnFormBoxPropTextsize(QString(";24;")));
    return layout;
}

CCmnThemedFormBoxGenericData DefaultData(const SOldBox& box)
{
    if (!box.text)
        return {};
    const auto preset = [](EBioTerm term) { return BioTerm(term, EBioTermFlag::Preset); };
    return CCmnThemedFormBoxGenericData::FromText(
        CmnFill(box.text, preset(EBioTerm::Name), preset(EBioTerm::Sire), preset(EBioTerm::Dam)));
}

} // namespace

COldTheme::COldTheme()
{
    for (const char* key : {"CMN-DEFAULT", "CMN-HEADER", "CMN-FOOTER"})
        AddElt(std::make_unique<CCmnThemedFormBoxGenericLayoutElt>(key));
    for (const SOldBox& box : kBoxes) {
        if (box.ancestorCells) {
            AddElt(std::make_unique<CBioThemedFormWithAncestryPanelsCellLayoutElt>(box.oldStem + kLayout));
            AddElt(std::make_unique<CBioThemedFormWithAncestryPanelsCellDataElt>(box.oldStem + kData));
        } else {
            AddElt(std::make_unique<CCmnThemedFormBoxGenericLayoutElt>(box.oldStem + kLayout, DefaultLayout(box)));
            AddElt(std::make_unique<CCmnThemedFormBoxGenericDataElt>(box.oldStem + kData, DefaultData(box)));
        }
    }
}

CCmnTheme COldTheme::Converted() const
{
    COldTheme renamed = *this;
    const auto rename = [&](const SOldBox& box) {
        for (const QString& element : {kLayout, kData})
            renamed.RenameElt(box.oldStem + element, box.stem + element);
    };
    std::ranges::for_each(kBoxes, rename);

    CCmnTheme theme;
    for (const auto& elt : renamed)
        theme.AddElt(elt->Clone());
    return theme;
}

QDataStream& operator>>(QDataStream& stream, COldTheme& theme)
{
    if (!theme.ReadFromStream(stream, COldTheme()) || !CmnReadHeader(stream, ECmnStreamTag::OldThemeTrailer, 0))
        CmnRefuse(stream);
    return stream;
}

bool ReadOldThemes(const QByteArray& bytes, CCmnThemes& themes)
{
    TCmnNamedItemsSet<COldTheme> old;
    if (!old.FromByteArray(bytes))
        return false;
    themes = {};
    themes.SetDefaultItem(old.DefaultItem().Converted());
    for (const auto [name, theme] : old.Items().asKeyValueRange())
        themes.Add(name, theme.Converted());
    return true;
}
