ayarlar = {"dil": "tr",
           "tema": "koyu",
           "boyut": 14}
ek = int(input("Büyütme miktarı: "))
print("Dil:", ayarlar["dil"])
print("Tema:", ayarlar["tema"])
print("Yazı boyutu:", ayarlar.get("boyut", 12) + ek)
