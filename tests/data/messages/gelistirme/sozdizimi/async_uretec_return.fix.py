async def sayilar():
    yield 1
    return
print('a')
