ogrenci = {"ad": "Ayşe", "soyad": "Kaya", "yaş": 17}
print("Ad:", ogrenci["ad"])
print("Soyad:", ogrenci["soyad"])
ogrenci["yaş"] = ogrenci["yaş"] + 1
print("Gelecek yıl yaşı:", ogrenci["yaş"])
