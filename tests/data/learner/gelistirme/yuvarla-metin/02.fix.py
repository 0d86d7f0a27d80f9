notlar = [87, 92, 78]
toplam = notlar[0] + notlar[1] + notlar[2]
ortalama = str(toplam / 3)
print("Ortalamanız: " + ortalama)
yuvarlanmis = round(toplam / 3, 1)
print("Karneye yazılacak ortalama:", yuvarlanmis)
if yuvarlanmis >= 85:
    print("Takdir belgesi almaya hak kazandınız!")
