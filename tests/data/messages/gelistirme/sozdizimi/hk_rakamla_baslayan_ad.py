# İki sayının toplamı ve farkı
sayi = int(input("Birinci sayı: "))
2sayi = int(input("İkinci sayı: "))
print("Toplam:", sayi + 2sayi)
print("Fark:", sayi - 2sayi)
