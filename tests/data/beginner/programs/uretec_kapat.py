def sayilar():
    yield 1
    yield 2

uretec = sayilar()
print(next(uretec))
uretec.throw(GeneratorExit)
