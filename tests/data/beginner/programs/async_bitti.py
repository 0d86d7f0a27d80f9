import asyncio

async def sayilar():
    yield 1

async def ana():
    gezgin = sayilar()
    print(await anext(gezgin))
    print(await anext(gezgin))

asyncio.run(ana())
