#include "foundation/textfiles/textfile.h"
#include "support/files.h"
#include "support/printers.h"
#include "support/timing.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace {

QStringList ReadLines(QByteArray bytes, const CCmnTextEncoding& encoding)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextFileReader reader;
    EXPECT_EQ(reader.Open(encoding, &buffer), "");
    const QStringList lines = reader.ReadAllLines();
    EXPECT_EQ(reader.Error(), "");
    return lines;
}

class CUnreadableAfterOneBlock : public QBuffer
{
    qint64 readData(char* data, qint64 size) override { return pos() > 0 ? -1 : QBuffer::readData(data, size); }
};

} // namespace

TEST(TextEncoding, IsDeducedFromMarkAndLineEndings)
{
    const std::pair<const char*, const char*> cases[] = {
        {"efbbbf 61 0d0a 62 0d0a", "UTF-8,CRLF,1"},
        {"fffe 6100 0d00 6200", "UTF-16,CR,1"},
        {"feff 0061 000a", "UTF-16BE,LF,1"},
        {"6100 0d00 0a00 6200 0d00 0a00", "UTF-16LE,CRLF,0"},
        {"0061 000a 0062 000a", "UTF-16BE,LF,0"},
        {"61 00 62 0a 63 0a 64 0a", "LOCALE,LF,0"},
        {"61 0a 62 0d0a 63 0a", "LOCALE,LF,0"},
        {"61 0d0a 62 0a", "LOCALE,LOCALE,0"},
        {"61 0d0a 62 0d", "LOCALE,CRLF,0"},
        {"", "LOCALE,LOCALE,0"},
        {"61000000 0a000000 2c4e0000 0a000000", "UTF-32LE,LF,0"},
        {"00000061 0000000d 0000000a", "UTF-32BE,CRLF,0"},
        // UTF-32's marks begin with those of UTF-16.
        {"fffe0000 61000000 0a000000 62000000 0a000000", "UTF-32LE,LF,1"},
        {"0000feff 00000061 0000000a", "UTF-32BE,LF,1"},
        {"fffe 6100 0000 6200 0a00", "UTF-16,LF,1"},
        // A character whose low byte is zero, such as U+0100 and U+4E00, among the Latin ones.
        {"0001 2c00 5200 6500 7800 0a00 4200 6500 6c00 6c00 6100 0a00", "UTF-16LE,LF,0"},
        {"4e00 002c 0052 0065 0078 000a 0042 0065 006c 006c 0061 000a", "UTF-16BE,LF,0"},
        // Bytes that are no UTF-8: Windows-1252, or Mac Roman where lines end with CR alone.
        {"5a6f eb 0a 8a6f 0a", "windows-1252,LF,0"},
        {"5a6f 8e 0d 61 0d", "macintosh,CR,0"},
        {"c0af 0d0a", "windows-1252,CRLF,0"},
        {"eda080 0a", "windows-1252,LF,0"},
        // UTF-8, also where the bytes end within a character.
        {"5a6f c3ab 0a e282ac 0a e282", "LOCALE,LF,0"},
        {"efbbbf 5a6f eb 0a", "UTF-8,LF,1"},
    };
    for (const auto& [hex, expected] : cases) {
        CCmnTextEncoding encoding;
        encoding.FromByteArray(QByteArray::fromHex(hex));
        EXPECT_EQ(encoding.ToString(), expected) << hex;
    }
}

TEST(TextEncoding, Utf16WithoutAMark_IsFoundByItsLineEndsAndSeparators_ThoughMostCharactersAreChinese)
{
    // Few zero bytes: those of the separators, the line ends and a few digits.
    QString chinese = "番号,名前,父,母\r\n";
    for (int row = 1; row <= 40; ++row)
        chinese += QString("%1,花子太郎桜丸,龍之介鶴姫,雪姫黒王さくら\r\n").arg(row);
    // 一 (U+4E00) has a zero low byte: in many names, there are as many zeros on that side of the units as on the
    // other.
    QString kanji = "番号,名前,父,母\r\n";
    const QString names[] = {"一郎", "健一", "一二三", "誠一", "一一"};
    for (int row = 1; row <= 2000; ++row)
        kanji += QString("%1,%2,%3,%4\r\n").arg(row).arg(names[row % 5], names[(row + 1) % 5], names[(row + 2) % 5]);
    for (const QString& text : {chinese, kanji}) {
        const std::pair<QStringEncoder::Encoding, const char*> cases[] = {{QStringEncoder::Utf16LE, "UTF-16LE,CRLF,0"},
                                                                          {QStringEncoder::Utf16BE, "UTF-16BE,CRLF,0"}};
        for (const auto& [encoding, expected] : cases) {
            const QByteArray bytes = QStringEncoder(encoding)(text);
            CCmnTextEncoding deduced;
            deduced.FromByteArray(bytes.first(std::min<qsizetype>(bytes.size(), 10000)));
            EXPECT_EQ(deduced.ToString(), expected) << text.size();
            EXPECT_EQ(ReadLines(bytes, deduced).join("\r\n") + "\r\n", text) << expected;
        }
        // Eight-bit text holds no zero bytes, and a line end that is a unit of UTF-16 holds one.
        CCmnTextEncoding latin;
        latin.FromByteArray(QTextCodec::codecForName("Shift_JIS")->fromUnicode(text));
        EXPECT_FALSE(latin.charset.startsWith("UTF")) << qPrintable(latin.charset);
    }
    // Eight-bit lines padded with zeros, as fixed-width records are, hold line ends beside zeros on either side.
    QByteArray padded;
    for (int row = 1; row <= 40; ++row)
        padded += QByteArray::number(row) + ",Rex" + QByteArray(row % 5, '\0') + "\r\n";
    CCmnTextEncoding latin;
    latin.FromByteArray(padded);
    EXPECT_EQ(latin.charset, "LOCALE");
}

TEST(TextEncoding, WholeFile_DecidesWhatItsFirstBytesDoNot)
{
    const QByteArray first = QByteArray("ID,Name\r\n") + QByteArray(9990, 'x') + "\r\n";
    const std::pair<QList<QByteArray>, const char*> cases[] = {
        {{first, "1,Zo\xC3", "\xAB\r\n"}, "LOCALE,CRLF,0"},
        {{first, "1,Rex\r\n2,Zo\xEB\r\n"}, "windows-1252,CRLF,0"},
        {{"a\rb\r", "Zo\x8E\r\nc\r"}, "macintosh,CR,0"},
        {{"a\nb\n", "c\r\nd\r\ne\r\n"}, "LOCALE,CRLF,0"},
    };
    for (const auto& [blocks, expected] : cases) {
        CCmnTextEncodingScan scan;
        for (const QByteArray& block : blocks)
            scan.Add(block);
        EXPECT_EQ(scan.Result().ToString(), expected) << blocks.last().toHex().toStdString();
    }
    CCmnTextEncodingScan scan;
    scan.Add(first);
    scan.Add("1,Rex\r\n2,Zo\xEB\r\n3,\x8A\r\n");
    EXPECT_EQ(scan.FirstLineNotUtf8(), 4);
}

TEST(TextEncoding, LinesOfTwoCharacterSets_AreReadEachInItsOwn)
{
    // UTF-8 lines with accents, a Windows-1252 line, a line with a sequence cut short, and plain ASCII lines that
    // count for neither.
    const QByteArray first = QByteArray("ID,Name\n1,J\xC3\xBCrgen\n") + QByteArray(9990, 'x') + "\n";
    const QByteArray rest = "2,Ren\xE9"
                            "e\n3,Zo\xC3 cut\n4,S\xC3\xB8ren\n5,Rex\n6,\xE2\x82\xAC\n"
                            "7,\xC3\x91"
                            "and\xC3\xBA du Ch\xC3\xA2teau,Ren\xE9\xE2\x82";
    CCmnTextEncodingScan scan;
    scan.Add(first);
    scan.Add(rest);
    EXPECT_EQ(scan.Result().ToString(), "UTF-8/windows-1252,LF,0");
    const SCmnLineCharsets lines = scan.LineCharsets();
    EXPECT_EQ(std::tuple(lines.utf8Lines, lines.firstUtf8Line, lines.otherLines, lines.firstOtherLine),
              std::tuple(3, 2, 3, 4));
    // Within a line that is not UTF-8 throughout, its UTF-8 is read as such and only the other bytes so.
    EXPECT_EQ(ReadLines(first + rest, scan.Result()),
              QStringList({"ID,Name", "1,Jürgen", QString(9990, 'x'), "2,Renée", "3,ZoÃ cut", "4,Søren", "5,Rex", "6,€",
                           "7,Ñandú du Château,Renéâ‚"}));

    // Lines that end with CR alone: Mac Roman on the others.
    CCmnTextEncodingScan mac;
    const QByteArray macBytes = "a\r1,J\xC3\xBCrgen\r2,Zo\x8A J\xC3\xBCrgen\r";
    mac.Add(macBytes);
    EXPECT_EQ(mac.Result().ToString(), "UTF-8/macintosh,CR,0");
    EXPECT_EQ(ReadLines(macBytes, mac.Result()), QStringList({"a", "1,Jürgen", "2,Zoä Jürgen"}));

    // Without a UTF-8 line beyond ASCII, the whole file is Windows-1252 as before.
    CCmnTextEncodingScan latin;
    latin.Add("1,Rex\n2,Zo\xEB\n");
    EXPECT_EQ(latin.Result().charset, "windows-1252");
}

namespace {

QString Herd(const QString& heading, const QStringList& names)
{
    QString text = heading + "\r\n";
    for (int row = 1; row <= 200; ++row)
        text += QString("%1;%2 %1;;;%3\r\n").arg(row).arg(names[row % names.size()]).arg(row % 2 ? "m" : "f");
    return text;
}

/// A herd of 700 rows that repeats a few names, whose later names, with letters the others lack, first stand on the row
/// `from` and every fifth row after it, past the first screenful and past the first 10,000 bytes.
QString HerdWithLateNames(const QString& heading, const QStringList& names, const QStringList& later,
                          const QStringList& sexes, int from = 399)
{
    QString text = heading + "\r\n";
    for (int row = 1; row <= 700; ++row) {
        const bool pup = row % 2 == 0;
        const QString name =
            row >= from && row % 5 == 0 ? later[row * 7 % later.size()] : names[row * 7 % names.size()];
        text += QString("%1;%2 %1;%3;%4;%5\r\n")
                    .arg(row)
                    .arg(name, sexes[pup], pup && row > 20 ? QString::number(row - 20) : QString(),
                         pup && row > 21 ? QString::number(row - 21) : QString());
    }
    return text;
}

/// A Hungarian herd whose ő and ű first stand on line 401. By its letter pairs alone it could as well be Western.
QString HungarianHerd()
{
    return HerdWithLateNames("Szám;Név;Ivar;Apa;Anya",
                             {"Áfonya", "Ödön", "Tóbiás", "Bimbó", "Rózsa", "Csillag", "Virág", "Bársony", "Füles",
                              "Bogár", "Malac", "Kese", "Mese", "Daru"},
                             {"Győző", "Fűzfa", "Szőke", "Szellő", "Hűséges", "Kőris", "Tündér", "Előd"},
                             {"kan", "koca"});
}

} // namespace

TEST(TextEncoding, LettersOfTheWholeFile_ChooseACyrillicOrCentralEuropeanSet_AndWesternOnesStayWindowsLatin)
{
    const QString russian = Herd("Номер;Кличка;Отец;Мать;Пол", {"Зорька", "Буран", "Ласка", "Дружок", "Белка", "Гром"});
    const QString czech = Herd("Číslo;Jméno;Otec;Matka;Pohlaví", {"Čert", "Řepka", "Šárka", "Žofie", "Kuře", "Bětka"});
    const QString polish = Herd("Numer;Imię;Ojciec;Matka;Płeć", {"Łatka", "Żabka", "Gąska", "Kłębuszek", "Pączek"});
    // Its Ł, ą and ż are no letters in Windows-1252, whose letters of the rest could be Portuguese.
    const QString polishWithGerman =
        Herd("Numer;Imię;Ojciec;Matka;Płeć", {"Łatka", "Żabka", "Gąska", "Müller", "Pączek", "Kłębuszek"});
    // Few names, in which Windows-1252 reads ł, ś, ż and ą as ³, œ, ¿ and ¹.
    const QString polishFewNames =
        Herd("Numer;Imię;Ojciec;Matka;Płeć", {"Łatka", "Żabka", "Śnieżka", "Gąska", "Mruczek"});
    const QString hungarian = HungarianHerd();
    // Its õ reads as ő, and its other letters are those of Hungarian too; but Portuguese puts õ before e alone.
    const QString portugueseWithoutTilde =
        HerdWithLateNames("Numero;Nome;Pai;Mae;Sexo", {"Pérola", "Dália", "Lúcia", "Bolota", "Ruiva"},
                          {"Camões", "Falcões", "Gaviões"}, {"macho", "femea"});
    // Windows-1252 reads ă, ş and ţ as ã, º and þ, the letters of Western languages that put them elsewhere or have
    // none of the others; Ľ and Ť as ¼ and a control character that begin a word.
    const QStringList romanianNames = {"Doina", "Lupu", "Codru", "Mura", "Bella", "Mândra"};
    const QString romanian = HerdWithLateNames("Numar;Nume;Tata;Mama;Sex", romanianNames,
                                               {"Bălan", "Puşa", "Cătălina", "Fănică"}, {"mascul", "femela"});
    const QString romanianWithStefan = HerdWithLateNames("Numar;Nume;Tata;Mama;Sex", romanianNames,
                                                         {"Lăbuş", "Ştefan", "Bălan"}, {"mascul", "femela"});
    // The detector names no Cyrillic set for it.
    const QString russianWithFewNames =
        HerdWithLateNames("Номер;Кличка;Пол;Отец;Мать", {"Зорька", "Гром", "Дружок", "Ласка"},
                          {"Черныш", "Рыжик", "Шарик"}, {"бык", "тёлка"});
    // Its ą is š in ISO-8859-2, a letter of Czech and Slovak that Polish lacks.
    const QString polishWithFewLetters =
        HerdWithLateNames("Numer;Imie;Ojciec;Matka;Plec", {"Burek", "Mruczek", "Kropka", "Reks", "Azor"},
                          {"Gąska", "Łatka", "Mięta", "Wiórek"}, {"pies", "suka"}, 440);
    const QString slovak =
        HerdWithLateNames("Cislo;Meno;Otec;Matka;Pohlavie", {"Bodka", "Rexo", "Blesk", "Bella", "Cézar"},
                          {"Ľubka", "Ťapka", "Ľuboš", "Ťava"}, {"pes", "suka"}, 430);
    const QString western =
        Herd("Nummer;Name;Vater;Mutter;Geschlecht", {"Zoë", "Jürgen", "Françoise", "Søren", "Niño"});
    // A Western kennel whose imports from the East keep the letters that Windows-1252 has.
    const QString westernWithSlavic =
        Herd("Nr;Name;Vater;Mutter;Geschlecht", {"Müller", "Šárka", "Françoise", "Hélène", "Žaneta", "Señor"});
    // Western letters at the bytes where the Central European sets have others, such as ő for õ and đ for ð.
    const QString portuguese =
        Herd("Número;Nome;Pai;Mãe;Sexo", {"Simões", "João", "Leões", "Conceição", "Camões", "Estrela"});
    const QString icelandic =
        Herd("Númer;Nafn;Faðir;Móðir;Kyn", {"Blíða", "Mósa", "Dröfn", "Sóley", "Hrefna", "Jökull"});
    const QString estonian = Herd("Number;Nimi;Isa;Ema;Sugu", {"Mõmmi", "Põder", "Jüri", "Sõber", "Tõnu", "Lõvi"});
    const QString french = Herd("Numéro;Nom;Père;Mère;Sexe", {"Mûre", "Bûche", "Hélène", "Éclair", "Flûte", "Château"});
    // Its è and ø are č and ř in Windows-1250, all of them Czech letters.
    const QString frenchAndNorwegian =
        Herd("Nr;Nom;Père;Mère;Sexe", {"Hélène", "Søren", "Bjørn", "Mosè", "Renée", "Gjøa"});
    // Signs beside numbers, which Windows-1250 reads as the letters ľ and ł.
    const QString frenchWithSigns = Herd("Nr;Nom;Père;Mère;Sexe", {"Café", "René 1¾", "Désirée", "Zoé m³", "Chloé"});
    // A thousand rows of one name with é, whose è stands in the headings alone: Pčre and Mčre in Windows-1250.
    QString frenchHerd = "Identifiant;Nom;Père;Mère;Sexe\r\n";
    for (int row = 1; row <= 1000; ++row)
        frenchHerd += QString("%1;Chloé %1;%2;%3;F\r\n").arg(row).arg(row / 2).arg(row / 3);
    // Written in a DOS code page: Windows-1252 reads Ü as š, a small letter among capitals, and ü, ë, ö and é as
    // control characters and signs.
    const QString capitals = Herd("NUMMER;NAME;VATER;MUTTER;GESCHLECHT", {"GRÜNWALD", "MÜNSTER", "KÜHNE", "BRÜNHILD"});
    const QString fewLateAccents = HerdWithLateNames("ID;Name;Sire;Dam;Sex", {"Rex", "Bella", "Max", "Asta"},
                                                     {"Jürgen", "Zoë", "Größe", "Hélène"}, {"m", "f"}, 680);
    const QByteArray ascii = QByteArray("ID;Name\r\n") + QByteArray(10000, 'x') + "\r\n";
    const std::tuple<QString, const char*, QByteArray, const char*> cases[] = {
        {capitals, "IBM850", {}, "IBM850"},
        {western, "IBM850", ascii, "IBM850"},
        {french, "IBM850", {}, "IBM850"},
        {fewLateAccents, "IBM850", {}, "IBM850"},
        {fewLateAccents, "IBM437", {}, "IBM850"},
        {capitals, "IBM437", ascii, "IBM850"},
        {russian, "windows-1251", {}, "windows-1251"},
        {russian, "KOI8-R", {}, "KOI8-R"},
        // The code page of DOS for Russian puts the capitals and most small letters at bytes that Windows-1251 reads
        // as signs and capitals.
        {russian, "IBM866", {}, "IBM866"},
        {russian, "IBM866", ascii, "IBM866"},
        {russianWithFewNames, "IBM866", {}, "IBM866"},
        {russian, "windows-1251", ascii, "windows-1251"},
        {russianWithFewNames, "windows-1251", {}, "windows-1251"},
        {czech, "windows-1250", {}, "windows-1250"},
        // Its š and ž are bytes that Windows-1250 reads as other letters.
        {czech, "ISO-8859-2", {}, "ISO-8859-2"},
        {polish, "windows-1250", ascii, "windows-1250"},
        {polishWithGerman, "windows-1250", {}, "windows-1250"},
        {polishFewNames, "windows-1250", {}, "windows-1250"},
        // Both sets put the Hungarian letters at the same bytes.
        {hungarian, "windows-1250", {}, "windows-1250"},
        {hungarian, "ISO-8859-2", {}, "windows-1250"},
        {romanian, "windows-1250", {}, "windows-1250"},
        {romanianWithStefan, "windows-1250", {}, "windows-1250"},
        {slovak, "windows-1250", {}, "windows-1250"},
        {polishWithFewLetters, "windows-1250", {}, "windows-1250"},
        {portugueseWithoutTilde, "windows-1252", {}, "windows-1252"},
        {western, "windows-1252", {}, "windows-1252"},
        {western, "windows-1252", ascii, "windows-1252"},
        {westernWithSlavic, "windows-1252", {}, "windows-1252"},
        {portuguese, "windows-1252", {}, "windows-1252"},
        {icelandic, "windows-1252", {}, "windows-1252"},
        {estonian, "windows-1252", {}, "windows-1252"},
        {french, "windows-1252", {}, "windows-1252"},
        {frenchAndNorwegian, "windows-1252", {}, "windows-1252"},
        {frenchWithSigns, "windows-1252", {}, "windows-1252"},
        {frenchHerd, "windows-1252", {}, "windows-1252"},
    };
    for (const auto& [text, charset, before, expected] : cases) {
        CCmnTextEncodingScan scan;
        const QByteArray bytes = QTextCodec::codecForName(charset)->fromUnicode(text);
        scan.Add(before);
        scan.Add(bytes);
        EXPECT_EQ(scan.Result().charset, expected) << charset << ' ' << qPrintable(text.left(12));
        EXPECT_EQ(scan.ReadByItsLetters().has_value(), QString(expected) != "windows-1252") << charset;
        EXPECT_EQ(ReadLines(bytes, scan.Result()).join("\r\n") + "\r\n", text)
            << charset << ' ' << qPrintable(text.left(12));
    }
}

TEST(TextEncoding, LettersOfTheWholeFile_ChooseAnEastAsianGreekTurkishOrBalticSet)
{
    // Names whose letters the sample shows, and later ones, from line 347 on and past the first 10,000 bytes, with the
    // letters that tell the set: in Windows-1252 the Turkish ones read as the Icelandic þ, ð and ý.
    const auto herd = [](const QString& heading, const QStringList& names, const QStringList& later,
                         const QStringList& sexes) {
        QString text = heading + ";Born\r\n";
        for (int row = 1; row <= 700; ++row) {
            const bool pup = row % 2 == 0;
            const QString name = row >= 347 && row % 5 == 0 ? later[row / 5 % later.size()] : names[row % names.size()];
            text += QString("%1;%2 %1;%3;%4;%5;2019-04-%6\r\n")
                        .arg(row)
                        .arg(name, sexes[pup], pup && row > 20 ? QString::number(row - 20) : QString(),
                             pup && row > 21 ? QString::number(row - 21) : QString())
                        .arg(1 + row % 28, 2, 10, QChar(u'0'));
        }
        return text;
    };
    const QString japanese = herd("番号;名前;性別;父;母", {"花子", "太郎", "さくら", "モモ", "ハナ", "桜丸"},
                                  {"龍之介", "鶴姫", "ソラ"}, {"雄", "雌"});
    const QString chinese = herd("耳号;名号;性别;父号;母号", {"大白", "长白", "杜洛克", "花花", "黑妞", "壮壮"},
                                 {"猪八戒", "胖胖", "旺财"}, {"公", "母"});
    const QString traditional =
        herd("編號;名字;性別;父;母", {"大白", "長白", "杜洛克", "花花", "黑妞"}, {"豬八戒", "旺財"}, {"公", "母"});
    const QString korean = herd("번호;이름;성별;부;모", {"바둑이", "누렁이", "복실이", "해피", "초코"},
                                {"까망이", "흰둥이"}, {"수", "암"});
    const QString greek = herd("Αριθμός;Όνομα;Φύλο;Πατέρας;Μητέρα", {"Αστέρι", "Μαύρη", "Λευκή", "Ζωή", "Ελπίδα"},
                               {"Ψυχή", "Άσπρη", "Ξανθή", "Ωραία"}, {"αρσενικό", "θηλυκό"});
    const QString turkish = herd("Numara;Adi;Cinsiyet;Baba;Anne", {"Pamuk", "Boncuk", "Gül", "Köpük", "Çiçek"},
                                 {"Şimşek", "Yıldız", "Ağa", "Sarıkız", "İnci"}, {"koç", "koyun"});
    // Only ş, ı and ğ, which Windows-1252 reads as the þ, ý and ð of Icelandic, and Windows-1250 as the ţ, ý and đ of
    // Romanian, Czech and Croatian; but Icelandic begins words with þ.
    const QString turkishPlain = herd("Numara;Adi;Cinsiyet;Baba;Anne", {"Pamuk", "Boncuk", "Duman"},
                                      {"Şimşek", "Yıldız", "Ağa", "Sarıkız"}, {"erkek", "disi"});
    // An Icelandic herd whose þ stands within a name, as in Eyþór: no Turkish word has ó.
    const QString icelandic = herd("Numer;Nafn;Kyn;Fadir;Modir", {"Blesi", "Skjoni", "Brunn"},
                                   {"Eyþór", "Blíða", "Sóley", "Dröfn"}, {"hestur", "meri"});
    const QString lithuanian = herd("Numeris;Vardas;Lytis;Tevas;Motina", {"Rudis", "Margis", "Lape", "Bosas"},
                                    {"Šarūnas", "Žaibas", "Bėris", "Ąžuolas", "Įžūli"}, {"suo", "kale"});
    const QString latvian = herd("Numurs;Vards;Dzimums;Tevs;Mate", {"Runcis", "Bite", "Ruda"},
                                 {"Ābele", "Ņuņa", "Ķēvīte", "Gaišā", "Zīle"}, {"virs", "sieva"});
    // Its š and ž are bytes that Windows-1252 reads as ð and þ; Estonian in Windows-1252 stays so.
    const QString estonian = herd("Number;Nimi;Sugu;Isa;Ema", {"Mõmmi", "Põder", "Jüri", "Tõnu"},
                                  {"Šarik", "Žanna", "Muša"}, {"isa", "ema"});
    const std::tuple<QString, const char*, const char*, const char*> cases[] = {
        {japanese, "Shift_JIS", "Shift_JIS", "Japanese"},
        {japanese, "EUC-JP", "EUC-JP", "Japanese"},
        {chinese, "GB18030", "GB18030", "Chinese"},
        {traditional, "Big5", "Big5", "Chinese"},
        {korean, "EUC-KR", "windows-949", "Korean"},
        {greek, "windows-1253", "windows-1253", "Greek"},
        {greek, "ISO-8859-7", "ISO-8859-7", "Greek"},
        {turkish, "windows-1254", "windows-1254", "Turkish"},
        {turkishPlain, "windows-1254", "windows-1254", "Turkish"},
        {icelandic, "windows-1252", "windows-1252", ""},
        {lithuanian, "windows-1257", "windows-1257", "Baltic"},
        {lithuanian, "ISO-8859-13", "windows-1257", "Baltic"},
        {latvian, "windows-1257", "windows-1257", "Baltic"},
        {estonian, "windows-1257", "windows-1257", "Baltic"},
        {estonian, "windows-1252", "windows-1252", ""},
    };
    for (const auto& [text, charset, expected, script] : cases) {
        const QByteArray bytes = QTextCodec::codecForName(charset)->fromUnicode(text);
        ASSERT_GT(bytes.indexOf("\r\n350;"), 10100) << charset;
        CCmnTextEncodingScan scan;
        scan.Add(bytes.first(10000));
        scan.Add(bytes.sliced(10000));
        EXPECT_EQ(scan.Result().charset, expected) << charset;
        const std::optional<SCmnLettersCharset> letters = scan.ReadByItsLetters();
        EXPECT_EQ(letters ? letters->script : QString(), script) << charset;
        // Read in blocks, whose ends cut characters of two and four bytes.
        EXPECT_EQ(ReadLines(bytes, scan.Result()).join("\r\n") + "\r\n", text) << charset;
    }
}

TEST(TextEncoding, LinesOfTwoCharacterSets_ReadTheOtherLinesInTheSetThatTheirLettersShow)
{
    // Most lines UTF-8, and a tenth of them Cyrillic or Czech in an eight-bit set, from line 350 on.
    const auto mixed = [](const QString& text, const char* charset) {
        const QStringList lines = text.split("\r\n");
        QByteArray bytes;
        for (int line = 0; line < lines.size(); ++line) {
            const bool other = line >= 350 && line % 10 == 0;
            bytes += (other ? QTextCodec::codecForName(charset)->fromUnicode(lines[line]) : lines[line].toUtf8()) +
                     (line + 1 < lines.size() ? "\r\n" : "");
        }
        return bytes;
    };
    QString russian = "Номер;Кличка;Отец;Мать;Пол\r\n";
    QString koi8 = russian;
    QString czech = "Číslo;Jméno;Otec;Matka;Pohlaví\r\n";
    const QStringList russianNames = {"Зорька", "Буран", "Ласка", "Дружок", "Белка", "Гром", "Звёздочка", "Малыш"};
    const QStringList czechNames = {"Čert", "Řepka", "Šárka", "Žofie", "Dášeňka", "Kuře", "Ještěrka", "Bětka"};
    for (int row = 1; row <= 700; ++row) {
        russian += QString("%1;%2 %1;;;%3\r\n").arg(row).arg(russianNames[row % 8], row % 2 ? "бык" : "корова");
        // In KOI8-R the тё of тёлка is a valid UTF-8 sequence by chance.
        koi8 += QString("%1;%2 %1;;;%3\r\n")
                    .arg(row)
                    .arg(russianNames[row % 8], row % 2   ? "бык"
                                                : row % 4 ? "тёлка"
                                                          : "корова");
        czech += QString("%1;%2 %1;;;%3\r\n").arg(row).arg(czechNames[row % 8], row % 2 ? "pes" : "fena");
    }
    const std::tuple<QString, const char*, const char*> cases[] = {
        {russian, "windows-1251", "UTF-8/windows-1251"},
        {koi8, "KOI8-R", "UTF-8/KOI8-R"},
        {czech, "windows-1250", "UTF-8/windows-1250"},
    };
    for (const auto& [text, charset, expected] : cases) {
        const QByteArray bytes = mixed(text, charset);
        // The first block ends within a UTF-8 sequence, whose rest begins the next.
        const qsizetype split =
            std::find_if(bytes.begin() + 10000, bytes.end(), [](char b) { return uchar(b) >= 0xC0; }) - bytes.begin() +
            1;
        CCmnTextEncodingScan scan;
        scan.Add(bytes.left(split));
        scan.Add(bytes.mid(split));
        EXPECT_EQ(scan.Result().charset, expected);
        EXPECT_EQ(ReadLines(bytes, scan.Result()).join("\r\n") + "\r\n", text) << charset;
        EXPECT_EQ(CmnCharsetTitle(expected), QString("UTF-8 and ") + CmnCharsetTitle(charset));
    }
    // A few Cyrillic lines tell too little: their bytes are read as before, by Windows-1252.
    CCmnTextEncodingScan few;
    few.Add(russian.toUtf8() + QTextCodec::codecForName("windows-1251")->fromUnicode("1;Зорька\r\n"));
    EXPECT_EQ(few.Result().charset, "UTF-8/windows-1252");
}

TEST(TextFileReader, LinesOfTwoCharacterSets_AreNotCutByBlocks)
{
    for (int padding = 9992; padding <= 10001; ++padding) {
        const QByteArray start(padding, 'x');
        const QByteArray bytes = start + "\xE2\x82\xAC\n\xE9t\xE9\n" + start + "\xC3\xA9\xC3\xA9\n";
        EXPECT_EQ(ReadLines(bytes, {"UTF-8/windows-1252", "LF"}),
                  QStringList({start + QString("€"), "été", start + QString("éé")}));
        EXPECT_EQ(ReadLines(start + "\xE9\xE2\x82\xAC\xE2\x82", {"UTF-8/windows-1252", "LF"}),
                  QStringList({start + QString("é€â‚")}));
        // A word of the other set that begins as a valid sequence, and a UTF-8 word, wherever a block cuts them.
        const QByteArray koi8 = start + " \xD4\xA3\xCC\xCB\xC1\n" + start + " " + QString("тёлка").toUtf8() + "\n";
        EXPECT_EQ(ReadLines(koi8, {"UTF-8/KOI8-R", "LF"}),
                  QStringList({start + QString(" тёлка"), start + QString(" тёлка")}));
    }
}

TEST(TextFileReader, LinesOfTwoCharacterSets_TellWhichHoldTheOther_WhereverABlockCutsThem)
{
    const auto linesInOther = [](QByteArray bytes, const QString& charset) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CCmnTextFileReader reader;
        EXPECT_EQ(reader.Open({charset, "CRLF"}, &buffer), "");
        reader.ReadAllLines();
        return reader.LinesInOtherSet();
    };
    for (int padding = 9990; padding <= 10001; ++padding) {
        SCOPED_TRACE(padding);
        const QByteArray start(padding, ',');
        const QByteArray bytes = "1,Zo\xC3\xAB\r\n" + start + "Bell\xE9,x\r\n3,\xC3\xA9t\xC3\xA9\r\n4,r\xF4le\xC3\r\n";
        const SCmnLinesInOtherSet mixed = linesInOther(bytes, "UTF-8/windows-1252");
        EXPECT_EQ(mixed.lines, QList<qint64>({2, 4}));
        EXPECT_EQ(mixed.firstWord, "Bellé");
        // A sequence that the end of the file cuts is read in the other set too.
        EXPECT_EQ(linesInOther(start + "\xC3\xA9\r\n" + start + "\xC3", "UTF-8/windows-1252").lines,
                  QList<qint64>({2}));
        const QByteArray koi8 = start + "\xD4\xA3\xCC\xCB\xC1\r\n" + start + QString("тёлка").toUtf8() + "\r\n";
        const SCmnLinesInOtherSet cyrillic = linesInOther(koi8, "UTF-8/KOI8-R");
        EXPECT_EQ(cyrillic.lines, QList<qint64>({1}));
        EXPECT_EQ(cyrillic.firstWord, "тёлка");
        EXPECT_TRUE(linesInOther(bytes, "windows-1252").lines.isEmpty());
    }
}

TEST(TextFileReaderSpeed, OneLongLineAmongTwoCharacterSets_TakesTimeInProportionToItsLength)
{
    // Before, the start of the line was joined to each block again: ten times the length took a hundred times as long.
    // Each length is read a few times and its fastest reading counts, so that a busy spell of the machine, or a clock
    // that counts in milliseconds what takes about one, does not decide the ratio. The margin is for a busy machine.
    static constexpr qsizetype kLineBytes = 500'000;
    static constexpr qint64 kMostRatio = 15;
    static constexpr int kReadings = 3;
    const auto fastestReading = [](qsizetype lineBytes) {
        QByteArray line = "1,J\xC3\xBCrgen,Ren\xE9" + QByteArray(lineBytes, 'x');
        const QByteArray bytes = "ID,Name\n2,S\xC3\xB8ren\n" + line + "\n3,Rex\n";
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int reading = 0; reading < kReadings; ++reading) {
            const CProcessorTimer timer;
            const QStringList lines = ReadLines(bytes, {"UTF-8/windows-1252", "LF"});
            fastest = std::min(fastest, timer.nsecsElapsed());
            EXPECT_EQ(lines.size(), 4);
            EXPECT_EQ(lines.value(2).size(), lineBytes + 13);
        }
        return std::max<qint64>(fastest, 1);
    };
    const qint64 small = fastestReading(kLineBytes);
    const qint64 large = fastestReading(10 * kLineBytes);
    EXPECT_LT(large, kMostRatio * small) << small / 1000 << " us for " << kLineBytes << " bytes, " << large / 1000
                                         << " us for ten times";
}

TEST(TextEncoding, HasAStoredFormAndADescription)
{
    CCmnTextEncoding encoding;
    EXPECT_FALSE(encoding.FromString("UTF-8,CRLF,0,0"));
    EXPECT_EQ(encoding.ToString(), "LOCALE,LOCALE,1");
    EXPECT_TRUE(encoding.FromString("UTF-16,crlf,1"));
    EXPECT_EQ(encoding.Description(), "Charset: UTF-16 (with BOM), line endings: CR+LF");
    EXPECT_EQ(CmnTextCodecForEncodingName("UTF16-BE")->name(), "UTF-16BE");
}

TEST(TextFileReader, SplitsAtTheChosenEnding_AndAtALineFeedAloneAmongCrLf)
{
    const QByteArray bytes = "a\rb\r\r\nc\n\nd\n";
    // Lines added to a CR+LF file by a program that ends them with LF alone are lines all the same.
    EXPECT_EQ(ReadLines(bytes, {"UTF-8", "CRLF"}), QStringList({"a\rb\r", "c", "", "d"}));
    EXPECT_EQ(ReadLines(bytes, {"UTF-8", "LF"}), QStringList({"a\rb\r\r", "c", "", "d"}));
    EXPECT_EQ(ReadLines(bytes, {"UTF-8", "CR"}), QStringList({"a", "b", "", "\nc\n\nd\n"}));
    EXPECT_EQ(ReadLines("\xEF\xBB\xBF", {"UTF-8"}), QStringList());
}

TEST(TextFileReader, CarriageReturnsWithinLines_ReadBackAsWritten)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("cells.txt");
    // The lone CRs stand at the end of the first block, at the end of a line and at the end of the file.
    const QStringList lines = {QString(9999, 'x') + "\r", "a\rb\r", "\r\rc", "\r"};
    for (const QString ending : {"CRLF", "LF"}) {
        const CCmnTextEncoding encoding{"UTF-8", ending, false};
        ASSERT_EQ(CmnWriteTextFileReplace(path, lines, encoding), "");
        EXPECT_TRUE(ReadLines(ReadFile(path), encoding) == lines) << qPrintable(ending);
    }
}

TEST(TextFileReader, BlockBoundaries_CutNothing)
{
    for (int padding = 9992; padding <= 10000; ++padding) {
        const QByteArray start(padding, 'x');
        EXPECT_EQ(ReadLines(start + "€\r\nz", {"UTF-8", "CRLF"}), QStringList({start + QString("€"), "z"}));
        EXPECT_EQ(ReadLines(start + "\xE3\xE1\x41\xE2", {"ANSEL"}), QStringList({start + QString("Ầ´")}));
        // Characters of two bytes, of three in EUC-JP (Ā) and of four in GB18030 (Ā, 𠀀); ｱ is of one in Shift_JIS.
        const std::pair<const char*, QString> texts[] = {
            {"Shift_JIS", "花ｱ子龍"}, {"GB18030", "花子Ā𠀀龍"}, {"Big5", "花子龍"}, {"EUC-JP", "花子Āｱ龍"}};
        for (const auto& [charset, text] : texts) {
            const QTextCodec* codec = QTextCodec::codecForName(charset);
            EXPECT_EQ(ReadLines(start + codec->fromUnicode(text + "\r\nz"), {charset, "CRLF"}),
                      QStringList({start + text, "z"}))
                << charset;
        }
    }
}

TEST(TextFileReader, Failures_AreReported)
{
    CUnreadableAfterOneBlock device;
    device.setData(QByteArray(30000, '\n'));
    device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    CCmnTextFileReader reader;
    EXPECT_EQ(reader.Open({"Klingon"}, &device), "unknown/invalid codec 'Klingon'");
    ASSERT_EQ(reader.Open({}, &device), "");
    EXPECT_EQ(reader.ReadAllLines().size(), 10000);
    EXPECT_EQ(reader.Error(), "read error");

    const QTemporaryDir folder;
    const QString longLine = folder.filePath("long.txt");
    WriteFile(longLine, "a\n" + QByteArray(kCmnMostLineCharacters + 1, 'x') + "\nb\n");
    bool read = true;
    EXPECT_TRUE(CmnReadTextFileLines(longLine, &read).isEmpty());
    EXPECT_FALSE(read) << "a line longer than any file's";

    const QString pipe = folder.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0666), 0);
    for (const QString& path : {QString("/no/such/file"), folder.path(), pipe}) {
        CFifoWatchdog watchdog(pipe);
        bool ok = true;
        EXPECT_TRUE(CmnReadTextFileLines(path, &ok).isEmpty()) << qPrintable(path);
        EXPECT_FALSE(ok) << qPrintable(path);
        EXPECT_FALSE(watchdog.Stop()) << qPrintable(path) << " waited for somebody to write into the pipe";
    }
}

TEST(TextFileWriter, WritesOneMarkAtMost_EvenWhenAppending)
{
    const std::pair<CCmnTextEncoding, const char*> cases[] = {
        {{"UTF-8", "CRLF", true}, "efbbbf 61 0d0a 0d0a 62 0d0a"},
        {{"UTF-8", "CR", false}, "61 0d 0d 62 0d"},
        {{"UTF-16", "LF", true}, "fffe 6100 0a00 0a00 6200 0a00"},
        {{"UTF-16BE", "LF", true}, "feff 0061 000a 000a 0062 000a"},
        {{}, "61 0a 0a 62 0a"},
    };
    for (const auto& [encoding, hex] : cases) {
        const QTemporaryDir folder;
        const QString path = folder.filePath("log-x.txt");
        EXPECT_EQ(CmnAppendTextFileLines(path, {"a\n"}, encoding), "");
        EXPECT_EQ(CmnAppendTextFileLines(path, {"b"}, encoding), "");
        EXPECT_EQ(ReadFile(path), QByteArray::fromHex(hex));
        EXPECT_EQ(CmnReadCompanionTextFile(folder.filePath("log.ped"), "txt", "-x"), QStringList({"a", "", "b"}));
    }
}

TEST(TextFileWriter, Failures_AreReported)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.txt");
    WriteFile(path, "old");
    EXPECT_EQ(CmnWriteTextFileReplace(path, {"new"}, {"Klingon"}), "unknown/invalid codec 'Klingon'");
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(CmnWriteTextFileReplace(folder.filePath("no/a.txt"), {}),
              "open error (possibly the file does not exist)");
    EXPECT_EQ(CmnWriteTextFileReplace("/dev/full", {"a"}), "write error");
    EXPECT_NE(CmnWriteTextFileReplace("/dev/full", {QString(100000, 'a')}), "");
}

TEST(Codecs, Ansel_PutsMarksBeforeTheirLetter)
{
    const QTextCodec* codec = CmnTextCodecForEncodingName("ANSEL");
    const std::pair<const char*, QString> bothWays[] = {
        {"e241 e265", "Áé"}, {"e1e341", "Ầ"},     {"e3e041", "Ẩ"}, {"e5e855", "Ǖ"},
        {"e2a5 e5b5", "Ǽǣ"}, {"a1 ac cf", "ŁƠß"}, {"f642", "Ḇ"},   {"f251", "\u0323Q"},
    };
    const std::pair<const char*, QString> decoded[] = {
        {"e3e141", "Ầ"}, {"f2e341", "Ậ"}, {"e2e3", "´^"},      {"41e2", "A´"}, {"e8e54f", "¨Ō"},
        {"e242", "´B"},  {"fe", "þ"},     {"e14f e341", "ÒÂ"}, {"e14e", "`N"},
    };
    const std::pair<const char*, QString> encoded[] = {
        {"e820", "¨"}, {"", "€ǸǾ\u212B×"}, {"e141 e341", "ȀȂ"}, {"e24f", "Ớ"}, {"45 f944", "ḚḒ"}, {"e9445a e766", "Ǆẛ"},
    };
    for (const auto& [hex, text] : bothWays) {
        EXPECT_EQ(codec->toUnicode(QByteArray::fromHex(hex)), text);
        EXPECT_EQ(codec->fromUnicode(text), QByteArray::fromHex(hex));
    }
    for (const auto& [hex, text] : decoded)
        EXPECT_EQ(codec->toUnicode(QByteArray::fromHex(hex)), text);
    for (const auto& [hex, text] : encoded)
        EXPECT_EQ(codec->fromUnicode(text), QByteArray::fromHex(hex));
}

TEST(Codecs, Ascii_CarriesEightBits)
{
    const QTextCodec* codec = CmnTextCodecForEncodingName("ASCII");
    EXPECT_EQ(codec->toUnicode("\xE9"), "é");
    EXPECT_EQ(codec->fromUnicode(QString("é€")), "\xE9?");
}

TEST(Codecs, OwnCodecs_TakeNoNumberOfTheRegisteredSets)
{
    // Once they exist, Qt finds a set by its number among them first: IBM850 and IBM437 are 2009 and 2011.
    std::vector<const QTextCodec*> own = {CCmnAnselCodec::Instance(), CCmnAsciiCodec::Instance()};
    own.insert(own.end(), CCmnMixedUtf8Codec::All().begin(), CCmnMixedUtf8Codec::All().end());
    for (const char* name : {"IBM850", "IBM437", "IBM852", "hp-roman8", "windows-1250", "UTF-8"}) {
        const QTextCodec* codec = QTextCodec::codecForName(name);
        ASSERT_TRUE(codec) << name;
        EXPECT_EQ(QTextCodec::codecForMib(codec->mibEnum()), codec) << name;
    }
    for (const QTextCodec* codec : own)
        EXPECT_EQ(QTextCodec::codecForMib(codec->mibEnum()), codec) << codec->name().constData();
}

namespace {

/// What a reading of lines gave.
struct SLinesRead
{
    QStringList lines;
    QString error;
    SCmnLinesInOtherSet inOtherSet;
    bool unreadBytesFound = false; ///< in the first line that holds the replacement character
};

SLinesRead ReadToTheEnd(CCmnTextFileReader& reader)
{
    SLinesRead read;
    read.lines = reader.ReadAllLines();
    read.error = reader.Error();
    read.inOtherSet = reader.LinesInOtherSet();
    for (const QString& line : std::as_const(read.lines)) {
        if (line.contains(QChar::ReplacementCharacter)) {
            read.unreadBytesFound = reader.UnreadBytes().In(line);
            break;
        }
    }
    return read;
}

void ExpectSame(const SLinesRead& kept, const SLinesRead& read)
{
    EXPECT_EQ(kept.lines, read.lines);
    EXPECT_EQ(kept.error, read.error);
    EXPECT_EQ(kept.inOtherSet.lines, read.inOtherSet.lines);
    EXPECT_EQ(kept.inOtherSet.firstWord, read.inOtherSet.firstWord);
    EXPECT_EQ(kept.unreadBytesFound, read.unreadBytesFound);
}

/// Lines enough to fill several blocks of kept lines: "Dog 1" to "Dog 300000".
QByteArray ManyDogs()
{
    QByteArray bytes;
    for (int line = 1; line <= 300'000; ++line)
        bytes += "Dog " + QByteArray::number(line) + '\n';
    return bytes;
}

} // namespace

TEST(KeptLines, ReadingsOfTheLinesKept_GiveWhatTheReadingThatKeptThemGave)
{
    QByteArray manyBlocks;
    for (int line = 1; line <= 150'000; ++line)
        manyBlocks += "Dog " + QByteArray::number(line) + ",\xC3\xA9t\xC3\xA9,\r\n" + (line % 1000 == 0 ? "\r\n" : "");
    const struct
    {
        const char* what;
        QByteArray bytes;
        CCmnTextEncoding encoding;
        bool failsAfterABlock = false;
    } cases[] = {
        {"lines of more than a block, some empty", manyBlocks, {"UTF-8", "CRLF"}},
        {"no line", "", {"UTF-8", "LF"}},
        {"a last line without its end, and a CR within a line", "a\rb\nc", {"UTF-8", "LF"}},
        {"bytes that no character reads", "ok\n\xFF\xFE\xFF\nok", {"UTF-8", "LF"}},
        {"lines of two character sets", "1,Zo\xC3\xAB\n2,Bell\xE9\n3,r\xF4le\n", {"UTF-8/windows-1252", "LF"}},
        {"a read that fails", QByteArray(30000, '\n'), {"UTF-8", "LF"}, true},
        {"a line longer than any file's", "a\n" + QByteArray(kCmnMostLineCharacters + 1, 'x') + "\nb\n", {}},
    };
    for (const auto& [what, bytes, encoding, fails] : cases) {
        SCOPED_TRACE(what);
        std::unique_ptr<QBuffer> device =
            fails ? std::make_unique<CUnreadableAfterOneBlock>() : std::make_unique<QBuffer>();
        device->setData(bytes);
        device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        CCmnTextFileReader keeping;
        ASSERT_EQ(keeping.Open(encoding, device.get()), "");
        const auto lines = std::make_shared<CCmnKeptLines>();
        keeping.Keep(lines);
        const SLinesRead read = ReadToTheEnd(keeping);
        ASSERT_TRUE(lines->Whole());
        const qint64 position = device->pos();
        for (int reading = 0; reading < 2; ++reading) {
            CCmnTextFileReader kept;
            ASSERT_EQ(kept.OpenKept(lines), "");
            ExpectSame(ReadToTheEnd(kept), read);
            EXPECT_EQ(kept.SourcePosition(), kept.SourceSize());
        }
        EXPECT_EQ(device->pos(), position) << "the lines kept are read without the device";
    }
}

TEST(KeptLines, AReadingEndedFromOutside_LeavesThemNotWhole_AndTheLastReadingLetsGoOfThem)
{
    QByteArray bytes = ManyDogs();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const auto cutShort = std::make_shared<CCmnKeptLines>();
    CCmnTextFileReader ended;
    ASSERT_EQ(ended.Open({}, &device), "");
    ended.Keep(cutShort);
    ended.ReadLine();
    ended.EndWithError("a record too long");
    EXPECT_FALSE(ended.HasMore());
    EXPECT_FALSE(cutShort->Whole()) << "another format may read further";

    device.seek(0);
    const auto lines = std::make_shared<CCmnKeptLines>();
    CCmnTextFileReader keeping;
    ASSERT_EQ(keeping.Open({}, &device), "");
    keeping.Keep(lines);
    const QStringList read = keeping.ReadAllLines();
    ASSERT_TRUE(lines->Whole());
    lines->LetGoOfWhatIsRead();
    CCmnTextFileReader last;
    ASSERT_EQ(last.OpenKept(lines), "");
    EXPECT_EQ(last.ReadAllLines(), read);
    EXPECT_FALSE(lines->Whole()) << "what is let go of cannot be read again";
}

TEST(KeptLines, AReadingThatStopsBeforeItsEnd_LetsGoOfTheLinesThatItKept)
{
    // Where the memory ran out further on, or the user cancelled, the lines kept so far would hold the memory that the
    // pages after need, though no reading reads lines that are not whole.
    QByteArray bytes = ManyDogs();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    for (const bool endedFromOutside : {true, false}) {
        SCOPED_TRACE(endedFromOutside ? "ended from outside" : "the reader gone");
        const auto lines = std::make_shared<CCmnKeptLines>();
        {
            CCmnTextFileReader reader;
            ASSERT_TRUE(device.seek(0));
            ASSERT_EQ(reader.Open({}, &device), "");
            reader.Keep(lines);
            for (int line = 0; line < 200'000; ++line)
                reader.ReadLine();
            ASSERT_FALSE(lines->AtEnd({}));
            if (endedFromOutside)
                reader.EndWithError("a record too long");
        }
        EXPECT_TRUE(lines->AtEnd({})) << "the lines are still held";
        EXPECT_FALSE(lines->Whole());
    }
}
