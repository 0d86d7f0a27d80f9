#pragma once

// Registers the icon bundle (":/icon/images/…"); the bundle lives in a static library,
// so the program and the tests call this once after QCoreApplication exists.
void talvoInitResources();
