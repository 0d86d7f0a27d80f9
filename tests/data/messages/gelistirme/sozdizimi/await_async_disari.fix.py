import asyncio
async def bekle():
    await asyncio.sleep(0)
print('a')
