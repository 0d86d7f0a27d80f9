/*
 * Keeps a table of learner messages grouped by kind, each with the name its answer is expected to
 * give or a marker for messages that ask nothing about Python. A run picks the kinds of one part,
 * hands pointers to their cases to the shared answering code and returns its tally. For the
 * held-back part the message lists are emptied first, so callers get figures only and can't tune
 * answers to those messages.
 */
#include "chatkindcases.h"

namespace {

using chatlearnercases::Case;

// Stands where a case would carry its expected name: the message is about another subject, so
// there is no name to find. Messages of meaningless letters use kAskAgain instead, because they
// should get the way to ask rather than be brought back to Python.
const char *const kOutside = nullptr;

// A kind is held back or developed on as a whole. Splitting its cases between the parts would let
// work on one half improve the other, and the held-back figures would no longer show how unseen
// kinds do.
struct Kind
{
    const char *name;
    bool heldBack;
    QVector<Case> cases;
};

// Adding or removing rows shifts what the percentage goals allow. The held-back kinds have ten
// other-subject messages, so a goal of 95% leaves no room for a miss: nine of ten is only 90%.
// Some names appear twice, such as gcd, asked once by name and once by the Turkish term. random()
// and time() are written with parentheses because the bare words are module names too.
const QVector<Kind> &kinds()
{
    // Static, so the table is built on the first call and stays in place until the program ends;
    // answerAll keeps pointers into it.
    static const QVector<Kind> all{
        {"built-in functions", false,
         {{"isinstance ne işe yarar", "isinstance"}, {"enumerate nasil kullanilir", "enumerate"},
          {"zip fonksiyonu ne yapar", "zip"}, {"ord ve chr ne demek", "ord&chr"}, {"divmod nedir", "divmod"},
          {"any ile all farki", "any&all"}, {"map fonksiyonu nasil calisir", "map"}, {"filter nedir", "filter"},
          {"sorted ne yapar", "sorted"}, {"hex fonksiyonu", "hex"}, {"callable ne demek", "callable"},
          {"getattr nedir", "getattr"}, {"bin() ne yapar", "bin"}, {"eval nedir", "eval"},
          {"reversed nasil kullanilir", "reversed"}, {"next ne işe yarar", "next"}}},
        {"methods of str", false,
         {{"zfill nedir", "zfill"}, {"center metodu ne yapar", "center"}, {"isdigit ne işe yarar", "isdigit"},
          {"capitalize nedir", "capitalize"}, {"swapcase ne yapar", "swapcase"}, {"ljust nasil kullanilir", "ljust"},
          {"partition metodu", "partition"}, {"rstrip ile strip farki", "rstrip"},
          {"splitlines ne işe yarar", "splitlines"}, {"str.isalpha nedir", "isalpha"},
          {"removeprefix nedir", "removeprefix"}, {"isupper ne yapar", "isupper"}}},
        {"methods of list and dict", false,
         {{"list.reverse nedir", "reverse"}, {"listeyi ters cevirme reverse", "reverse"},
          {"dict.get ne işe yarar", "get"}, {"sozlukte get metodu", "get"}, {"setdefault nedir", "setdefault"},
          {"fromkeys ne yapar", "fromkeys"}, {"popitem nedir", "popitem"}, {"list.copy nasil kullanilir", "copy"},
          {"tuple count nedir", "count"}, {"list.clear ne yapar", "clear"}}},
        {"keywords", false,
         {{"yield nedir", "yield"}, {"assert ne işe yarar", "assert"}, {"nonlocal ne demek", "nonlocal"},
          {"del ne yapar", "del"}, {"with ne işe yarar", "with"}, {"async nedir", "async"},
          {"await ne demek", "await"}, {"is ile == farki", "is"}}},
        {"other subjects, everyday words", false,
         {{"bugun hangi kiyafeti giysem", kOutside}, {"saclarimi hangi renge boyatayim", kOutside},
          {"yeni bir bisiklet almak istiyorum", kOutside}, {"odami nasil toplarim", kOutside},
          {"bahcede domates nasil yetistirilir", kOutside}, {"ruyamda deniz gordum", kOutside},
          {"en guzel cicek hangisi", kOutside}, {"qwerty asdf", chatlearnercases::kAskAgain}}},

        // Held back whole: nobody reads their misses or their own figures.
        {"module math", true,
         {{"math.gcd nasil kullanilir", "gcd"}, {"python ile ebob nasil bulunur", "gcd"},
          {"logaritma hesaplama math", "log"}, {"math.floor ile round farki", "floor"},
          {"sinus nasil hesaplanir python", "sin"}, {"math.factorial nedir", "factorial"},
          {"hipotenus hesaplama hypot", "hypot"}, {"math.ceil ne yapar", "ceil"},
          {"dereceyi radyana cevirme", "radians"}, {"math.isqrt nedir", "isqrt"}, {"math.trunc", "trunc"},
          {"ekok bulma python", "lcm"}}},
        {"module random", true,
         {{"random.choice nasil kullanilir", "choice"}, {"zar atma randint", "randint"},
          {"listeyi karistirmak icin shuffle", "shuffle"}, {"random.sample nedir", "sample"},
          {"random.uniform ne yapar", "uniform"}, {"random seed ne işe yarar", "seed"},
          {"randrange ile randint farki", "randrange"}, {"random.choices nedir", "choices"},
          {"0 ile 1 arasinda rastgele ondalikli sayi", "random()"}}},
        {"modules time, datetime and string", true,
         {{"time.sleep ne yapar", "sleep"}, {"datetime.now nasil kullanilir", "now"},
          {"iki tarih arasindaki gun farki timedelta", "timedelta"}, {"strftime nedir", "strftime"},
          {"string.ascii_letters nedir", "ascii_letters"}, {"string.punctuation ne işe yarar", "punctuation"},
          {"perf_counter ile sure olcme", "perf_counter"}, {"date.today ne verir", "today"},
          {"string.digits nedir", "digits"}, {"time.time ne döndürür", "time()"}}},
        {"error classes", true,
         {{"StopIteration nedir", "StopIteration"}, {"PermissionError nedir", "PermissionError"},
          {"OverflowError ne zaman olur", "OverflowError"}, {"NotImplementedError ne demek", "NotImplementedError"},
          {"TabError nedir", "TabError"}, {"KeyboardInterrupt nedir", "KeyboardInterrupt"},
          {"AssertionError hatasi", "AssertionError"}, {"FileExistsError nedir", "FileExistsError"},
          {"UnicodeDecodeError aldim", "UnicodeDecodeError"}, {"RuntimeError nedir", "RuntimeError"}}},
        {"methods of set", true,
         {{"set.add nedir", "add"}, {"kumeye eleman ekleme add", "add"}, {"union ne yapar", "union"},
          {"intersection ile kesisim", "intersection"}, {"discard ile remove farki", "discard"},
          {"issubset nedir", "issubset"}, {"symmetric_difference ne demek", "symmetric_difference"},
          {"set difference metodu", "difference"}}},
        {"other subjects, no shared word", true,
         {{"arabamin lastigi patladi", kOutside}, {"hangi parfumu alayim", kOutside},
          {"burcum ne anlama geliyor", kOutside}, {"tatile nereye gideyim", kOutside},
          {"kombin onerir misin", kOutside}, {"ev nasil temizlenir", kOutside},
          {"yarin dugune gidecegim", kOutside}, {"kanepe mi koltuk mu", kOutside},
          {"trafik cok yogun", kOutside}, {"zzzz", chatlearnercases::kAskAgain},
          {"asdfgh jkl", chatlearnercases::kAskAgain},
          {"annemin dogum gunu hediyesi", kOutside}}},
    };
    return all;
}

} // namespace

namespace chatkindcases {

// Both parts go through the same answering code, so their figures can be compared; they differ
// only in which kinds are picked and in what is left in the result.
chatlearnercases::Tally answerAll(Part part)
{
    // Pointers rather than copies: they stay valid because the table outlives this call and is
    // never changed.
    QVector<const Case *> cases;
    for (const Kind &k : kinds()) {
        // Skips a kind whose flag disagrees with the part asked for. For Development the right
        // side is false, so "keywords" (false) stays and "module math" (true) is skipped; for
        // HeldBack it is the other way round.
        if (k.heldBack != (part == Part::HeldBack))
            continue;
        for (const Case &c : k.cases)
            cases.append(&c);
    }
    chatlearnercases::Tally t = chatlearnercases::answerCases(cases);
    // Only the lists of messages go; the counts stay, and the bench needs them to check its goals.
    // A list of messages added to Tally later has to be cleared here as well, or held-back
    // messages would reach the caller.
    if (part == Part::HeldBack) {
        t.misses.clear();
        t.sentAway.clear();
        t.notSteered.clear();
    }
    return t;
}

} // namespace chatkindcases
