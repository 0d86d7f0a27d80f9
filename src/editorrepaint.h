#pragma once

#include <QRegion>

#include <functional>
#include <vector>

class QPaintEvent;
class QsciScintilla;

// The repaint work of an editor's typing: the parts of a region that is mostly clean painted one
// by one, the changed line styled before the paint so that the paint restyles nothing, and the
// fold margin's rows that look as before left as they are on the screen. The editor owns one and
// hands it its paints and the keys that typed one character. GUI thread only.
class EditorRepaint
{
public:
    using Paint = std::function<void(QPaintEvent *)>;

    explicit EditorRepaint(QsciScintilla &editor);

    // Whether a paint of the editor is under way.
    bool painting() const { return depth > 0; }
    // The editor's paint: `again` is the editor's own paint (a region left smaller is painted
    // through it), `library` the editor library's.
    void paint(QPaintEvent *e, const Paint &again, const Paint &library);
    // After a key changed the text: the caret's line and the one after it styled now.
    void styleBeforePaint();

    // The fold margin as a key found it (see keepUnchangedMargin).
    struct FoldLook {
        long firstShown = -1; // the first display line shown
        long firstLine = 0;   // the document lines whose levels are held: from this one
        long lineCount = 0;   // the document's lines
        std::vector<long> levels; // level and expanded state of each held line
    };
    FoldLook foldLook() const;
    // After a key that typed one character: the margin rows whose marks look as `before` are
    // left out of the next paint.
    void keepUnchangedMargin(const FoldLook &before);

private:
    QsciScintilla &editor;
    int depth = 0;      // paint calls under way
    QRegion marginKept; // margin rows the next paint may leave as they are on the screen
};
