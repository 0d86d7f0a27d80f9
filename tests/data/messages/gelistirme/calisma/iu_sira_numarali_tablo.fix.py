ogrenciler = ["Elif", "Burak", "Deniz"]
print("No | Ad")
for sira, ad in enumerate(ogrenciler, 1):
    satir = [str(sira), ad]
    print(" | ".join(satir))
