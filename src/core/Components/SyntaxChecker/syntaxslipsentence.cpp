/*
 * Builds the Turkish sentence for one edit from its slip class, its removed and inserted pieces
 * and its corrected lines. The parts that several classes share are worked out first; then a chain
 * of tests on the class name picks one wording and returns it. Detectors such as dictColon and
 * operatorWords are tied to these tests only by the spelling of the class name and by the exact
 * inserted and removed texts, so a change on one side needs the same change on the other.
 */
#include "syntaxslips.h"

#include "syntaxhint.h"
#include "syntaxtokens.h"

#include <QRegularExpression>

// The sentences of the slip classes, in the learner's words.
QString slipSentence(const SignRepair &r, const QStringList &program)
{
    const auto q = [](const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); };
    const int n = r.line + 1;
    QString fixed;
    QStringList others;
    for (const auto &[line, text] : r.lines) {
        if (line == r.line)
            fixed = text.trimmed();
        else
            others << QString::number(line + 1);
    }
    // If the reported line is not among the changed ones, the first changed line is quoted. With
    // no corrected lines at all, fixed stays empty.
    if (fixed.isEmpty() && !r.lines.empty())
        fixed = r.lines.front().second.trimmed();
    // Starts with its own blank, so a branch can put it straight after the full stop and an edit
    // in words only adds nothing. The line is shown trimmed, which hides its indentation; the
    // indent class therefore gives the depth in words.
    const QString shouldRead = r.wordsOnly ? QString() : QStringLiteral(" Satır şöyle olmalı: %1").arg(fixed);
    const QString elsewhere = others.isEmpty() ? QString() : QStringLiteral(" (satır %1)").arg(others.join(QStringLiteral(", ")));
    const QString &c = r.slip;
    // The number goes in by its own arg call and the texts by one call together. With several
    // strings, arg fills all the places in one pass, so a %3 in the learner's own code stays as
    // written; separate calls would take it for a place to fill. For print, a clause on brackets
    // is added only when the line has no opening bracket.
    if (c == QLatin1String("turkish-keyword"))
        return QStringLiteral("%1. satırdaki %2 Türkçe yazılmış; Python yalnızca kendi (İngilizce) anahtar sözcüklerini tanır: %2 "
                              "yerine %3 yazılır%4.%5")
            .arg(n)
            .arg(q(r.removed), q(r.inserted),
                 r.inserted == QLatin1String("print") && !program.value(r.line).contains(QLatin1Char('('))
                     ? QStringLiteral(" ve yazdırılacak değerler parantez içine alınır")
                     : QString(),
                 shouldRead
                     + (others.isEmpty() ? QString()
                                         : QStringLiteral(" Programın öteki satırlarındaki Türkçe sözcükler de böyle değişir%1.")
                                               .arg(elsewhere)));
    if (c == QLatin1String("misspelt-keyword"))
        return QStringLiteral("%1. satırdaki %2 Python'un tanıdığı bir sözcük değil: %3 anahtar sözcüğü yanlış yazılmış "
                              "(küçük harflerle %3).%4")
            .arg(n)
            .arg(q(r.removed), q(r.inserted), shouldRead);
    if (c == QLatin1String("else-if"))
        return QStringLiteral("%1. satırda %2 yazılmış; Python'da başka bir koşulu denemek için tek sözcük olan «elif» "
                              "kullanılır.%3")
            .arg(n)
            .arg(q(QStringLiteral("else if")), shouldRead);
    // Shares its class name with the next test and differs only in r.removed, so it has to come
    // first; below it, it would not be reached.
    if (c == QLatin1String("else-condition") && r.removed == QLatin1String("elif"))
        return QStringLiteral("%1. satırda «elif» koşulsuz yazılmış; koşulsuz son kol «else» ile yazılır.%2").arg(n).arg(shouldRead);
    if (c == QLatin1String("else-condition"))
        return QStringLiteral("%1. satırda «else» bir koşulla yazılmış; «else» koşul almaz, bir koşulu denemek için «elif» "
                              "kullanılır.%2")
            .arg(n)
            .arg(shouldRead);
    // The inserted keyword chooses the reason. Anything but in, import and def gets the wording
    // for a missing for, so a further keyword in this class needs its own case here.
    if (c == QLatin1String("keyword-missing")) {
        const QString why = r.inserted == QLatin1String("in")
            ? QStringLiteral("for döngüsünde döngü değişkeninden sonra «in» ve dolaşılacak değer gelir")
            : r.inserted == QLatin1String("import")
            ? QStringLiteral("«from» ve modülün adından sonra «import» ve yüklenecek ad gelir")
            : r.inserted == QLatin1String("def")
            ? QStringLiteral("bu satır bir fonksiyon tanımı ve fonksiyon tanımı «def» ile başlar")
            : QStringLiteral("bu satır bir döngü ve döngü «for» ile başlar");
        return QStringLiteral("%1. satırda %2 eksik: %3.%4").arg(n).arg(q(r.inserted), why, shouldRead);
    }
    if (c == QLatin1String("conditional-else")) {
        const QString line = program.value(r.line);
        // Searches backwards from just before the edit's column for a whole word if, and quotes
        // from there to the column. In x = 1 if a > 0 with column 14, the word is found at 6 and
        // the quotation reads if a > 0. The max keeps the start from being -1, which lastIndexOf
        // takes as the end of the line.
        const int at = int(line.lastIndexOf(QRegularExpression(QStringLiteral("\\bif\\b")), std::max(0, r.column - 1)));
        const QString condition = at >= 0 ? line.mid(at, r.column - at).trimmed() : QString();
        return QStringLiteral("%1. satırdaki koşullu ifadede %2 kısmı eksik: «değer if koşul» biçimindeki bir ifade, koşul "
                              "tutmadığında hangi değeri vereceğini de söyler. %3 sonrasına «else» ve o değeri yazın "
                              "(değer if koşul else başka_değer).")
            .arg(n)
            .arg(q(QStringLiteral("else")), condition.isEmpty() ? QStringLiteral("Koşulun") : q(condition));
    }
    if (c == QLatin1String("import-order"))
        return QStringLiteral("%1. satırda sözcüklerin sırası ters: bir modülden ad yüklerken önce «from» ve modülün adı, sonra "
                              "«import» ve yüklenecek ad yazılır.%2")
            .arg(n)
            .arg(shouldRead);
    if (c == QLatin1String("assignment-order")) {
        // A calculation on the left does not show which variable was meant, so this wording gives
        // the rule and no corrected line.
        if (r.wordsOnly)
            return QStringLiteral("%1. satırda eşittirin («=») solunda bir hesap var (%2): Python'da eşittirin soluna yalnızca "
                                  "değeri alacak değişkenin adı, sağına da hesabı yazılır. Hangi değişken hesaplanacaksa onu "
                                  "sola alın (ad = hesap).")
                .arg(n)
                .arg(q(r.removed));
        return QStringLiteral("%1. satırda atama ters yazılmış: değeri alacak değişken (%2) eşittirin («=») soluna, değer "
                              "sağına yazılır.%3")
            .arg(n)
            .arg(q(r.inserted), shouldRead);
    }
    // dictColon passes an equals sign as removed when one stood in the colon's place, and an empty
    // text when key and value stood side by side.
    if (c == QLatin1String("dict-colon"))
        return QStringLiteral("%1. satırdaki sözlükte anahtar ile değerin arasına %2; sözlükte anahtardan sonra iki nokta («:») "
                              "gelir.%3")
            .arg(n)
            .arg(r.removed == QLatin1String("=") ? QStringLiteral("«=» yazılmış") : QStringLiteral("hiçbir işaret yazılmamış"),
                 shouldRead);
    if (c == QLatin1String("extra-word")) {
        // The line's first word, cut at its first blank, may need changing as well. The clause
        // naming its keyword is left out when keywordForTurkishWord returns an empty text.
        const QString word = program.value(r.line).trimmed().section(QLatin1Char(' '), 0, 0);
        const QString keyword = keywordForTurkishWord(word);
        return QStringLiteral("%1. satırda koşuldan sonra %2 yazılmış; Python'da koşulun ardından yalnızca iki nokta («:») gelir, "
                              "%2 silinir%3.%4")
            .arg(n)
            .arg(q(r.removed),
                 keyword.isEmpty() ? QString() : QStringLiteral(" (%1 yerine de %2 yazılır)").arg(q(word), q(keyword)),
                 shouldRead);
    }
    if (c == QLatin1String("other-language")) {
        if (r.inserted.isEmpty())
            return QStringLiteral("%1. satırdaki %2 başka bir programlama dilinin sözcüğü; Python'da değişken, önüne bir sözcük "
                                  "yazılmadan değer verilerek tanımlanır.%3")
                .arg(n)
                .arg(q(r.removed), shouldRead);
        return QStringLiteral("%1. satırdaki %2 başka bir programlama dilinden; Python'da bunun yerine %3 yazılır.%4")
            .arg(n)
            .arg(q(r.removed), q(r.inserted), shouldRead);
    }
    if (c == QLatin1String("import-brackets"))
        return QStringLiteral("%1. satırda yüklenen adın arkasında parantez («()») var; import ile bir ad çağrılmaz, yalnızca "
                              "yüklenir.%2")
            .arg(n)
            .arg(shouldRead);
    if (c == QLatin1String("apostrophe"))
        return QStringLiteral("%1. satırdaki metnin içinde kesme işareti («'») var; metin de tek tırnakla açıldığı için Python "
                              "metni orada bitmiş sanıyor. İçinde kesme işareti olan metni çift tırnakla («\"») yazın.%2")
            .arg(n)
            .arg(shouldRead);
    if (c == QLatin1String("return-assignment"))
        return QStringLiteral("%1. satırda «return» içinde bir atama var (%2): return bir değeri geri verir, o değere burada ad "
                              "verilmez; %2 kısmını silin.%3")
            .arg(n)
            .arg(q(r.removed.trimmed()), shouldRead);
    // Opens with the name and not with the line number, because the advice is to rename it
    // wherever it is used. The reported line's number comes only together with its corrected text.
    if (c == QLatin1String("keyword-name"))
        return QStringLiteral("%1 Python'un anahtar sözcüklerinden biri, değişken adı olamaz. Bu değişkene başka bir ad verin, "
                              "örneğin %2, ve adı kullanıldığı her yerde değiştirin%3.%4")
            .arg(q(r.removed), q(r.inserted), elsewhere, r.wordsOnly ? QString() : QStringLiteral(" %1. satır şöyle olmalı: %2").arg(n).arg(fixed));
    // The inserted word has to be exactly and or or to get its own explanation; anything else is
    // explained as not. operatorWords trims the blanks around the word before it hands it on.
    if (c == QLatin1String("operator-word")) {
        const QString meaning = r.inserted == QLatin1String("and")
            ? QStringLiteral("iki koşulun ikisi de doğru olmalıysa koşulların arasına «and» yazılır")
            : r.inserted == QLatin1String("or") ? QStringLiteral("koşullardan biri yetiyorsa koşulların arasına «or» yazılır")
                                                : QStringLiteral("bir koşulun tersi «not» ile yazılır");
        return QStringLiteral("%1. satırda %2 var; Python'da bu işaret yok: %3.%4").arg(n).arg(q(r.removed), meaning, shouldRead);
    }
    if (c == QLatin1String("comparison-sign"))
        return QStringLiteral("%1. satırda %2 yazılmış; Python'da bu karşılaştırma %3 ile yazılır.%4")
            .arg(n)
            .arg(q(r.removed), q(r.inserted), shouldRead);
    // For x++ the inserted text is += 1: its first two characters give the operator, its first
    // character chooses between raising and lowering, and the whole stands as the example in
    // brackets.
    if (c == QLatin1String("increment"))
        return QStringLiteral("%1. satırda %2 var; Python'da bu işleç yok: bir değişken %3 ile %4 (%5).%6")
            .arg(n)
            .arg(q(r.removed), q(r.inserted.left(2)),
                 r.inserted.startsWith(QLatin1Char('+')) ? QStringLiteral("artırılır") : QStringLiteral("azaltılır"), r.inserted,
                 shouldRead);
    if (c == QLatin1String("print-brackets"))
        return QStringLiteral("%1. satırda print parantezsiz yazılmış: print bir fonksiyondur, yazdırılacak değerler parantez "
                              "(«(» ve «)») içine alınır.%2")
            .arg(n)
            .arg(shouldRead);
    if (c == QLatin1String("call-brackets")) {
        // The column stands right behind the function's name, so the name is the last piece after
        // splitting at non-word characters. For x = input 'Ad: ' the column is 9, the text before
        // it is x = input, and the last piece is input.
        const QString name = program.value(r.line).mid(0, r.column).section(QRegularExpression(QStringLiteral("[^\\w]")), -1);
        return QStringLiteral("%1. satırda %2 parantezsiz yazılmış: bir fonksiyon, değeri parantez («(» ve «)») içinde "
                              "verilerek çağrılır.%3")
            .arg(n)
            .arg(q(name), shouldRead);
    }
    if (c == QLatin1String("def-brackets"))
        return QStringLiteral("%1. satırda fonksiyonun adından sonra parantez yok: def satırında addan sonra parantez gelir%2.%3")
            .arg(n)
            .arg(r.inserted == QLatin1String("(self)") ? QStringLiteral(", bir sınıfın metodunda içine self yazılır")
                                                       : QStringLiteral(", parametre yoksa boş parantez («()»)"),
                 shouldRead);
    if (c == QLatin1String("name-digit"))
        return QStringLiteral("%1 bir rakamla başlıyor; değişken adları rakamla başlayamaz. Adı değiştirin, örneğin %2, ve "
                              "kullanıldığı her yerde aynı adı yazın%3.%4")
            .arg(q(r.removed), q(r.inserted), elsewhere, r.wordsOnly ? QString() : QStringLiteral(" %1. satır şöyle olmalı: %2").arg(n).arg(fixed));
    if (c == QLatin1String("name-blank"))
        return QStringLiteral("%1 iki ayrı sözcük: değişken adında boşluk olamaz, Python bunları iki ayrı ad sanar. Sözcükleri "
                              "alt çizgiyle («_») birleştirin: %2, kullanıldığı her yerde%3.%4")
            .arg(q(r.removed), q(r.inserted), elsewhere, r.wordsOnly ? QString() : QStringLiteral(" %1. satır şöyle olmalı: %2").arg(n).arg(fixed));
    if (c == QLatin1String("smart-quote"))
        return QStringLiteral("%1. satırda eğik tırnak (%2) var; Python yalnızca klavyedeki düz tırnakları (%3 ya da «'») "
                              "tanır.%4")
            .arg(n)
            .arg(q(r.removed), q(QStringLiteral("\"")), shouldRead);
    // A no-break space and the plain blank that replaces it could not be seen between quotation
    // marks, so both are named in words.
    if (c == QLatin1String("invalid-character"))
        return QStringLiteral("%1. satırda Python'un tanımadığı bir karakter var (%2, genellikle bir belgeden kopyalanır); yerine "
                              "klavyedeki %3 yazılır.%4")
            .arg(n)
            .arg(r.removed == QString(QChar(0x00A0)) ? QStringLiteral("görünmeyen bir boşluk") : q(r.removed),
                 r.inserted == QLatin1String(" ") ? QStringLiteral("boşluk") : q(r.inserted), shouldRead);
    // The inserted text comes first here: it is the quote that opened the text, and the removed
    // one is the quote that closed it.
    if (c == QLatin1String("mixed-quote"))
        return QStringLiteral("%1. satırdaki metin %2 ile açılmış ama %3 ile kapatılmış; bir metin hangi tırnakla açıldıysa onunla "
                              "kapanır.%4")
            .arg(n)
            .arg(q(r.inserted), q(r.removed), shouldRead);
    if (c == QLatin1String("fstring-brace"))
        return QStringLiteral("%1. satırdaki f-metninde açılan «{» kapatılmamış: süslü parantezin içindeki ifade %2 ile biter.%3")
            .arg(n)
            .arg(q(QStringLiteral("}")), shouldRead);
    if (c == QLatin1String("argument-order"))
        return QStringLiteral("%1. satırdaki çağrıda adıyla verilen bir değerden (%2) sonra adsız bir değer geliyor; adsız "
                              "değerler önce, adıyla verilenler sonra yazılır.%3")
            .arg(n)
            .arg(q(r.removed), shouldRead);
    if (c == QLatin1String("parameter-order")) {
        // Both endings share this first half. It is then passed through arg as a finished text and
        // not joined to a pattern, so a percent sign in a default value is not read as a place to
        // fill.
        const QString said = QStringLiteral("%1. satırda varsayılan değeri olan bir parametreden (%2) sonra varsayılanı olmayan bir "
                                            "parametre (%3) geliyor")
                                 .arg(n)
                                 .arg(q(r.removed), q(r.inserted));
        // The advice names only the parameter, so the text is cut at its first equals sign: b = 2
        // gives b.
        if (r.wordsOnly)
            return QStringLiteral("%1. Çağrılar değerleri sırayla verdiği için parametrelerin yerini değiştirmek değerlerin "
                                  "yerini de değiştirir: ya %2 parametresine de bir varsayılan değer verin ya da parametreleri "
                                  "ve çağrılardaki değerleri birlikte yeniden sıralayın.")
                .arg(said, q(r.inserted.section(QLatin1Char('='), 0, 0).trimmed()));
        return QStringLiteral("%1; varsayılan değerli parametreler en sona yazılır.%2").arg(said, shouldRead);
    }
    if (c == QLatin1String("indent")) {
        if (r.wordsOnly && r.group != 2)
            return QStringLiteral("%1. satırda girinti yanlış: bir bloğun satırları, bloğu açan satırdan içeriden ve aynı "
                                  "hizada başlar. Bu bloğa hangi satırlar girecekse onları aynı girintiyle yazın.")
                .arg(n);
        // Group 2 marks the edits that turn tabs into blanks. The first changed line is quoted
        // with its own number, since the first tab may stand far from the reported line. Testing
        // wordsOnly first means front is read only when a corrected line is to be shown.
        if (r.group == 2)
            return QStringLiteral("%1. satırda girintide sekme (Tab) ile boşluk karışmış; Python ikisini aynı saymaz. Girintileri "
                                  "yalnızca boşlukla yazın.%2")
                .arg(n)
                .arg(r.wordsOnly ? QString()
                                 : QStringLiteral(" Sekmeler boşluk olunca %1. satır şöyle olmalı: %2")
                                       .arg(r.lines.front().first + 1)
                                       .arg(r.lines.front().second.trimmed()));
        // Relies on at least one corrected line, since front of an empty vector is undefined. A
        // lead of 8 is told as 8 blanks further in, and 0 as the very start of the line.
        const int spaces = int(pytok::leadOf(r.lines.front().second).size());
        const QString where = spaces == 0 ? QStringLiteral("satırın en başından (girintisiz)")
                                          : QStringLiteral("%1 boşluk içeriden").arg(spaces);
        QString lines = QString::number(n);
        if (r.lines.size() > 1)
            lines = QStringLiteral("%1–%2").arg(n).arg(r.lines.back().first + 1);
        return QStringLiteral("%1. satırda girinti yanlış: %2. satır%3 %4 başlamalı.%5")
            .arg(n)
            .arg(lines, r.lines.size() > 1 ? QStringLiteral("lar") : QString(), where, shouldRead);
    }
    if (c == QLatin1String("unquoted-text"))
        return QStringLiteral("%1. satırdaki %2 bir metin gibi duruyor ama tırnak içinde değil: Python bu sözcükleri değişken adı "
                              "sanıyor. Metni tırnak («\"») içine alın.")
            .arg(n)
            .arg(q(r.removed));
    // A class that matches no test gives the caller a null string.
    return QString();
}
