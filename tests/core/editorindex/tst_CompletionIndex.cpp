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
};

QTEST_MAIN(tst_CompletionIndex)
#include "tst_CompletionIndex.moc"
