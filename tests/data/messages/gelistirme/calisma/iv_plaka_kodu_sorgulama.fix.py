plakalar = {"istanbul": 34, "ankara": 6, "izmir": 35, "bursa": 16}
print("Plaka kodu sorgulama programı")
sehir = input("Şehir adı: ")
print(f"{sehir} plaka kodu: {plakalar[sehir.lower()]}")
