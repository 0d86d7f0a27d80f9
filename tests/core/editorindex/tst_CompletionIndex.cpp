// The completion word index of a large document: a lookup is a range found by halving, so its
// work does not grow with the number of names; an edit changes only what its lines gave.
#include <QtTest>

#include "completionindex.h"

namespace {

// A program of `count` lines, each naming its own variable: "isim_000017 = 17".
QByteArray manyNames(int count)
{
    QByteArray text;
    text.reserve(count * 20);
    for (int i = 0; i < count; ++i)
        text += "isim_" + QByteArray::number(i).rightJustified(6, '0') + " = " + QByteArray::number(i) + '\n';
    return text;
}

QStringList shown(const CompletionIndex::Result &r)
{
    QStringList texts;
    for (int i = r.first; i < r.first + r.count; ++i)
        texts.append(r.entries.at(i).text);
    return texts;
}

} // namespace

class tst_CompletionIndex : public QObject
{
    Q_OBJECT
private slots:
    void aLookupInAHugeDocumentIsARange()
    {
        CompletionIndex index;
        index.setKeywords({"and", "if", "import", "in"});
        index.setText(manyNames(170000));
        // Every name starts with "i": the list holds them all without looking at them one by
        // one. The lines are no words: they offer nothing.
        CompletionIndex::Result all = index.lookup({"i"});
        QVERIFY(all.count >= 170000);
        QCOMPARE(index.examined(), 0);
        CompletionIndex::Result some = index.lookup({"isim_00001"});
        QCOMPARE(index.examined(), 0);
        QStringList texts = shown(some);
        QCOMPARE(texts.size(), 10); // ten names
        QCOMPARE(texts.mid(0, 2), QStringList({"isim_000010", "isim_000011"}));
        QCOMPARE(shown(index.lookup({"zz"})), QStringList());
    }

    void anEditChangesWhatItsLinesGave()
    {
        CompletionIndex index;
        index.setKeywords({"and"});
        index.setText("alfa_ad = 1\nbeta_ad = 2\nalfa_ad = 3\n");
        QCOMPARE(shown(index.lookup({"alfa"})), QStringList({"alfa_ad"}));
        // One of the two lines naming alfa_ad goes: the name stays.
        index.replaceLines(0, 1, {"gama_ad = 4"});
        QCOMPARE(shown(index.lookup({"alfa"})), QStringList({"alfa_ad"}));
        QCOMPARE(shown(index.lookup({"gam"})), QStringList({"gama_ad"}));
        // The other goes too: so does the name.
        index.replaceLines(2, 1, {});
        QCOMPARE(shown(index.lookup({"alfa"})), QStringList());
        QCOMPARE(index.lineCount(), 3);
        CompletionIndex whole;
        whole.setKeywords({"and"});
        whole.setText("gama_ad = 4\nbeta_ad = 2\n");
        QCOMPARE(index.entries(), whole.entries());
    }

    // A text read whole holds and finds what its lines give when they are added one by one:
    // names given twice, comments, "def" and "class" lines, braces, words with separators,
    // keywords, numbers, Turkish letters, a "?" inside a line, a line given twice; a large text
    // is read in parts at once.
    void aTextReadWholeHoldsWhatItsLinesGive_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("a short text") << 1;
        QTest::newRow("a text read in parts") << 2000;
    }

    void aTextReadWholeHoldsWhatItsLinesGive()
    {
        QFETCH(int, copies);
        const QByteArray block = "class Sinif(object):\n"
                                "    def hesapla(self, değer):  # toplamı bul\n"
                                "        toplam = değer.deger + os.path.join(a, b)\n"
                                "        toplam = değer.deger + os.path.join(a, b)\n"
                                "# yorum satiri burada\n"
                                "    sozluk = {anahtar: deger_1}; liste = [1, 2]\n"
                                "    if soru? and 3abc or self.ad.soyad:\n"
                                "        print(\"Sonuç: \", os.sep)\n"
                                "\n"
                                "kelime kelime kelime_uzun_cok_uzun_isim\n";
        QByteArray text;
        for (int i = 0; i < copies; ++i)
            text += block + "ad_" + QByteArray::number(i % 700) + ".alt_" + QByteArray::number(i) + " = os.path\n";
        text.chop(1);
        const QStringList keywords = {"and", "if", "or", "class", "def", "self", "print"};
        CompletionIndex whole;
        whole.setKeywords(keywords);
        whole.setText(text);
        CompletionIndex byLines;
        byLines.setKeywords(keywords);
        byLines.setText(QByteArray());
        QVector<QByteArray> lines;
        for (const QByteArray &line : text.split('\n'))
            lines.append(line);
        byLines.replaceLines(0, 1, lines);
        QCOMPARE(whole.lineCount(), byLines.lineCount());
        QCOMPARE(whole.entries(), byLines.entries());
        const QList<QStringList> contexts = {{"t"}, {"de"}, {"değ"}, {"os", ""}, {"os", "pa"}, {"os", "path", ""},
                                             {"değer", ""}, {"self", ""}, {"self", "ad", ""}, {"s"}, {"k"},
                                             {"a"}, {"h"}, {"p"}, {"an"}, {"ke"}, {"so"}, {"Si"}};
        const auto sameLookups = [&] {
            for (const QStringList &context : contexts) {
                whole.resetContext();
                byLines.resetContext();
                if (shown(whole.lookup(context)) != shown(byLines.lookup(context)))
                    return false;
            }
            return true;
        };
        QVERIFY(sameLookups());
        QVERIFY(!shown(whole.lookup({"de"})).isEmpty());
        // What the lines held is counted alike: taking half of them away leaves the same.
        whole.replaceLines(0, whole.lineCount() / 2, {});
        byLines.replaceLines(0, byLines.lineCount() / 2, {});
        QCOMPARE(whole.entries(), byLines.entries());
        QVERIFY(sameLookups());
    }

    // The index keeps of a line only its entry, and the line itself when it holds "def" or
    // "class": new keywords read the kept lines again as a fresh read with those keywords reads
    // the text, and lines replaced afterwards take away what they gave (a line given twice, a
    // bad UTF-8 byte, items of "def" and "class" with their brackets, a comment).
    void keptLinesReadAgainAsTheText()
    {
        const QByteArray text = "class Sinif(object):\n"
                                "    def hesapla(self, de\xff" "er):  # yorum\n"
                                "deger = hesapla(x, 'metin')\n"
                                "deger = hesapla(x, 'metin')\n"
                                "# and or if\n"
                                "and_or = if_else\n";
        const QStringList before = {"and", "if"};
        const QStringList after = {"or", "deger", "class"};
        CompletionIndex index;
        index.setKeywords(before);
        index.setText(text);
        index.setKeywords(after);
        CompletionIndex fresh;
        fresh.setKeywords(after);
        fresh.setText(text);
        QCOMPARE(index.entries(), fresh.entries());
        QCOMPARE(shown(index.lookup({"hes"})), shown(fresh.lookup({"hes"})));
        index.replaceLines(1, 3, {"x = 1"});
        fresh.setText("class Sinif(object):\nx = 1\n# and or if\nand_or = if_else\n");
        QCOMPARE(index.entries(), fresh.entries());
        QCOMPARE(index.lineCount(), fresh.lineCount());
    }

    // A name is offered while one line gives it and leaves the list with its last line, whether
    // its row came from reading the text whole or from an edit: names shared across lines, a name
    // that starts another, Turkish letters, names placed among those read whole, and a name whose
    // row sorts before a shorter one's by a byte below the blank the list shows after a name.
    void namesFollowTheirLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<QByteArray>>("lines");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a name two lines give stays when one goes")
            << QByteArray("ortak_ad = 1\nortak_ad = 2\nbaska = 3") << 0 << 1 << QVector<QByteArray>() << "ort"
            << QStringList{"ortak_ad"} << QStringList{"ortak_ad"};
        QTest::newRow("both lines go")
            << QByteArray("ortak_ad = 1\nortak_ad = 2\nbaska = 3") << 0 << 2 << QVector<QByteArray>{"yeni = 1"}
            << "ort" << QStringList{"ortak_ad"} << QStringList();
        QTest::newRow("a name that starts another goes alone")
            << QByteArray("adim = 1\nadim_iki = 2") << 0 << 1 << QVector<QByteArray>() << "adi"
            << QStringList{"adim", "adim_iki"} << QStringList{"adim_iki"};
        QTest::newRow("Turkish letters")
            << QByteArray("değer_ı = 1\nçiçek_ğ = değer_ı\ndeğer_ş = 3") << 0 << 1
            << QVector<QByteArray>{"değer_ü = 4"} << "değer" << QStringList{"değer_ı", "değer_ş"}
            << QStringList{"değer_ü", "değer_ı", "değer_ş"}; // by UTF-16 code unit, as the editor sorts
        QTest::newRow("a Turkish name goes with its last line")
            << QByteArray("değer_ı = 1\nçiçek_ğ = değer_ı\ndeğer_ş = 3") << 0 << 2 << QVector<QByteArray>()
            << "değer_" << QStringList{"değer_ı", "değer_ş"} << QStringList{"değer_ş"};
        QTest::newRow("names placed among those read whole")
            << QByteArray("isim_b = 1\nisim_d = 2") << 1 << 0 << QVector<QByteArray>{"isim_c = 3", "isim_a = 0"}
            << "isim" << QStringList{"isim_b", "isim_d"} << QStringList{"isim_a", "isim_b", "isim_c", "isim_d"};
        QTest::newRow("a byte below the blank")
            << QByteArray("abc?1\x01z = 2\nx = 1") << 1 << 1 << QVector<QByteArray>{"abc = 1"} << "abc"
            << QStringList{"abc?1\x01z"} << QStringList{"abc?1\x01z", "abc"};
        QTest::newRow("a byte below the blank, the shorter one read whole")
            << QByteArray("abc = 1\nx = 1") << 1 << 1 << QVector<QByteArray>{"abc?1\x01z = 2"} << "abc"
            << QStringList{"abc"} << QStringList{"abc?1\x01z", "abc"};
    }

    void namesFollowTheirLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QVector<QByteArray>, lines);
        QFETCH(QString, typed);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        CompletionIndex index;
        index.setKeywords({"and", "if"});
        index.setText(text);
        QCOMPARE(shown(index.lookup({typed})), before);
        index.replaceLines(first, count, lines);
        QCOMPARE(shown(index.lookup({typed})), after);
        // As the edited text read whole, for every start of the typed word.
        QList<QByteArray> all = text.split('\n');
        all.erase(all.begin() + first, all.begin() + first + count);
        for (int i = 0; i < lines.size(); ++i)
            all.insert(first + i, lines.at(i));
        CompletionIndex whole;
        whole.setKeywords({"and", "if"});
        whole.setText(all.join('\n'));
        QCOMPARE(index.entries(), whole.entries());
        for (int n = 1; n <= typed.size(); ++n) {
            index.resetContext();
            QCOMPARE(shown(index.lookup({typed.left(n)})), shown(whole.lookup({typed.left(n)})));
        }
        // And back: the old lines again give what they gave.
        QVector<QByteArray> old;
        for (const QByteArray &line : text.split('\n').mid(first, count))
            old.append(line);
        index.replaceLines(first, lines.size(), old);
        QCOMPARE(shown(index.lookup({typed})), before);
    }

    // Lines replaced a few at a time or many at once: the lookups are those of an index that
    // read the new text whole.
    void replacedLinesLookAsReadWhole_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("a few lines") << 3;
        QTest::newRow("more lines than are placed one by one") << 5000;
    }

    void replacedLinesLookAsReadWhole()
    {
        QFETCH(int, lines);
        CompletionIndex index;
        index.setKeywords({"and", "if"});
        index.setText(manyNames(6000));
        QVector<QByteArray> added;
        for (int i = 0; i < lines; ++i)
            added.append("isim_yeni_" + QByteArray::number(i) + ".alt = ad." + QByteArray::number(i));
        index.replaceLines(100, lines, added);
        QByteArray text = manyNames(6000);
        QList<QByteArray> all = text.split('\n');
        for (int i = 0; i < lines; ++i)
            all[100 + i] = added.at(i);
        CompletionIndex whole;
        whole.setKeywords({"and", "if"});
        QByteArray joined;
        for (int i = 0; i < all.size(); ++i)
            joined += (i ? "\n" : "") + all.at(i);
        whole.setText(joined);
        QCOMPARE(index.entries(), whole.entries());
        for (const QStringList &context : {QStringList{"isim_yeni"}, QStringList{"isim_00"}, QStringList{"isim_yeni_1", ""},
                                           QStringList{"ad", ""}, QStringList{"a"}, QStringList{"isim_yeni_2", "al"}})
            QCOMPARE(shown(index.lookup(context)), shown(whole.lookup(context)));
    }

    // Every line replaced again and again, a part at a time and all at once, so that most of
    // what the index once held is gone and its texts are made anew: it still holds and finds what
    // a fresh read of the last text does (names with Turkish letters, lines given twice, "def"
    // lines, words after a separator), and lines taken away afterwards take away what they gave.
    void linesReplacedManyTimesLookAsReadWhole()
    {
        const int count = 12000;
        const auto round = [&](int r) {
            QVector<QByteArray> lines;
            for (int i = 0; i < count; ++i) {
                const QByteArray n = QByteArray::number(r) + "_" + QByteArray::number(i);
                if (i % 5 == 0)
                    lines.append("değer_" + n + " = ığdır.ş_" + n);
                else if (i % 5 == 1)
                    lines.append("def islem_" + n + "(a, b):");
                else if (i % 5 == 2)
                    lines.append("ortak = sabit_" + QByteArray::number(r)); // given by many lines
                else
                    lines.append("isim_" + n + " = nesne.alan_" + n);
            }
            return lines;
        };
        const auto joined = [](const QVector<QByteArray> &lines) {
            QByteArray text;
            for (int i = 0; i < lines.size(); ++i)
                text += (i ? "\n" : "") + lines.at(i);
            return text;
        };
        const QStringList keywords = {"and", "if", "def"};
        CompletionIndex index;
        index.setKeywords(keywords);
        index.setText(joined(round(0)));
        QVector<QByteArray> now;
        for (int r = 1; r <= 6; ++r) {
            now = round(r);
            if (r % 2 == 0) {
                index.replaceLines(0, count, now);
            } else {
                for (int first = 0; first < count; first += 1500)
                    index.replaceLines(first, 1500, now.mid(first, 1500));
            }
        }
        CompletionIndex whole;
        whole.setKeywords(keywords);
        whole.setText(joined(now));
        const QList<QStringList> contexts = {{"de"}, {"değer_6_1"}, {"isim_6_2"}, {"is"}, {"ort"}, {"nesne", ""},
                                             {"ığdır", ""}, {"ığdır", "ş_6_10"}, {"s"}, {"i"}};
        const auto same = [&] {
            if (index.entries() != whole.entries() || index.lineCount() != whole.lineCount())
                return false;
            for (const QStringList &context : contexts) {
                index.resetContext();
                whole.resetContext();
                if (shown(index.lookup(context)) != shown(whole.lookup(context)))
                    return false;
            }
            return true;
        };
        QVERIFY(same());
        QVERIFY(!shown(index.lookup({"değer_6_1"})).isEmpty());
        index.replaceLines(100, 5000, {});
        now.remove(100, 5000);
        whole.setText(joined(now));
        QVERIFY(same());
    }
};

QTEST_MAIN(tst_CompletionIndex)
#include "tst_CompletionIndex.moc"
