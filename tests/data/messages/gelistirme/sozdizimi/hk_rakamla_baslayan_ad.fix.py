# İki sayının toplamı ve farkı
sayi = int(input("Birinci sayı: "))
sayi2 = int(input("İkinci sayı: "))
print("Toplam:", sayi + sayi2)
print("Fark:", sayi - sayi2)
