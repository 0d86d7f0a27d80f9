import asyncio
def bekle():
    await asyncio.sleep(0)
print('a')
