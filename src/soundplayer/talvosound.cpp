// talvo-sound: plays one sound file to its end (the program runs it for every sound, so that the
// sound libraries stay out of the program's own memory). Exit code 0 after the end of the sound;
// otherwise the error on standard error and exit code 1 (2 without exactly one argument).
#include <QString>

#include <cstdio>
#include <exception>

#include "playsound.h"

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "kullanım: talvo-sound <ses dosyası>\n");
        return 2;
    }
    try {
        playsound(QString::fromLocal8Bit(argv[1]));
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
