// Turkish case mapping, folding, tokenising and stemming of chat text.
#include "Messages.h"
#include "kwList.h"
#include "langaware.h"
#include "turkishstemmer.h"

#include <QtTest>

using namespace chat;

class tst_TurkishText : public QObject
{
    Q_OBJECT

private slots:
    void stemmerOpensAtFirstUse(); // first: no other case may have stemmed yet
    void turkishLower_data();
    void turkishLower();
    void turkishUpper_data();
    void turkishUpper();
    void defaultMappings();
    void convertToLowercase_data();
    void convertToLowercase();
    void convertSentenceToLowercase_data();
    void convertSentenceToLowercase();
    void iskeyword();
    void folding_data();
    void folding();
    void wordToken_data();
    void wordToken();
    void wordTokenOptions();
    void stems_data();
    void stems();
    void wordPreprocessing();
    void getNumLeading_data();
    void getNumLeading();
};

namespace {
bool stemmerMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libstemmer");
}
} // namespace

// A session that never asks the assistant does not map the stemmer.
void tst_TurkishText::stemmerOpensAtFirstUse()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no /proc here");
    QVERIFY(!stemmerMapped());
    QCOMPARE(TurkishStemmer::forThread().stem(QStringLiteral("kitaplar")), QStringLiteral("kitap"));
    QVERIFY(stemmerMapped());
}

void tst_TurkishText::turkishLower_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lower");
    QTest::newRow("IĞDIR: both I dotless") << QStringLiteral("IĞDIR") << QStringLiteral("\u0131\u011Fd\u0131r");
    QTest::newRow("İstanbul: no combining dot") << QStringLiteral("İstanbul") << QStringLiteral("istanbul");
    QTest::newRow("ISTANBUL") << QStringLiteral("ISTANBUL") << QStringLiteral("ıstanbul");
    QTest::newRow("KİTAPLAR") << QStringLiteral("KİTAPLAR") << QStringLiteral("kitaplar");
    QTest::newRow("ŞĞÜÖÇ") << QStringLiteral("ŞĞÜÖÇ") << QStringLiteral("şğüöç");
    QTest::newRow("ÄÖÜ take the default") << QStringLiteral("ÄÖÜ") << QStringLiteral("äöü");
    QTest::newRow("final sigma") << QStringLiteral("ΣΟΦΟΣ") << QStringLiteral("σοφος");
    QTest::newRow("sigma alone") << QStringLiteral("Σ") << QStringLiteral("σ");
    QTest::newRow("empty") << QString() << QString();
}

void tst_TurkishText::turkishLower()
{
    QFETCH(QString, text);
    QFETCH(QString, lower);
    QCOMPARE(QString(TurkishStr(text).lower()), lower);
    QCOMPARE(to_lower(text), lower);
}

void tst_TurkishText::turkishUpper_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::newRow("ığdır") << QStringLiteral("ığdır") << QStringLiteral("IĞDIR");
    QTest::newRow("istanbul") << QStringLiteral("istanbul") << QStringLiteral("İSTANBUL");
    QTest::newRow("Kitap") << QStringLiteral("Kitap") << QStringLiteral("KİTAP");
    QTest::newRow("Print") << QStringLiteral("Print") << QStringLiteral("PRİNT");
    QTest::newRow("sharp s grows") << QStringLiteral("straße") << QStringLiteral("STRASSE");
}

void tst_TurkishText::turkishUpper()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(QString(TurkishStr(text).upper()), upper);
}

void tst_TurkishText::defaultMappings()
{
    // The default lower-casing keeps the combining dot: 9 code points for İstanbul.
    QCOMPARE(defaultLower(QStringLiteral("İstanbul")), QStringLiteral("i\u0307stanbul"));
    QCOMPARE(defaultLower(QStringLiteral("IĞDIR")), QStringLiteral("iğdir"));
    QCOMPARE(LanguageAwareStr(QStringLiteral("IĞDIR")).lower(), QStringLiteral("iğdir"));
    QVERIFY(LanguageAwareStr::lang == nullptr);
    QCOMPARE(QString::fromLatin1(TurkishStr::lang), QStringLiteral("tr"));
    // lower() returns a TurkishStr, so upper() after it keeps the Turkish pairing.
    QCOMPARE(QString(TurkishStr(QStringLiteral("I")).lower().upper()), QStringLiteral("I"));
    QCOMPARE(TurkishStr::_case_lookup_lower().value(u'i'), u'\u0130');
    QCOMPARE(TurkishStr::_case_lookup_lower().value(u'\u0131'), u'I');
}

void tst_TurkishText::convertToLowercase_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("lower");
    QTest::newRow("PRINT keyword") << QStringLiteral("PRINT") << QStringLiteral("print");
    QTest::newRow("Print keyword") << QStringLiteral("Print") << QStringLiteral("print");
    QTest::newRow("IF") << QStringLiteral("IF") << QStringLiteral("if");
    QTest::newRow("WHILE") << QStringLiteral("WHILE") << QStringLiteral("while");
    QTest::newRow("INPUT") << QStringLiteral("INPUT") << QStringLiteral("input");
    QTest::newRow("ELIF") << QStringLiteral("ELIF") << QStringLiteral("elif");
    QTest::newRow("PIP") << QStringLiteral("PIP") << QStringLiteral("pip");
    QTest::newRow("İF through the Turkish branch") << QStringLiteral("İF") << QStringLiteral("if");
    QTest::newRow("PRİNT through the Turkish branch") << QStringLiteral("PRİNT") << QStringLiteral("print");
    QTest::newRow("PRINT( is no keyword") << QStringLiteral("PRINT(") << QStringLiteral("prınt(");
    QTest::newRow("FOR is no listed word") << QStringLiteral("FOR") << QStringLiteral("for");
    QTest::newRow("LIST is no listed word") << QStringLiteral("LIST") << QStringLiteral("lıst");
    QTest::newRow("Kitap") << QStringLiteral("Kitap") << QStringLiteral("kitap");
    QTest::newRow("IĞDIR") << QStringLiteral("IĞDIR") << QStringLiteral("ığdır");
    QTest::newRow("empty") << QString() << QString();
}

void tst_TurkishText::convertToLowercase()
{
    QFETCH(QString, word);
    QFETCH(QString, lower);
    QCOMPARE(chat::convertToLowercase(word), lower);
}

void tst_TurkishText::convertSentenceToLowercase_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("lower");
    QTest::newRow("three blanks") << QStringLiteral("   ") << QStringLiteral("   ");
    QTest::newRow("two blanks kept") << QStringLiteral("IF  ISTANBUL") << QStringLiteral("if  ıstanbul");
    QTest::newRow("blanks around PRINT") << QStringLiteral(" PRINT ") << QStringLiteral(" print ");
    QTest::newRow("tab does not split") << QStringLiteral("IF\tX") << QStringLiteral("ıf\tx");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("mixed") << QStringLiteral("WHILE DÖNGÜSÜ NASIL") << QStringLiteral("while döngüsü nasıl");
}

void tst_TurkishText::convertSentenceToLowercase()
{
    QFETCH(QString, sentence);
    QFETCH(QString, lower);
    QCOMPARE(chat::convertSentenceToLowercase(sentence), lower);
}

void tst_TurkishText::iskeyword()
{
    QCOMPARE(kwlist.size(), 9);
    for (const QString &w : kwlist)
        QVERIFY2(chat::iskeyword(w), qPrintable(w));
    QVERIFY(!chat::iskeyword(QStringLiteral("Print")));
    QVERIFY(!chat::iskeyword(QStringLiteral("PRINT")));
    QVERIFY(!chat::iskeyword(QStringLiteral("prınt")));
    QVERIFY(!chat::iskeyword(QStringLiteral(" print")));
    QVERIFY(!chat::iskeyword(QStringLiteral("print ")));
    QVERIFY(!chat::iskeyword(QStringLiteral("for")));
}

void tst_TurkishText::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("ASCII unchanged") << QStringLiteral("print('a') # x") << QStringLiteral("print('a') # x");
    QTest::newRow("dash removed, blanks kept") << QStringLiteral("Çağrı — €5") << QStringLiteral("Çağrı  €5");
    QTest::newRow("all fifteen kept") << QStringLiteral("ÇÖÜçöüĞğİıŞş‰€₺") << QStringLiteral("ÇÖÜçöüĞğİıŞş‰€₺");
    QTest::newRow("café") << QStringLiteral("café") << QStringLiteral("caf");
    QTest::newRow("combining accent") << QStringLiteral("e\u0301") << QStringLiteral("e");
    QTest::newRow("emoji and astral") << QStringLiteral("a\U0001F600b\U000F0000c") << QStringLiteral("abc");
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << QStringLiteral("ab");
    QTest::newRow("typographic apostrophe") << QStringLiteral("Ankara\u2019da") << QStringLiteral("Ankarada");
    QTest::newRow("Cyrillic and Greek") << QStringLiteral("Aпривет ΣB") << QStringLiteral("A B");
}

void tst_TurkishText::folding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(unitoascii(text), folded);
}

void tst_TurkishText::wordToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("white space only") << QStringLiteral(" \t\r\n ") << QStringList();
    QTest::newRow("all folded away") << QStringLiteral("😀😀 — …") << QStringList();
    QTest::newRow("punctuation only") << QStringLiteral("?!.,;:()[]{}\"'") << QStringList();
    QTest::newRow("hyphenated line") << QStringLiteral("prog-\nram yazmak") << QStringList{"program", "yazmak"};
    QTest::newRow("hyphen chain") << QStringLiteral("ab-\ncd-\nef gh") << QStringList{"abcdef", "gh"};
    QTest::newRow("blank line inside") << QStringLiteral("ab-\n\ncd") << QStringList{"abcd"};
    QTest::newRow("trailing CR") << QStringLiteral("ab- \r\ncd") << QStringList{"abcd"};
    QTest::newRow("last line hyphenated") << QStringLiteral("son-") << QStringList{"son"};
    QTest::newRow("hyphen-only line") << QStringLiteral("-\nbir iki") << QStringList{"bir", "iki"};
    QTest::newRow("blank before hyphen") << QStringLiteral("deneme -\nve devam")
                                         << QStringList{"deneme", "ve", "devam"};
    QTest::newRow("Ankara'da") << QStringLiteral("Ankara'da") << QStringList{"Ankara'da"};
    QTest::newRow("typographic apostrophe") << QStringLiteral("Ankara\u2019da") << QStringList{"Ankarada"};
    QTest::newRow("Bursa'nın: ı is a suffix letter") << QStringLiteral("Bursa'nın") << QStringList{"Bursa'nın"};
    QTest::newRow("İZMİR'İN") << QStringLiteral("İZMİR'İN") << QStringList{"İZMİR'İN"};
    QTest::newRow("Kadıköy'ün: ü ends the suffix") << QStringLiteral("Kadıköy'ün") << QStringList{"Kadıköy", "ün"};
    QTest::newRow("Kars'taşı: ş ends the suffix") << QStringLiteral("Kars'taşı") << QStringList{"Kars'ta", "şı"};
    QTest::newRow("two apostrophes") << QStringLiteral("x''y") << QStringList{"x", "y"};
    QTest::newRow("numbers") << QStringLiteral("Sürüm 3.10 ve mp3") << QStringList{"Sürüm", "3", "10", "ve", "mp3"};
    QTest::newRow("code") << QStringLiteral("my_var=5 print()") << QStringList{"my", "var", "5", "print"};
    QTest::newRow("removed char joins") << QStringLiteral("3×4") << QStringList{"34"};
    QTest::newRow("NBSP joins") << QStringLiteral("iki\u00A0kelime") << QStringList{"ikikelime"};
    QTest::newRow("signs separate") << QStringLiteral("100₺ %50 5€ 3‰") << QStringList{"100", "50", "5", "3"};
    QTest::newRow("case and duplicates") << QStringLiteral("MERHABA merhaba") << QStringList{"MERHABA", "merhaba"};
    QTest::newRow("mixed script") << QStringLiteral("Python'да список liste")
                                  << QStringList{"Python", "liste"};
    QTest::newRow("upper Turkish") << QStringLiteral("İŞ ĞÜÇ ÖI") << QStringList{"İŞ", "ĞÜÇ", "ÖI"};
    QTest::newRow("emoticons") << QStringLiteral(":) :D <3") << QStringList{"D", "3"};
}

void tst_TurkishText::wordToken()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(cleanStopWords(text), words);
    // Tokenising the blank-joined result again gives the same words.
    QCOMPARE(cleanStopWords(words.join(QLatin1Char(' '))), words);
}

void tst_TurkishText::wordTokenOptions()
{
    QCOMPARE(word_token(QStringLiteral("Sürüm 3.10 ve mp3"), false), (QStringList{"Sürüm", "ve", "mp"}));
    const QStringList sw{QStringLiteral("ile")};
    QCOMPARE(word_token(QStringLiteral("Ali İLE Veli"), true, sw), (QStringList{"Ali", "Veli"}));
    // ILE lowers to ıle, which is not the stop word.
    QCOMPARE(word_token(QStringLiteral("ALI ILE"), true, sw), (QStringList{"ALI", "ILE"}));

    // 100 KB of text: one word per repetition, nothing lost.
    const QString big = QStringLiteral("döngü ").repeated(100 * 1024 / 6);
    QCOMPARE(cleanStopWords(big).size(), 100 * 1024 / 6);
}

void tst_TurkishText::stems_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("stem");
    QTest::newRow("kitaplarımız") << QStringLiteral("kitaplarımız") << QStringLiteral("kitap");
    QTest::newRow("nasılsın") << QStringLiteral("nasılsın") << QStringLiteral("nasıl");
    QTest::newRow("merhaba") << QStringLiteral("merhaba") << QStringLiteral("merhap");
    QTest::newRow("geliyorum") << QStringLiteral("geliyorum") << QStringLiteral("geliyor");
    QTest::newRow("çalıştırmak") << QStringLiteral("çalıştırmak") << QStringLiteral("çalıştırmak");
    QTest::newRow("döngüler") << QStringLiteral("döngüler") << QStringLiteral("döngü");
    QTest::newRow("parametreler") << QStringLiteral("parametreler") << QStringLiteral("parametre");
    QTest::newRow("değeri") << QStringLiteral("değeri") << QStringLiteral("değer");
    QTest::newRow("suffix after apostrophe") << QStringLiteral("ankara'da") << QStringLiteral("ankar"); // Snowball: ankara → ankar
    QTest::newRow("python'da") << QStringLiteral("python'da") << QStringLiteral("python");
    QTest::newRow("empty") << QString() << QString();
}

void tst_TurkishText::stems()
{
    QFETCH(QString, word);
    QFETCH(QString, stem);
    QCOMPARE(TurkishStemmer::forThread().stem(word), stem);
    TurkishStemmer fresh;
    QCOMPARE(fresh.stem(word), stem);
}

void tst_TurkishText::wordPreprocessing()
{
    QCOMPARE(chat::wordPreprocessing(QString()), QStringList());
    // Upper-case Turkish: lower-cased with the Turkish rules before stemming.
    QCOMPARE(chat::wordPreprocessing(QStringLiteral("KİTAPLARIMIZ DÖNGÜLER")), (QStringList{"kitap", "döngü"}));
    // Without the Turkish rules "KİTAPLARIMIZ" would carry a combining dot and no stem would match.
    QCOMPARE(chat::wordPreprocessing(QStringLiteral("İSTANBUL'DA")), (QStringList{"istanbul"}));
    QCOMPARE(chat::wordPreprocessing(QStringLiteral("WHILE döngüsü")), (QStringList{"whil", "döngüs"}));
    const QString text = QStringLiteral("Listeler, sözlükler ve 3 fonksiyon");
    QCOMPARE(chat::wordPreprocessing(text).size(), cleanStopWords(text).size());
    QCOMPARE(sentencePreprocessing(QStringLiteral("Listeler  DÖNGÜLER")), QStringLiteral("liste  döngü"));
}

void tst_TurkishText::getNumLeading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("two dots, letter, dot") << QStringLiteral("..a.") << 2;
    QTest::newRow("dots later") << QStringLiteral("a..") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("three dots only") << QStringLiteral("...") << 3;
}

void tst_TurkishText::getNumLeading()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(chat::getNumLeading(text, QLatin1Char('.')), count);
}

QTEST_GUILESS_MAIN(tst_TurkishText)
#include "tst_TurkishText.moc"
