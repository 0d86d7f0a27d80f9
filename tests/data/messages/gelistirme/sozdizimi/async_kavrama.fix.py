async def topla(akis):
    return [x async for x in akis]
print('a')
