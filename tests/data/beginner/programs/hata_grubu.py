import asyncio

async def indir(sira):
    if sira == 2:
        raise ValueError("bozuk adres")
    return sira

async def hepsini_indir():
    async with asyncio.TaskGroup() as grup:
        for sira in range(3):
            grup.create_task(indir(sira))

asyncio.run(hepsini_indir())
