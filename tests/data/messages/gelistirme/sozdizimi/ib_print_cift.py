# Çift sayı kontrolü
sayi = int(input("Sayı girin: "))
print("Girdiğiniz sayı:", sayi)
print("Karesi:", sayi * sayi)
print("Çift mi?", sayi % 2 = 0)
