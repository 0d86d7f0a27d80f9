baskentler = {"Türkiye": "Ankara", "Fransa": "Paris", "Japonya": "Tokyo"}
for ulke, sehir in baskentler.items():
    print(f"{ulke} ülkesinin başkenti {sehir}")
print("Toplam", len(baskentler), "ülke listelendi.")
