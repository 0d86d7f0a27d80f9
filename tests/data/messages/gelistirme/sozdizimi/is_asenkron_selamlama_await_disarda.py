import asyncio

async def selamla(isim):
    await asyncio.sleep(0.5)
    print(f"Merhaba {isim}!")

ad = input("Adınız: ")
await selamla(ad)
