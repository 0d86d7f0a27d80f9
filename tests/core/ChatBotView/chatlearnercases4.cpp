// A fourth set of learners' messages, for the kinds the other sets lack: error messages typed or
// pasted in as the interpreter wrote them (with and without the exception's name, with a question
// around them, a whole traceback), Python questions that carry an everyday word (a weather
// program, a shopping list in code, a grade average), questions on things the chat may not know,
// typed in a hurry, and everyday subjects the other sets do not touch. Written with the data, so
// it is a development set: it guards what the data was mended for.
#include "chatlearnercases.h"

namespace chatlearnercases {

namespace {
const char *const kOut = nullptr;
} // namespace

const Case kFourthCases[] = {
    // error messages typed in, as the interpreter wrote them or from memory
    {"list index out of range", "IndexError&sıra numara"}, {"string index out of range", "IndexError"},
    {"IndexError: list index out of range", "IndexError&sıra numara"},
    {"indexerror: list index out of range", "IndexError"},
    {"list index out of range hatası alıyorum", "IndexError&sıra numara"},
    {"name 'sayi' is not defined", "NameError&'sayi'"}, {"NameError: name 'toplam' is not defined", "'toplam'"},
    {"NameError: name 'Print' is not defined", "'Print'"},
    {"can only concatenate str (not \"int\") to str", "str("},
    {"TypeError: can only concatenate str (not \"float\") to str", "str("},
    {"unsupported operand type(s) for -: 'str' and 'int'", "int(|float("},
    {"TypeError: '<' not supported between instances of 'str' and 'int'", "TypeError"},
    {"invalid literal for int() with base 10: 'on'", "'on'&int"},
    {"ValueError: invalid literal for int() with base 10: '3.5'", "'3.5'"},
    {"ZeroDivisionError: division by zero", "sıfır"}, {"division by zero", "sıfır"},
    {"'str' object has no attribute 'append'", "AttributeError&append"},
    {"AttributeError: 'list' object has no attribute 'lenght'", "'lenght'"},
    {"'int' object is not subscriptable", "TypeError"}, {"'NoneType' object is not iterable", "None"},
    {"KeyError: 'isim'", "'isim'&anahtar"}, {"ModuleNotFoundError: No module named 'numpy'", "'numpy'"},
    {"FileNotFoundError: [Errno 2] No such file or directory: 'notlar.txt'", "notlar.txt"},
    {"IndentationError: expected an indented block", "girinti"},
    {"TabError: inconsistent use of tabs and spaces in indentation", "Tab"},
    {"SyntaxError: unterminated string literal (detected at line 1)", "tırnak"},
    {"RecursionError: maximum recursion depth exceeded", "RecursionError"},
    {"hocam bu ne demek TypeError: 'int' object is not callable", "TypeError"},
    {"su hatayi aliyorum ValueError: math domain error", "ValueError"},
    {"Traceback (most recent call last):\n  File \"/home/ogrenci/odev.py\", line 4, in <module>\n"
     "    print(notlar[3])\nIndexError: list index out of range",
     "IndexError&notlar[3]"},
    {"Traceback (most recent call last):\n  File \"C:\\Users\\ali\\oyun.py\", line 7, in <module>\n"
     "    yas = int(input(\"Yaşın: \"))\nValueError: invalid literal for int() with base 10: 'on iki'\n"
     "bunu nasil duzeltirim",
     "'on iki'"},
    {"Traceback (most recent call last):\n  File \"hesap.py\", line 2, in <module>\n    print(\"Toplam: \" + 5)\n"
     "TypeError: can only concatenate str (not \"int\") to str",
     "str("},

    // Python questions that carry an everyday word
    {"hava durumu programi nasil yazilir", "def|input|print|if"},
    {"python ile market listesi nasil yapilir", "liste|append"},
    {"alisveris listesine eleman ekleme kodu", "append"},
    {"not ortalamasi hesaplayan program", "sum(|/"}, {"dolar tl cevirici kodu", "input|*"},
    {"futbol takimlarini listede siralama", "sort"}, {"oyun yapmak istiyorum python ile", "pygame"},
    {"sayi tahmin oyunu nasil yapilir", "random|randint"}, {"yas hesaplama programi", "input|int("},
    {"sinif listesindeki ogrencileri yazdirma", "for|print"}, {"python ile saat kac nasil yazdirilir", "datetime|time"},
    {"hesap makinesi yapmak istiyorum", "input|+|if"},

    // concepts the chat may not know, asked as learners ask
    {"ozyineleme nedir", "kendini|recursion|özyineleme"}, {"fonksiyon kendini cagirabilir mi", "kendini"},
    {"iterator nedir", "iter|next"}, {"generator ne ise yarar", "yield"}, {"decorator nedir", "@"},
    {"nesne yonelimli programlama nedir", "class|sınıf"}, {"kapsulleme nedir", "class|sınıf|_"},
    {"degiskenin kapsami ne demek", "yerel|global"}, {"ikili arama nasil yazilir", "while|//"},
    {"bubble sort nasil yapilir", "for|sort"}, {"matris nasil olusturulur python", "[["},
    {"try blogunda hata yoksa ne olur", "else|try"},

    // typed in a hurry
    {"lsteye elman eklme", "append"}, {"forr dongusu", "for"}, {"degiskene deger atma", "="},
    {"inputu sayiya cevirme", "int("}, {"pirnt ile alt alta yazma", "print|\\n"}, {"sozlk olusturma", "{"},

    // everyday subjects the other sets leave out
    {"saclarim cok uzadi", kOut}, {"hangi ayakkabiyi alayim", kOut}, {"makyaj yapmayi ogrenmek istiyorum", kOut},
    {"odamin rengini degistirmek istiyorum", kOut}, {"bulasik makinesi bozuldu", kOut},
    {"bahcemizde domates yetisti", kOut}, {"cicekleri ne zaman sulamaliyim", kOut}, {"denize gidelim mi", kOut},
    {"dun gece garip bir ruya gordum", kOut}, {"kuzenimin dugunu var", kOut}, {"otobus kacti", kOut},
    {"trafikte kaldik", kOut}, {"yeni bisiklet aldim", kOut}, {"burcum koc", kOut}, {"kamp yapmayi sever misin", kOut},

    // letters that say nothing
    {"asdasd", kAskAgain}, {"hjkl", kAskAgain}, {"aaaaaa", kAskAgain},
};

const int kFourthCount = int(sizeof(kFourthCases) / sizeof(kFourthCases[0]));

} // namespace chatlearnercases
