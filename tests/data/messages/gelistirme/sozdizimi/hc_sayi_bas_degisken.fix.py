birinci_sayi = int(input("Birinci sayı: "))
ikinci_sayi = int(input("İkinci sayı: "))
print("Toplam:", birinci_sayi + ikinci_sayi)
print("İyi günler!")
