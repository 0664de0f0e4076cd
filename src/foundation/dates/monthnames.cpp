#include "foundation/dates/monthnames.h"

#include <span>

namespace {

struct SMonthName
{
    const char* full;
    const char* brief;
};

// clang-format off
constexpr SMonthName kGregorianNames[] = {
    {"January", "Jan"}, {"February", "Feb"}, {"March", "Mar"}, {"April", "Apr"}, {"May", "May"}, {"June", "Jun"},
    {"July", "Jul"}, {"August", "Aug"}, {"September", "Sep"}, {"October", "Oct"}, {"November", "Nov"},
    {"December", "Dec"}};

// The spellings of months 11 and 13 are unusual, but texts that were written with them must still read.
constexpr SMonthName kFrenchNames[] = {
    {"Vendemiaire", "Vend"}, {"Brumaire", "Brum"}, {"Frimaire", "Frim"}, {"Nivose", "Nivo"}, {"Pluviose", "Pluv"},
    {"Ventose", "Vent"}, {"Germinal", "Germ"}, {"Floreal", "Flor"}, {"Prairial", "Prai"}, {"Messidor", "Mess"},
    {"Thermindor", "Ther"}, {"Fructidor", "Fruc"}, {"Jour Complementairs", "Comp"}};

constexpr SMonthName kHebrewNames[] = {
    {"Tishri", "Tsh"}, {"Cheshvan", "Csh"}, {"Kislev", "Ksl"}, {"Tevet", "Tvt"}, {"Shevat", "Shv"}, {"Adar", "Adr"},
    {"AdarSheni", "Ads"}, {"Nisan", "Nsn"}, {"Iyar", "Iyr"}, {"Sivan", "Svn"}, {"Tammuz", "Tmz"}, {"Av", "Aav"},
    {"Elul", "Ell"}};
// clang-format on

std::span<const SMonthName> NamesOf(ECmnCalendar calendar)
{
    switch (calendar) {
    case ECmnCalendar::French: return kFrenchNames;
    case ECmnCalendar::Hebrew: return kHebrewNames;
    default: return kGregorianNames;
    }
}

/// The names as the names looked up are written: in upper case, without spaces.
struct SUpperCaseNames
{
    QStringList full;
    QStringList brief;
};

SUpperCaseNames UpperCaseNames(std::span<const SMonthName> names)
{
    SUpperCaseNames upper;
    for (const SMonthName& name : names) {
        upper.full << QString(name.full).toUpper().remove(' ');
        upper.brief << QString(name.brief).toUpper().remove(' ');
    }
    return upper;
}

/// Made once: a table's date cells are many, and each may be looked up in every month.
const SUpperCaseNames& UpperCaseNamesOf(ECmnCalendar calendar)
{
    static const SUpperCaseNames gregorian = UpperCaseNames(kGregorianNames);
    static const SUpperCaseNames french = UpperCaseNames(kFrenchNames);
    static const SUpperCaseNames hebrew = UpperCaseNames(kHebrewNames);
    switch (calendar) {
    case ECmnCalendar::French: return french;
    case ECmnCalendar::Hebrew: return hebrew;
    default: return gregorian;
    }
}

} // namespace

QString CmnCalendarMonthName(ECmnCalendar calendar, int month, bool full)
{
    if (month == 0)
        return {};
    const auto names = NamesOf(calendar);
    if (month < 0 || month > std::ssize(names))
        return "?";
    return full ? names[month - 1].full : names[month - 1].brief;
}

void CmnCalendarMonthNames(ECmnCalendar calendar, int month, QString& shortName, QString& fullName)
{
    shortName = CmnCalendarMonthName(calendar, month, false);
    fullName = CmnCalendarMonthName(calendar, month, true);
}

QString CmnGregorianMonthName(int month, bool full)
{
    return CmnCalendarMonthName(ECmnCalendar::Gregorian, month, full);
}

QString CmnFrenchMonthName(int month, bool full)
{
    return CmnCalendarMonthName(ECmnCalendar::French, month, full);
}

QString CmnHebrewMonthName(int month, bool full)
{
    return CmnCalendarMonthName(ECmnCalendar::Hebrew, month, full);
}

int CmnCalendarMonthFromName(ECmnCalendar calendar, const QString& name, bool whole, bool full)
{
    const bool byPrefix = !whole && calendar != ECmnCalendar::Hebrew;
    const SUpperCaseNames& upper = UpperCaseNamesOf(calendar);
    const QStringList& names = full && !byPrefix ? upper.full : upper.brief;
    for (qsizetype month = 1; month <= names.size(); ++month) {
        const QString& known = names[month - 1];
        if (byPrefix ? name.startsWith(known) : name == known)
            return int(month);
    }
    return 0;
}

int CmnGregorianMonthFromName(const QString& name, bool whole, bool full)
{
    return CmnCalendarMonthFromName(ECmnCalendar::Gregorian, name, whole, full);
}

int CmnFrenchMonthFromName(const QString& name, bool whole, bool full)
{
    return CmnCalendarMonthFromName(ECmnCalendar::French, name, whole, full);
}

int CmnHebrewMonthFromName(const QString& name, bool full)
{
    return CmnCalendarMonthFromName(ECmnCalendar::Hebrew, name, true, full);
}
