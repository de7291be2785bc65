// Loading the dictionary: the lists, the field maps, the row limits and every way the
// load can fail.
#include "core/dictionary.h"
#include "dict_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace mf;
using mf::test::baseDictRows;
using mf::test::DictFixture;
using mf::test::repeatRows;

namespace {

// Opens a fixture made of the base rows plus extra rows; fails the test when it does not load.
struct Loaded {
    // fixture is declared before dict, so it is built before the body opens its file, and dict is
    // destroyed first. The checks are EXPECTs, so the test goes on; its own ASSERT_TRUE(l.ok)
    // stops it.
    explicit Loaded(const QString& extra) : fixture(baseDictRows() + extra) {
        EXPECT_TRUE(fixture.error().isEmpty()) << fixture.error().toStdString();
        QString error;
        ok = dict.open(fixture.path(), &error);
        EXPECT_TRUE(ok) << error.toStdString();
    }
    DictFixture fixture;
    Dictionary dict;
    bool ok = false;
};

// Builds one INSERT with the seven TRANCODE columns in order: category, field, element name, then
// newKey, changeKey, renewKey and cancelKey. A null QString becomes SQL NULL and any other string,
// even an empty one, is quoted, so "" gives '' while QString() gives NULL.
QString trancodeRow(const QString& category, const QString& field, const QString& xml,
                    const QString& newKey, const QString& changeKey = {},
                    const QString& renewKey = {}, const QString& cancelKey = {}) {
    auto lit = [](const QString& s) { return s.isNull() ? QStringLiteral("NULL") : "'" + s + "'"; };
    return QStringLiteral("INSERT INTO TRANCODE VALUES (%1,%2,%3,%4,%5,%6,%7);")
        .arg(lit(category), lit(field), lit(xml), lit(newKey), lit(changeKey), lit(renewKey), lit(cancelKey));
}

QStringList fieldNames(const KindFieldMap& map) {
    QStringList out;
    for (const FieldPair& p : map.Pairs)
        out << p.FieldName;
    return out;
}

QStringList values(const KindFieldMap& map) {
    QStringList out;
    for (const FieldPair& p : map.Pairs)
        out << p.Value;
    return out;
}

// Loads a dictionary whose base rows are replaced by the given SQL; returns the error.
QString loadError(const QString& rows, bool withSchema = true) {
    DictFixture f(rows, withSchema);
    EXPECT_TRUE(f.error().isEmpty()) << f.error().toStdString();
    Dictionary d;
    QString error;
    EXPECT_FALSE(d.open(f.path(), &error));
    EXPECT_FALSE(d.isOpen());
    return error;
}

} // namespace

// The base rows supply mineral 11001, one mineral class and one code row, so each list has one
// more entry than is inserted here. The two identical 11003 rows count once, and minerals come
// sorted by code, not by insertion order.
TEST(DictionaryLoad, ListsComeInTheirOrderWithNamesTrimmedAndClassNamesAsStored) {
    Loaded l(QStringLiteral(
        "INSERT INTO 矿类词表 VALUES (3,' 有色金属矿产');"
        "INSERT INTO 矿产代码词表 VALUES (3,32006,'  铜矿 ','万吨/年');"
        "INSERT INTO 矿产代码词表 VALUES (1,11003,'石油','万吨/年');"
        "INSERT INTO 矿产代码词表 VALUES (1,11003,'石油','万吨/年');"   // grouped away
        "INSERT INTO 综合词表 VALUES (4,2,' 地下开采 ');"
        "INSERT INTO 综合词表 VALUES (4,1,'露天开采');"));
    ASSERT_TRUE(l.ok);
    const auto& minerals = l.dict.mineralList();
    ASSERT_EQ(minerals.size(), 3);
    EXPECT_EQ(minerals[0].Code, 11001);
    EXPECT_EQ(minerals[1].Code, 11003);
    EXPECT_EQ(minerals[2].Code, 32006);
    EXPECT_EQ(minerals[2].ClassCode, 3);
    EXPECT_EQ(minerals[2].Name, QStringLiteral("铜矿"));
    ASSERT_EQ(l.dict.mineralClassList().size(), 2);
    EXPECT_EQ(l.dict.mineralClassList()[1].Name, QStringLiteral(" 有色金属矿产"));
    const auto& codes = l.dict.codeList();
    ASSERT_EQ(codes.size(), 3);
    // Codes sort by category, then by code, so (4,1) comes before (4,2) although it was inserted
    // second.
    EXPECT_EQ(codes[1].Category, 4);
    EXPECT_EQ(codes[1].Code, 1);
    EXPECT_EQ(codes[2].Name, QStringLiteral("地下开采"));
}

// A write through the dictionary's own handle must fail, which shows the connection is read-only.
// sqlite3_free releases the error text and also accepts null.
TEST(DictionaryLoad, OpensReadOnly) {
    Loaded l{QString()};
    ASSERT_TRUE(l.ok);
    char* msg = nullptr;
    EXPECT_NE(sqlite3_exec(l.dict.handle(), "DELETE FROM 综合词表", nullptr, nullptr, &msg), SQLITE_OK);
    sqlite3_free(msg);
}

TEST(DictionaryLoad, OpenDictionaryUsesTheDictFolderOfTheDataPath) {
    // Every kind has its field: categories 1, 3, 4 and the four keys of category 2.
    const QString everyKind = trancodeRow("1", "甲", "A", "甲") + trancodeRow("2", "乙", "B", "乙", "乙", "乙", "乙") +
                              trancodeRow("3", "丙", "C", "丙") + trancodeRow("4", "丁", "D", "丁");
    // Without category 4 the start goes on; without any pair, saves would write nothing.
    const QString withoutKind7 = everyKind.left(everyKind.lastIndexOf("INSERT"));
    // lastIndexOf finds the category-4 INSERT, so withoutKind7 is everyKind without that row. Only
    // the empty pass must fail, and its message names the copied file's path.
    for (const QString& rows : {everyKind, withoutKind7, QString()}) {
        const bool starts = !rows.isEmpty();
        DictFixture f(baseDictRows() + rows);
        QTemporaryDir data;
        ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("DICT")));
        // OpenDictionary looks for DICT/系统词典.db under the data path it is given, so the fixture is
        // copied there.
        ASSERT_TRUE(QFile::copy(f.path(), data.path() + QStringLiteral("/DICT/系统词典.db")));
        QString error;
        EXPECT_EQ(OpenDictionary(data.path(), &error), starts) << error.toStdString();
        // dictionary() is what OpenDictionary filled. Closing it at the end of each pass keeps its
        // state out of the next pass.
        EXPECT_EQ(dictionary().isOpen(), starts);
        if (starts) EXPECT_EQ(dictionary().mineralList().size(), 1);
        else EXPECT_EQ(error, QStringLiteral("数据词典 %1/DICT/系统词典.db：TRANCODE 中没有任何一类申请的字段").arg(data.path()));
        // Empty only for everyKind; the other two passes leave kind 7 without any pair.
        EXPECT_EQ(kindWithoutFields(7).isEmpty(), rows == everyKind);
        dictionary().close();
    }
    QString error;
    EXPECT_FALSE(OpenDictionary(QStringLiteral("/nowhere"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// ---------------------------------------------------------------------------------------
// Field maps

TEST(DictionaryFieldMaps, ARowEntersEveryKindWhoseKeyColumnHoldsText) {
    // With newKey "矿山名称", changeKey "", renewKey "矿山名" and cancelKey NULL, only kinds 1 and 3 take
    // the row. Each uses its own column's key as the text key, while both xml maps carry KSMC.
    Loaded l(trancodeRow("2", "矿山名称", "KSMC", "矿山名称", "", "矿山名", QString()));
    ASSERT_TRUE(l.ok);
    for (int kind : {1, 3}) {
        EXPECT_EQ(l.dict.textKeyMap(kind).Kind, kind);
        EXPECT_EQ(fieldNames(l.dict.textKeyMap(kind)), QStringList{"矿山名称"});
        EXPECT_EQ(fieldNames(l.dict.xmlNameMap(kind)), QStringList{"矿山名称"});
        EXPECT_EQ(values(l.dict.xmlNameMap(kind)), QStringList{"KSMC"});
    }
    EXPECT_EQ(values(l.dict.textKeyMap(1)), QStringList{"矿山名称"});
    EXPECT_EQ(values(l.dict.textKeyMap(3)), QStringList{"矿山名"});
    // An empty string and NULL both keep the row out of kinds 2 and 4. Kinds outside 1–7 answer
    // with empty maps instead of failing.
    for (int kind : {2, 4, 5, 6, 7, 0, 8, -1}) {
        EXPECT_EQ(l.dict.textKeyMap(kind).count(), 0) << kind;
        EXPECT_EQ(l.dict.xmlNameMap(kind).count(), 0) << kind;
    }
}

TEST(DictionaryFieldMaps, CategoriesMapToKindsAndOthersAreIgnored) {
    // Category 1 feeds kind 5 from newKey alone, 3 feeds kind 6 and 4 feeds kind 7. Category 2
    // spreads over kinds 1–4 by column, so a row with only cancelKey lands in kind 4. Categories
    // 5, empty and 02 are skipped without a note. Rows are numbered from 1 in insertion order,
    // which makes 申请人 row 7.
    Loaded l(trancodeRow("1", "划定", "HD", "划定键", "变更键", "延续键", "注销键") +
             trancodeRow("3", "转让", "ZR", "转让键") +
             trancodeRow("4", "年检", "NJ", "年检键") +
             trancodeRow("5", "其他", "QT", "其他键", "其他键", "其他键", "其他键") +
             trancodeRow("", "空", "K", "空键") +
             trancodeRow("02", "零二", "LE", "零二键") + trancodeRow("2　", "申请人", "SQR", "申请人") +
             trancodeRow("2", "注销", "ZX", "", "", "", "注销键"));
    ASSERT_TRUE(l.ok);
    // Only the 类别 that differs from one of ours unseen is named.
    EXPECT_EQ(l.dict.notes(), QStringList{"词典：TRANCODE 第 7 行（字段“申请人”）的类别写作“2”+全角空格，不是类别“2”，该行未用"});
    EXPECT_EQ(values(l.dict.textKeyMap(5)), QStringList{"划定键"});   // 新立 only, not the others
    EXPECT_EQ(values(l.dict.textKeyMap(6)), QStringList{"转让键"});
    EXPECT_EQ(values(l.dict.textKeyMap(7)), QStringList{"年检键"});
    EXPECT_EQ(values(l.dict.xmlNameMap(7)), QStringList{"NJ"});
    EXPECT_EQ(values(l.dict.textKeyMap(4)), QStringList{"注销键"});
    for (int kind : {1, 2, 3})
        EXPECT_EQ(l.dict.textKeyMap(kind).count(), 0) << kind;
}

// '' and NULL in newKey both drop the row from kind 5's text map and from its xml map, even though
// the element names are present.
TEST(DictionaryFieldMaps, AnEmptyKeyColumnKeepsTheRowOutEvenWithAnElementName) {
    Loaded l(trancodeRow("1", "甲", "JIA", "") + trancodeRow("1", "乙", "YI", QString()) +
             trancodeRow("1", "丙", "BING", "丙键"));
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(fieldNames(l.dict.textKeyMap(5)), QStringList{"丙"});
    EXPECT_EQ(fieldNames(l.dict.xmlNameMap(5)), QStringList{"丙"});
    EXPECT_EQ(values(l.dict.xmlNameMap(5)), QStringList{"BING"});
}

// A key or element name that a saved file cannot carry back, or that another field of the
// kind has (row 1, 乙), fails the load, saying where and why, every clash at once; a row
// repeating row 1 is that field once, named.
TEST(DictionaryFieldMaps, KeysThatCannotBeWrittenAndReadBackFailTheLoad) {
    // When both clash, each clash is on its own line, and each line starts with the row's
    // location.
    const char* both = "第 1 行与第 2 行的文本键相同：“乙”\nTRANCODE 第 2 行（字段“矿山名称”）在【采矿年检】（类别 4 新立列）中："
                       "第 1 行与第 2 行的英文名相同：“YI”";
    // Each case adds row 2 in category 4 after row 1 (乙, YI, 乙). An empty reason means the load
    // succeeds; note is then the expected joined notes. field defaults to 矿山名称.
    const struct { const char *key, *element, *reason, *field = "矿山名称", *note = ""; } cases[] = {   // reason "": the row loads
        {"甲=乙", "JIA", "文本键“甲=乙”含有“=”"}, {"甲\n乙", "JIA", "含有换行"}, {"甲\r", "JIA", "含有换行"},
        {" 甲", "JIA", "首尾有空白"}, {"甲 ", "JIA", "首尾有空白"}, {"***甲", "JIA", "续行标记"},
        {"矿区范围拐点坐标与标高的总行数", "JIA", "只能属于字段“区域坐标”"}, {"甲", "", "英文名“”不是有效的 XML 元素名"},
        {"甲", "1JIA", "不是有效的 XML 元素名"}, {"甲", "JI A", "不是有效"}, {"甲", "JIA<", "不是有效"}, {"甲 乙𠀀", "字段𠀀.名-1", ""},
        {"乙", "JIA", "第 1 行与第 2 行的文本键相同：“乙”"}, {"甲", "YI", "第 1 行与第 2 行的英文名相同：“YI”"},
        {"乙", "YI", both},
        {"乙", "YI", "", "乙", "词典：TRANCODE 第 2 行与第 1 行相同（字段“乙”），在【采矿年检】（类别 4 新立列）中只用一次"},
        {"甲", "JIA", "", "", "词典：TRANCODE 第 2 行没有字段名，文件中它的值不读入：英文名“JIA”，【采矿年检】（类别 4 新立列）文本键“甲”"},
    };
    // The failing keys hold an equals sign, a line feed or carriage return, outer blanks, a
    // leading *** or the grid count key. The failing element names are empty, start with a digit,
    // or contain a blank or <. A key and element with a character outside the Basic Multilingual
    // Plane, a dot and a hyphen load.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        DictFixture f(baseDictRows() + trancodeRow("4", "乙", "YI", "乙") +
                      trancodeRow("4", QString::fromUtf8(c.field), QString::fromUtf8(c.element), QString::fromUtf8(c.key)));
        Dictionary d;
        QString error;
        // A non-empty reason means the open fails with an error that starts with row 2's location
        // and contains the reason.
        EXPECT_EQ(d.open(f.path(), &error), !*c.reason) << error.toStdString();
        EXPECT_TRUE(!*c.reason || (error.startsWith(QStringLiteral("TRANCODE 第 2 行（字段“矿山名称”）在【采矿年检】（类别 4 新立列）中：")) &&
                                   error.contains(QString::fromUtf8(c.reason)))) << error.toStdString();
        // After a successful load, kind 7 holds one pair if row 2 repeats row 1's field 乙, and two
        // otherwise; the row without a field name still counts as a pair.
        if (!*c.reason) EXPECT_EQ(std::pair(d.notes().join(u'\n'), d.textKeyMap(7).count()), std::pair(QString::fromUtf8(c.note), QString(c.field) == "乙" ? 1 : 2));
    }
}

TEST(DictionaryFieldMaps, PairsKeepTheStoredOrderWithinAKind) {
    Loaded l(trancodeRow("2", "乙", "YI", "乙") + trancodeRow("4", "年", "N", "年") +
             trancodeRow("2", "甲", "JIA", "甲") + trancodeRow("2", "丙", "BING", "丙"));
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(fieldNames(l.dict.textKeyMap(1)), (QStringList{"乙", "甲", "丙"}));
    EXPECT_EQ(values(l.dict.xmlNameMap(1)), (QStringList{"YI", "JIA", "BING"}));
}

TEST(DictionaryFieldMaps, AKindTakes101PairsAndA102ndFailsTheLoad) {
    // Row i uses 字段i, Fi and 键i, so with rows numbered from 0, Pairs[100] of 101 rows holds 键100.
    auto rows = [](int n, const char* category) {
        return repeatRows(n, [&](int i) {
            return trancodeRow(category, QStringLiteral("字段%1").arg(i), QStringLiteral("F%1").arg(i),
                               QStringLiteral("键%1").arg(i));
        });
    };
    {
        // The limit holds per kind: 101 pairs each in kinds 5 and 6 load together.
        Loaded l(rows(101, "1") + rows(101, "3"));
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.dict.textKeyMap(5).count(), 101);
        EXPECT_EQ(l.dict.xmlNameMap(5).count(), 101);
        EXPECT_EQ(l.dict.textKeyMap(5).Pairs[100].Value, QStringLiteral("键100"));
    }
    {
        // 101 rows with a 新立 key and 101 more with a 变更 key: two kinds, each at its limit.
        QString sql = rows(101, "2") + repeatRows(101, [](int i) {
            // These rows have an empty newKey, so they reach kind 2 only and add nothing to kind
            // 1.
            return trancodeRow("2", QStringLiteral("变%1").arg(i), QStringLiteral("B%1").arg(i), "", QStringLiteral("变键%1").arg(i));
        });
        Loaded l(sql);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.dict.textKeyMap(1).count(), 101);
        EXPECT_EQ(l.dict.textKeyMap(2).count(), 101);
    }
    // loadError replaces the base rows, so they are added back. The 102 rows in category 4 exceed
    // kind 7's limit.
    const QString error = loadError(baseDictRows() + rows(102, "4"));
    EXPECT_TRUE(error.contains(QStringLiteral("TRANCODE"))) << error.toStdString();
}

// ---------------------------------------------------------------------------------------
// Row limits

TEST(DictionaryLimits, RowsBeyondTheLimitsAreNotLoaded) {
    // 综合词表: 500 rows after the base row, so the one with the highest (类别, 代码) is left out.
    Loaded l(repeatRows(500, [](int i) { return QStringLiteral("INSERT INTO 综合词表 VALUES (9,%1,'项%1');").arg(i + 1); }) +
             repeatRows(100, [](int i) { return QStringLiteral("INSERT INTO 矿类词表 VALUES (%1,'类%1');").arg(i + 2); }) +
             repeatRows(500, [](int i) {
                 return QStringLiteral("INSERT INTO 矿产代码词表 VALUES (2,%1,'矿%1','吨');").arg(20001 + i);
             }));
    // Mineral classes get codes 2–101 beside the base class, and minerals get 20001–20500 beside
    // base mineral 11001. Each list keeps its lowest entries, so class 101 and mineral 20500 are
    // dropped.
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.dict.codeList().size(), kMaxCodeRows);
    const QStringList items = l.dict.codeItems(9, true);
    // The base code row is in category 1, so category 9 keeps codes 1–499 and its last item is
    // 499.
    EXPECT_EQ(items.size(), 499);
    EXPECT_EQ(items.last(), QStringLiteral("499. 项499"));
    EXPECT_EQ(l.dict.mineralClassList().size(), kMaxMineralClassRows);
    EXPECT_EQ(l.dict.mineralClassList().last().Code, 100);
    EXPECT_EQ(l.dict.mineralList().size(), kMaxMineralRows);
    EXPECT_EQ(l.dict.GetMineralName("20499"), QStringLiteral("矿20499"));
    EXPECT_EQ(l.dict.GetMineralName("20500"), QStringLiteral("未知"));
}

// ---------------------------------------------------------------------------------------
// Code-list items

TEST(DictionaryCodeItems, ItemsWithAndWithoutCode) {
    Loaded l(QStringLiteral(
        "INSERT INTO 综合词表 VALUES (20,7,'转让取得');"
        "INSERT INTO 综合词表 VALUES (20,12,'其他');"
        "INSERT INTO 综合词表 VALUES (20,0,'零');"
        "INSERT INTO 综合词表 VALUES (20,NULL,'空代码');"
        "INSERT INTO 综合词表 VALUES (21,1,'出售');"
        "INSERT INTO 综合词表 VALUES (NULL,5,'无类别');"));
    ASSERT_TRUE(l.ok);
    // Items sort by numeric code, so 12 follows 7. Rows with code 0 or NULL are left out, and a
    // NULL category answers as category 0. With true, each item is the code, a period, a blank and
    // the name; with false, the name alone.
    EXPECT_EQ(l.dict.codeItems(20, true), (QStringList{"7. 转让取得", "12. 其他"}));
    EXPECT_EQ(l.dict.codeItems(20, false), (QStringList{"转让取得", "其他"}));
    EXPECT_EQ(l.dict.codeItems(20, true), l.dict.codeItems(20, true));
    EXPECT_EQ(l.dict.codeItems(21, true), QStringList{"1. 出售"});
    EXPECT_EQ(l.dict.codeItems(0, false), QStringList{"无类别"});
    EXPECT_TRUE(l.dict.codeItems(99, true).isEmpty());
    // Category 1 answers with the base row.
    EXPECT_EQ(l.dict.codeItems(1, true), QStringList{"110. 国有企业"});
}

// ---------------------------------------------------------------------------------------
// Failures

TEST(DictionaryFailures, MissingUnreadableAndCorruptFilesFail) {
    // One Dictionary is reused through every failed open below.
    Dictionary d;
    QString error;
    QTemporaryDir dir;
    EXPECT_FALSE(d.open(dir.path() + QStringLiteral("/none.db"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/none.db")));   // not created

    const QString text = dir.path() + QStringLiteral("/text.db");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 bytes of text are not a database, so the open fails and the dictionary stays
        // closed.
        f.write(QByteArray(4096, 'x'));
    }
    error.clear();
    EXPECT_FALSE(d.open(text, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(d.isOpen());

    // A real database with its pages overwritten after the header.
    DictFixture good(baseDictRows());
    const QString corrupt = dir.path() + QStringLiteral("/corrupt.db");
    ASSERT_TRUE(QFile::copy(good.path(), corrupt));
    {
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        // Keeps the first 100 bytes, which are the SQLite file header, and overwrites every later
        // byte. A size above 200 ensures there are pages to overwrite.
        ASSERT_GT(size, 200);
        f.seek(100);
        f.write(QByteArray(int(size - 100), char(0xA5)));
    }
    error.clear();
    EXPECT_FALSE(d.open(corrupt, &error));
    EXPECT_FALSE(error.isEmpty());

    // A truncated database.
    const QString truncated = dir.path() + QStringLiteral("/truncated.db");
    ASSERT_TRUE(QFile::copy(good.path(), truncated));
    {
        QFile f(truncated);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Cut to 1500 bytes. error is not cleared here, so only the result of the open is checked.
        ASSERT_TRUE(f.resize(1500));
    }
    EXPECT_FALSE(d.open(truncated, &error));
}

TEST(DictionaryFailures, MissingOrEmptyTablesFail) {
    // Dropping any of the four tables fails with an error that names it.
    for (const char* table : {"矿产代码词表", "矿类词表", "综合词表", "TRANCODE"}) {
        const QString error = loadError(baseDictRows() + QStringLiteral("DROP TABLE %1;").arg(QString::fromUtf8(table)));
        EXPECT_TRUE(error.contains(QString::fromUtf8(table))) << error.toStdString();
    }
    // Only the three list tables must have rows.
    for (const char* table : {"矿产代码词表", "矿类词表", "综合词表"}) {
        const QString error = loadError(baseDictRows() + QStringLiteral("DELETE FROM %1;").arg(QString::fromUtf8(table)));
        EXPECT_TRUE(error.contains(QString::fromUtf8(table))) << error.toStdString();
    }
    // An empty TRANCODE loads with empty maps.
    Loaded l{QString()};
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(l.dict.textKeyMap(1).count(), 0);
}

TEST(DictionaryFailures, ValuesThatAreNotNumbersFail) {
    // Mineral rows fail on a non-numeric, NULL or trailing-text number and on 99999999999. Class
    // rows fail on a non-numeric or NULL code and on a NULL or empty name. Code rows fail on a
    // non-numeric category or code and on category 40000, although NULLs in 综合词表 load in
    // DictionaryCodeItems.
    const char* bad[] = {
        "INSERT INTO 矿产代码词表 VALUES ('甲',11002,'油页岩','');",
        "INSERT INTO 矿产代码词表 VALUES (NULL,11002,'油页岩','');",
        "INSERT INTO 矿产代码词表 VALUES (1,'11002x','油页岩','');",
        "INSERT INTO 矿产代码词表 VALUES (1,NULL,'油页岩','');",
        "INSERT INTO 矿产代码词表 VALUES (1,99999999999,'油页岩','');",
        "INSERT INTO 矿类词表 VALUES ('二','黑色金属矿产');",
        "INSERT INTO 矿类词表 VALUES (NULL,'黑色金属矿产');",
        "INSERT INTO 矿类词表 VALUES (2,NULL);",
        "INSERT INTO 矿类词表 VALUES (2,'');",
        "INSERT INTO 综合词表 VALUES ('四',1,'露天开采');",
        "INSERT INTO 综合词表 VALUES (4,'一','露天开采');",
        "INSERT INTO 综合词表 VALUES (40000,1,'露天开采');",
    };
    for (const char* row : bad) {
        const QString error = loadError(baseDictRows() + QString::fromUtf8(row));
        EXPECT_FALSE(error.isEmpty()) << row;
    }
    // Numbers stored as text or as whole reals are numbers.
    Loaded l(QStringLiteral("INSERT INTO 综合词表 VALUES (' 4 ',2.0,'地下开采');"));
    // ' 4 ' is trimmed to 4 and 2.0 is read as 2, which gives the item 2. 地下开采.
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.dict.codeItems(4, true), QStringList{"2. 地下开采"});
}

TEST(DictionaryFailures, ClosedDictionaryAnswersEmpty) {
    // A never-opened dictionary answers every lookup with an empty result. The one exception is a
    // mineral name, which gets the fallback 未知.
    Dictionary d;
    EXPECT_EQ(d.GetRegionFullName("110101"), QString());
    EXPECT_EQ(d.GetMineralName("11001"), QStringLiteral("未知"));
    EXPECT_EQ(d.GetMineralDesignScale("11001"), QString());
    EXPECT_EQ(d.GetReserveUnit("11001"), QString());
    EXPECT_TRUE(d.codeItems(1, true).isEmpty());
}
