#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The pinned checker's message templates that can carry a type or a special method: every one
// with a {mark}, and those whose text itself shows type notation. Each is the catalogue's key,
// its English text and the text the checker gives under its Turkish texts (the English one where
// the Turkish catalogue leaves it so); `detail` for the lines the checker puts under a finding.
// A test holds the table to the pinned catalogue (tools/typecheck/catalogue_templates.py makes it).
struct CatalogueTemplate {
    QString key;
    QString english;
    QString shown;
    bool detail = false;
};
const std::vector<CatalogueTemplate> &checkerCatalogue();

// The template one line of a checker message fills, and its values by mark; a detail line is
// given without its indent. Main lines are tried against the main templates first, detail lines
// against the detail templates first; of the templates that fit, the one with the most fixed text.
struct CatalogueMatch {
    const CatalogueTemplate *templ = nullptr;
    std::vector<std::pair<QString, QString>> values;
    QString value(const char *mark) const;
};
std::optional<CatalogueMatch> matchCatalogue(const QString &line, bool detail);
