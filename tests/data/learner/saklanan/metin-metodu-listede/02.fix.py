def buyuk_harfle(isimler):
    return ", ".join(isimler).upper()


takim = ["ayşe", "mert", "burak"]
print("Takım üyeleri:")
for ad in takim:
    print("-", ad)

buyuk = buyuk_harfle(takim)
print("Büyük harfle:", buyuk)
