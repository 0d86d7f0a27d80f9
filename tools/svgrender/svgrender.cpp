// Renders SVG icons to PNG at their own size: svgrender <out-dir> <in.svg>...
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: svgrender <out-dir> <in.svg>...\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const QString in = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(in);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "svgrender: invalid SVG %s\n", argv[i]);
            // A bad icon is counted and the rest are still rendered; the exit code turns 1 at the
            // end.
            ++failures;
            continue;
        }
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the icon draws
        // nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // Only the last suffix is dropped: a.b.svg becomes a.b.png. Inputs from different folders
        // that share a name overwrite each other.
        const QString out = outDir + QLatin1Char('/') + QFileInfo(in).completeBaseName() + QStringLiteral(".png");
        if (!image.save(out, "PNG")) {
            std::fprintf(stderr, "svgrender: cannot write %s\n", qPrintable(out));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
