print("Kareler ve küpler tablosu")
print("Sayı  Kare  Küp")

for i in range 10:
    sayi = i + 1
    kare = sayi * sayi
    kup = kare * sayi
    print(sayi, " ", kare, " ", kup)

print("Tablo tamamlandı.")
