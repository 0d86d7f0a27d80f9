# Tek mi çift mi?
sayi = int(input("Sayı: "))
durum = "çift" if sayi % 2 == 0
print(sayi, "sayısı", durum)
print("Bir sonraki sayı:", sayi + 1)
