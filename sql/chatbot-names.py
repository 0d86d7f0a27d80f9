#!/usr/bin/python3 -I
# The chat's answers on single names: the built-ins, keywords and error classes, the methods of
# str, list, dict, set and tuple, and the common functions of math, random, datetime, time and
# string. Each answer says what the name does and ends in a short example of two (rarely more)
# lines. Writes the rows between the two marker lines of chatbot-database.sql; every example is
# run first and nothing is written when one fails.
#   sql/chatbot-names.py            rewrite the block
#   sql/chatbot-names.py --check    exit 1 when the block differs from what would be written
import contextlib
import html
import io
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SQL = os.path.join(HERE, 'chatbot-database.sql')
BEGIN = '-- Answers on single names, written by sql/chatbot-names.py: do not edit by hand.\n'
END = '-- End of the answers on single names.\n'
FIRST_ID = 12100  # the block sits after the small talk and before the Python rows

# What may follow a name that is also an everyday word, for the name to be the question.
ASKING = (r'(\s*\(|\W*$|\W*\s+(nedir|ne\b|nas[ıi]l|neden|niye|fonksiyon|metod|komut|anahtar|kelime|'
          r'hata|kullan|[oö]rne|demek|i[sş]e|yapar|ile\b|ve\b|mi\b|m[ıi]\b|mu\b|fark|d[oö]nd[uü]r|'
          r'verir|al[ıi]r|sabit|de[gğ]i[sş]ken|s[ıi]n[ıi]f|mod[uü]l|parametre|arg[uü]man|olur|ne zaman|'
          r'i[cç]in|ya da|veya|yaz[ıi]l))')

# At the start of a message, what asks about the name itself (comparisons are left to other rows).
ASKING_ALONE = (r'(\s*\(|\W*$|\W*\s+(nedir|ne\b|nas[ıi]l|fonksiyon|metod|komut|anahtar|kelime|hata|kullan|'
                r'[oö]rne|demek|i[sş]e|yapar|d[oö]nd[uü]r|verir|al[ıi]r))')

ENTRIES = []


def entry(name, shown, desc, lines, *, aliases=(), qualifiers=(), loose=False, examples=None):
    """name: the word asked about; shown: how the answer names it; lines: the example's lines;
    aliases: Turkish regular expressions that ask about it too; qualifiers: words that may stand
    before it with a dot ("math" for math.sqrt), required when loose is False and the name is
    asked with one; loose: the name is no everyday word, so it answers wherever it stands."""
    ENTRIES.append(dict(name=name, shown=shown, desc=desc, lines=lines, aliases=aliases,
                        qualifiers=qualifiers, loose=loose, examples=examples))


def f(name, desc, *lines, loose=False, aliases=(), shown=None, examples=None):
    entry(name, shown or '<code>%s()</code>' % name, desc, lines, aliases=aliases, loose=loose,
          examples=examples)


def kw(name, desc, *lines, aliases=()):
    entry(name, '<code>%s</code>' % name, desc, lines, aliases=aliases)


def err(name, desc, *lines):
    entry(name, '<b>%s</b>' % name, desc, lines, loose=True)


def meth(name, types, desc, *lines, loose=False, aliases=()):
    entry(name, '<code>.%s()</code>' % name, desc, lines, qualifiers=types, loose=loose, aliases=aliases)


def mod(module, name, desc, *lines, call=True, aliases=(), loose=False, shown=None):
    shown = shown or '<code>%s.%s%s</code>' % (module, name, '()' if call else '')
    entry(name, shown, desc, lines, qualifiers=(module,), aliases=aliases, loose=loose,
          examples=['%s.%s nedir' % (module, name)])


exec(open(os.path.join(HERE, 'chatbot-names-data.py'), encoding='utf-8').read())
for _e in ENTRIES:  # a line given with "\n" in it is two lines
    _e['lines'] = [part for line in _e['lines'] for part in line.split('\n')]


def curated_names(text):
    # Names that a hand-written row of the file already asks about: their rows here take only
    # the name written with its type or module ("str.upper"), so the hand-written row keeps the rest.
    outside = text[:text.index(BEGIN)] + text[text.index(END):]
    patterns = ' '.join(re.findall(r"^INSERT INTO Questions VALUES\(\d+, '(.*?)', '", outside, flags=re.M))
    patterns = re.sub(r'\\[a-zA-Z]', ' ', patterns)  # "\binsert\b" names insert
    return {e['name'] for e in ENTRIES
            if re.search(r'(?<![\w])%s(?![\w])' % re.escape(e['name']), patterns, flags=re.I)}


def qualifier_word(q):
    return re.match(r'\(?(\w+)', q).group(1)


def run_example(lines):
    out = io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
        exec(compile('\n'.join(lines), '<ornek>', 'exec'), {'__name__': '__main__'})


def pattern(e, curated):
    n = re.escape(e['name'])
    quals = list(e['qualifiers'])  # regular expressions already
    parts = []
    if quals:
        parts.append(r'(.*)\b(%s)\w*\W*\s*\.?\s*%s\b' % ('|'.join(quals), n))
    if e['name'] in AT_START and not e.get('second'):
        parts.append(r'\W*%s%s' % (n, ASKING_ALONE))
        return '(?#before dialogs)(?#name)' + '|'.join(parts)
    if quals:
        if curated or len(e['name']) < 2 or e.get('second'):  # a letter alone ("e") is asked only with its module
            return '(?#before dialogs)(?#name)' + parts[0]
        parts.append(r'(.*)\.%s\b' % n)
    if e['loose']:
        parts.append(r'(.*)(?<![\w.])%s\b' % n)
    else:
        parts.append(r'(.*)(?<![\w.])%s%s' % (n, ASKING))
    for a in e['aliases']:
        parts.append('(.*)' + a)
    return '(?#before dialogs)(?#name)' + '|'.join(parts)


def code_line(line):
    # Leading blanks would collapse in the balloon; they are kept as no-break spaces.
    body = line.lstrip(' ')
    return '&nbsp;' * (len(line) - len(body)) + html.escape(body, quote=False)


def answer(e):
    code = ''.join('<br><code>%s</code>' % code_line(l) for l in e['lines'])
    return '%s %s%s' % (e['shown'], e['desc'], code)


def sql_text(s):
    return "'" + s.replace("'", "''") + "'"


def block(text):
    out = [BEGIN]
    seen = set()
    curated = curated_names(text)
    written = [e for e in ENTRIES if e['name'] not in curated or e['qualifiers'] or e['name'] in AT_START]
    # A name of two modules ("strftime" of datetime and of time): the first entry answers it alone,
    # the others only with their module, and those come first so that the first takes no message of theirs.
    firsts = {}
    for e in written:
        firsts.setdefault(e['name'], e)
    for e in written:
        e['second'] = firsts[e['name']] is not e
    written = [e for e in written if e['second']] + [e for e in written if not e['second']]
    for i, e in enumerate(written):
        key = (e['name'], e['qualifiers'])
        if key in seen:
            raise SystemExit('twice: %s' % (key,))
        seen.add(key)
        try:
            run_example(e['lines'])
        except BaseException as x:  # an example that does not run is never written
            raise SystemExit('example of %s fails: %s: %s' % (e['name'], type(x).__name__, x))
        if re.search(r'%\d', answer(e)):  # "%" and a digit would be read as a placeholder
            raise SystemExit('placeholder in the answer of %s' % e['name'])
        qid = FIRST_ID + i
        is_curated = e['name'] in curated
        examples = e['examples'] or ['%s nedir' % (
            ('%s.%s' % (qualifier_word(e['qualifiers'][0]), e['name'])) if e['qualifiers'] and (is_curated or not e['loose'])
            else e['name'])]
        out.append('INSERT INTO Questions VALUES(%d, %s, %s);\n' % (qid, sql_text(pattern(e, is_curated)),
                                                                   sql_text(' || '.join(examples))))
        out.append('INSERT INTO Answers(QuestionId, Answer) VALUES(%d, %s);\n' % (qid, sql_text(answer(e))))
    if FIRST_ID + len(written) >= 12400:
        raise SystemExit('the block runs into the next row')
    out.append(END)
    return ''.join(out)


def main():
    text = open(SQL, encoding='utf-8').read()
    start, end = text.index(BEGIN), text.index(END) + len(END)
    here = os.getcwd()
    with tempfile.TemporaryDirectory() as scratch:  # the examples write their files there
        os.chdir(scratch)
        try:
            new = text[:start] + block(text) + text[end:]
        finally:
            os.chdir(here)
    if '--check' in sys.argv:
        sys.exit(0 if new == text else 1)
    if new != text:
        with open(SQL, 'w', encoding='utf-8') as fh:
            fh.write(new)


if __name__ == '__main__':
    main()
