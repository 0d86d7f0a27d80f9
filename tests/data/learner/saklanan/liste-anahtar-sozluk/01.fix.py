kayitlar = [
    ["Ali", "Yılmaz", 85],
    ["Ayşe", "Demir", 92],
    ["Ali", "Kaya", 67],
]

notlar = {}
for kayit in kayitlar:
    anahtar = (kayit[0], kayit[1])
    notlar[anahtar] = kayit[2]

for kisi in notlar:
    print(kisi[0], kisi[1], "->", notlar[kisi])
print("Kayıtlı öğrenci sayısı:", len(notlar))
