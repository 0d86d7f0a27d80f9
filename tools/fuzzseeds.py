#!/usr/bin/env python3
"""Seeds of a fuzz target from the tests' own fixtures: the string literals of the tests that
exercise the target's reader, one seed per literal and one per test line (its literals joined,
or for targets of two or three texts, joined by NUL bytes in the order the line has them).
Usage: tools/fuzzseeds.py <target> <output folder>"""
import hashlib
import os
import re
import sys

T = 'tests/core/'
# target: (test sources, how a line's literals form one input, prefix byte of every input)
SOURCES = {
    'settings': ([T + 'base/tst_IniContent.cpp', T + 'base/tst_Configuration.cpp'], 'concat', b''),
    'tokenfile': ([T + 'LoginProcesses/tst_tokenfile.cpp'], 'concat', b''),
    'recentfiles': ([T + 'recentmanager/tst_RecentManager.cpp'], 'concat', b''),
    'menufiles': ([T + 'LeftMenu/tst_MenuFiles.cpp', T + 'LeftMenu/tst_HelpReference.cpp'], 'concat', b''),
    'checkerreport': ([T + 'SyntaxChecker/tst_writeLog.cpp', T + 'SyntaxChecker/tst_LineTracking.cpp'], 'nul', b''),
    'traceback': ([T + 'SyntaxChecker/tst_TracebackExplainer.cpp', T + 'SyntaxChecker/tst_RuntimeErrorTable.cpp'],
                  'lines', b''),
    'chat': ([T + 'ChatBotView/chattopiccases.cpp', T + 'ChatBotView/tst_ChatbotEngine.cpp',
              T + 'ChatBotView/tst_Dialogs.cpp', T + 'ChatBotView/tst_Emoticons.cpp',
              T + 'ChatBotView/tst_TurkishText.cpp'], 'single', b''),
    'pyregex': ([T + 'ChatBotView/tst_PyRegex.cpp'], 'nul', b'\x01'),
    'tokenizer': ([T + 'CheckError/tst_CodeTokens.cpp', T + 'CheckError/tst_checkError.cpp'], 'single', b''),
    'suggestion': ([T + 'CheckError/tst_checkError.cpp', T + 'CheckError/tst_SuggestionCheck.cpp'], 'lines', b'\x00'),
    'textdist': ([T + 'textdist/tst_TextDist.cpp'], 'nul', b''),
    'alignment': ([T + 'CheckError/tst_Alignment.cpp', T + 'CheckError/tst_checkError.cpp'], 'nul', b''),
    'servicereply': ([T + 'webrequest/tst_productservice.cpp', T + 'webrequest/tst_ExamService.cpp',
                      T + 'examlist/tst_ExamList.cpp', T + 'exam/tst_ExamRequests.cpp', T + 'cloudbox/tst_CloudBox.cpp'],
                     'concat', b'\x00'),
    'examtemplate': ([T + 'exam/tst_ExamCore.cpp'], 'nul', b''),
    'packageindex': ([T + 'TopMenu/Settings/tst_PackageDocument.cpp', 'tests/data/packagemanager/indexserver.py'],
                     'concat', b''),
    'piplist': ([T + 'TopMenu/Settings/tst_PipCommand.cpp'], 'concat', b''),
    'stylereport': ([T + 'checks/tst_PyCodeChecker.cpp'], 'nul', b''),
    'deadcode': ([T + 'checks/tst_DeadCodeChecker.cpp'], 'concat', b''),
}

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '0': '\0', '\\': '\\', '"': '"', "'": "'", 'v': '\v', 'f': '\f',
           'a': '\a', 'b': '\b', '?': '?'}


def decode(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c != '\\' or i + 1 == len(text):
            out.append(c)
            i += 1
            continue
        n = text[i + 1]
        if n in 'xX':
            m = re.match(r'[0-9a-fA-F]{1,2}', text[i + 2:])
            if m:
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
        if n == 'u' and re.match(r'[0-9a-fA-F]{4}', text[i + 2:i + 6]):
            out.append(chr(int(text[i + 2:i + 6], 16)))
            i += 6
            continue
        out.append(ESCAPES.get(n, n))
        i += 2
    return ''.join(out)


def encode(text):
    # \xHH escapes of the tests stand for bytes; everything else is UTF-8.
    return b''.join(bytes([ord(c)]) if 0x80 <= ord(c) <= 0xff else c.encode('utf-8', 'surrogatepass') for c in text)


def main():
    target, out = sys.argv[1], sys.argv[2]
    files, mode, prefix = SOURCES.get(target, ([], 'single', b''))
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    seeds = set()
    for name in files:
        path = os.path.join(root, name)
        if not os.path.exists(path):
            continue
        with open(path, encoding='utf-8') as f:
            source = f.read()
        # Adjacent literals are one literal in C++.
        source = re.sub(r'"\s*\n\s*"', '', source)
        for line in source.splitlines():
            literals = [encode(decode(m)) for m in LITERAL.findall(line)]
            if not literals:
                continue
            if 'newRow' in line:
                literals = literals[1:]
            seeds.update(l for l in literals if len(l) >= 2)
            if mode == 'concat':
                seeds.add(b''.join(literals))
            elif mode == 'nul':
                seeds.add(b'\0'.join(literals))
            elif mode == 'lines':
                seeds.add(b'\n'.join(literals))
    os.makedirs(out, exist_ok=True)
    for s in seeds:
        data = prefix + s
        with open(os.path.join(out, 'test-' + hashlib.sha1(data).hexdigest()[:16]), 'wb') as f:
            f.write(data)
    print(len(seeds))


if __name__ == '__main__':
    main()
