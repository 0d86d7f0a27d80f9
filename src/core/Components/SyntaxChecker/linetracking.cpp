#include "linetracking.h"

void trackDiagnosticLines(DiagnosticVector &records, int P, int C, int N, const std::function<void()> &relist)
{
    if (N == P)
        return;
    const std::size_t count = records.size();
    for (std::size_t i = 0; i < count; ++i) {
        Diagnostic &d = records[i];
        int &S = d.start.line;
        int &E = d.end.line;
        int &EC = d.end.character;
        bool list = false;
        if (N > P) { // down: a line break went in at (P, C)
            if (S > P) {
                ++S, ++E, list = true;                              // D1
            } else if (S < P && P < E) {
                ++E, list = true;                                   // D2
            } else if (S == P && E == P) {
                if (C == 0)
                    ++S, ++E, list = true;                          // D3
                else if (EC != C)
                    ++E, EC -= C, list = true;                      // D5 (D4: EC == C, nothing)
            } else if (S < P && P == E) {
                if (C == 0)
                    ++E, list = true;                               // D6
                else if (EC != C)
                    ++E, EC -= C, list = true;                      // D8 (D7: nothing)
            } else if (S == P && P < E) {
                if (C == 0)
                    ++S, ++E;                                       // D9, not listed
                else
                    ++E;                                            // D10, not listed
            }
        } else { // up: line P was joined to the line above
            if (S > P) {
                --S, --E, list = true;                              // U1
            } else if (S < P && P <= E) {
                --E, list = true;                                   // U2
            } else if (S == P && C == 0) {
                --S, --E, list = true;                              // U3 (U4: C != 0, nothing)
            }
        }
        if (list && relist)
            relist();
    }
}
