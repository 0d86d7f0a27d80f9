isimler = ["Aras", "Begüm", "Çınar", "Duygu"]
yaslar = [17, 16, 18, 17]

print("Takım listesi")
for i in range(len(isimler)):
    print(i + 1, "-", isimler(i), ":", yaslar[i], "yaşında")

en_buyuk = yaslar.index(max(yaslar))
print("En büyük:", isimler[en_buyuk])
