"""Prints the exception classes of the interpreter's builtins that a program's error report can
name, one a line, in alphabetical order: every class derived from BaseException, warnings aside,
once each (IOError and EnvironmentError are other names of OSError). SystemExit is left out: a
program that ends on it prints no report, only the message it was given.

Run with the interpreter whose list it is: /usr/bin/python3 -I exceptions.py
"""
import builtins

names = {}
for value in vars(builtins).values():
    if isinstance(value, type) and issubclass(value, BaseException) and not issubclass(value, Warning):
        names[value] = value.__name__
del names[SystemExit]
for name in sorted(names.values()):
    print(name)
