async def sayilar():
    yield 1
    return 2
print('a')
