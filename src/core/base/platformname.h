#pragma once

#include <QString>

// The operating system's name ("Windows", "Linux", "Darwin"); it alone picks the box folder.
QString plt();
