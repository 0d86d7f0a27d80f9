#pragma once

// Whether translucent windows are drawn as translucent: on X11 only while a compositing manager
// runs (it owns the _NET_WM_CM_S<screen> selection); without one their transparent parts show
// black. Other platforms compose windows themselves. GUI thread, after QApplication exists.
bool compositingManagerRunning();
