import asyncio
def oku(kilit):
    async with kilit:
        pass
print('a')
