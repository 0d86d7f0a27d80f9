kisi = {"ad": "Elif", "yas": 15, "sehir": "İzmir"}
print("Ad:", kisi["ad"])
kisi["yas"] = kisi["yas"] + 1
print("Yeni yaş:", kisi["yas"])
for anahtar, deger in kisi.items():
    print(anahtar, "=", deger)
hobiler = kisi.get("hobiler", [])
print("Hobi sayısı:", len(hobiler))
