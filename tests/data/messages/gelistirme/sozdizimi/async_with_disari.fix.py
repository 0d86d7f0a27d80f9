import asyncio
async def oku(kilit):
    async with kilit:
        pass
print('a')
