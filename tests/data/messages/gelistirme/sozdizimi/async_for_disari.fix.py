async def topla(akis):
    async for x in akis:
        print(x)
print('a')
