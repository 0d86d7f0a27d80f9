1inci_sayi = int(input("Birinci sayı: "))
ikinci_sayi = int(input("İkinci sayı: "))
print("Toplam:", 1inci_sayi + ikinci_sayi)
print("İyi günler!")
